// Numerilo: shows a whole number in place-value columns and steps it one unit
// up or down, with every carry and borrow visible cell by cell.
#include "Unit1.h"
#include "Unit3.h"
#include "application.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    initialiserApplication();

    TCompteur Compteur;
    TForm3 Form3;
    Compteur.setAuthorWindow(&Form3);
    Compteur.show();
    return app.exec();
}
