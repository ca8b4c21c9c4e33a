// SPDX-License-Identifier: GPL-3.0-or-later
// Numerilo: shows a whole number in place-value columns and steps it one unit
// up or down, with every carry and borrow visible cell by cell.
#include "Unit1.h"
#include "Unit3.h"
#include "application.h"
#include "command_line.h"
#include "console_text.h"
#include "results_module.h"
#include "running_mutex.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    const Options options = readCommandLine(argc, argv);
    // The results' commands need no display.
    if (!options.importerEleves.isEmpty() || !options.importerResultats.isEmpty()
        || !options.exporterResultats.isEmpty()) {
        QCoreApplication core(argc, argv);
        nommerApplication();
        ResultsModule* module = resultsModule();
        if (!module) {
            printText(stderr, QStringLiteral("Numerilo : %1\n").arg(resultsError(nullptr)));
            return 1;
        }
        int status = options.importerEleves.isEmpty() ? 0 : module->importerEleves(options.importerEleves);
        if (status == 0 && !options.importerResultats.isEmpty())
            status = module->importerResultats(options.importerResultats);
        if (status == 0 && !options.exporterResultats.isEmpty())
            status = module->exporterResultats(options.exporterResultats);
        return status;
    }
    exitCleanlyWithoutDisplay();
    QApplication app(argc, argv);
    displayReached();
    initialiserApplication();
    holdRunningMutex();

    TCompteur Compteur;
    TForm3 Form3(&Compteur);
    Compteur.setAuthorWindow(&Form3);
    if (options.pleinEcran)
        Compteur.showFullScreen();
    else
        Compteur.show();
    return app.exec();
}
