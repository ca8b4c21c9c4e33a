// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_french.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void installQtFrench()
{
#ifdef NUMERILO_QT_FRENCH_COMPILED_IN
    // Compiled into a static library: registered by hand.
    Q_INIT_RESOURCE(qt_french);
#endif
    // Static so that the translator outlives this call: installTranslator keeps only its address,
    // and Qt's texts are needed for the whole run.
    static QTranslator qtFrench;
    // The installation's qtbase French file is tried first, then the compiled-in copy.
    if (qtFrench.load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"),
                      QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || qtFrench.load(QStringLiteral(":/qtbase_fr.qm")))
        QCoreApplication::installTranslator(&qtFrench);
}
