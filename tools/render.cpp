// SPDX-License-Identifier: GPL-3.0-or-later
// Renders both windows to PNG files without a display, after keying and
// validating 1 000 000 and stepping it down once, so that anyone can look
// at the program. Usage: render [folder] (default: the current one).
#include "Unit1.h"
#include "Unit3.h"
#include "application.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QPushButton>

#include <cstdio>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    initialiserApplication();
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());

    TCompteur compteur;
    TForm3 form3(&compteur);
    compteur.setAuthorWindow(&form3);
    compteur.show();
    for (const char* name : {"Raz", "un", "zero", "zero", "zero", "zero", "zero", "zero",
                             "Valider", "Precedent"})
        compteur.findChild<QPushButton*>(name)->click();
    compteur.Image1Click();

    bool saved = true;
    for (auto [widget, file] : {std::pair<QWidget*, const char*>{&compteur, "compteur.png"},
                                {&form3, "auteur.png"}}) {
        const QString path = out.filePath(file);
        saved = widget->grab().save(path) && saved;
        std::printf("%s\n", qPrintable(path));
    }
    return saved ? 0 : 1;
}
