// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start-up alone: the application, both windows as the
// program entry makes them, the main one shown and painted once, then exit.
// bench/startup.sh measures it against startup_baseline.
#include "Unit1.h"
#include "Unit3.h"
#include "application.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    initialiserApplication();
    TCompteur Compteur;
    TForm3 Form3(&Compteur);
    Compteur.setAuthorWindow(&Form3);
    Compteur.show();
    Compteur.repaint();
    QApplication::processEvents();
    return 0;
}
