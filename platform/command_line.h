// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line: --help, --version and --plein-ecran, beside
// the options every Qt program takes (-platform, -style, -display…).
#pragma once

#include <QString>

struct Options {
    bool pleinEcran = false;
    // --importer-eleves, --importer-resultats and --exporter-resultats: a
    // file, or empty.
    QString importerEleves;
    QString importerResultats;
    QString exporterResultats;
};

// Reads the command line, in French. --help and --version print their text,
// and an unknown option or an argument prints why it is refused, and end the
// process here, so they work without a display.
Options readCommandLine(int argc, char* argv[]);

// Until displayReached(), a Qt platform that cannot reach a display ends the
// process with one clear line and exit status 1, instead of Qt's abort with
// a core dump.
void exitCleanlyWithoutDisplay();
// Gives Qt's messages back to the handler they had before.
void displayReached();
