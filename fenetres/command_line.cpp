// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include "application.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

// The core application lives only until return; the options read are all that is kept.
Options readCommandLine(int argc, char* argv[])
{
    // A core application of its own: the windows' one needs a display.
    QCoreApplication core(argc, argv);
    QCoreApplication::setApplicationName(kTitreApplication);
    QCoreApplication::setApplicationVersion(NUMERILO_VERSION);
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromUtf8(
        "Compte et décompte unité par unité dans le tableau de numération."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption pleinEcran(QStringLiteral("plein-ecran"),
                                        QString::fromUtf8("Démarre en plein écran."));
    parser.addOption(pleinEcran);
    // For --help, --version or an unknown option, process() prints its text and exits the process,
    // so the return below is reached only on a valid command line.
    parser.process(core);
    // The flag is true only when --plein-ecran was given.
    return {parser.isSet(pleinEcran)};
}

namespace {

// The handler that was installed before this one; the messages that are kept go on to it.
QtMessageHandler gQtHandler = nullptr;

void noDisplayHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // The platform plugin's own complaints lead up to the fatal one.
    const bool platform = context.category && QByteArray(context.category).startsWith("qt.qpa");
    // Any fatal message ends the process with one line and exit status 1; _Exit does not abort, so
    // no core dump is written.
    if (type == QtFatalMsg) {
        std::fputs("Numerilo a besoin d'un affichage graphique (X11 ou Wayland) : aucun n'est "
                   "accessible.\n",
                   stderr);
        std::_Exit(1);
    }
    // Messages whose category starts with "qt.qpa" are dropped; the rest go to the previous
    // handler when there was one.
    if (!platform && gQtHandler)
        gQtHandler(type, context, message);
}

} // namespace

void exitCleanlyWithoutDisplay()
{
    gQtHandler = qInstallMessageHandler(noDisplayHandler);
}
