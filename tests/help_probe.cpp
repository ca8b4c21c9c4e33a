// SPDX-License-Identifier: GPL-3.0-or-later
// Prints where the program finds its help text, as the help command does.
// The install test copies it beside an installed program to check the lookup
// there.
#include "help_file.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::printf("%s\n", qPrintable(findHelpFile(helpFolders())));
    return 0;
}
