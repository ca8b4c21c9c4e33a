// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line: --help, --version and --plein-ecran.
#pragma once

struct Options {
    bool pleinEcran = false;
};

// Reads the command line. --help, --version and a wrong option print their
// text and end the process here, so they work without a display.
Options readCommandLine(int argc, char* argv[]);

// Until initialiserApplication(), a Qt platform that cannot reach a
// display ends the process with one clear line and exit status 1, instead
// of Qt's abort with a core dump.
void exitCleanlyWithoutDisplay();
