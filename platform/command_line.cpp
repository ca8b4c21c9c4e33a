// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"
#include "console_text.h"
#include "qt_french.h"

#include "application.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

namespace {

// Qt's own options, which QApplication reads after us: accepted here and
// left out of the help. Those in the first list take a value.
const char* const kQtOptionsWithValue[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon",
    "qwindowtitle", "style", "stylesheet", "display", "geometry", "title", "session", "name",
    "font", "fn", "bg", "background", "fg", "foreground", "btn", "button", "visual", "ncols", "cmap",
};
// Qt's options that take no value: registered as flags, so that the word after one stays a word of
// its own.
const char* const kQtFlags[] = {"reverse", "nograb", "dograb", "sync", "widgetcount", "qwindowalwaysontop"};

// Ends the process with status 2, unlike the 1 used when no display is reached, after the message
// and a hint to --help.
void fail(const QString& message)
{
    printText(stderr, QString::fromUtf8("Numerilo : %1\nEssayez « Numerilo --help » pour en savoir plus.\n").arg(message));
    std::exit(2);
}

} // namespace

// Runs before any QApplication exists; the QCoreApplication made here is destroyed on return.
Options readCommandLine(int argc, char* argv[])
{
    // A core application of its own: the windows' one needs a display.
    QCoreApplication core(argc, argv);
    installQtFrench();
    QCoreApplication::setApplicationName(kTitreApplication);
    // What the --version of addVersionOption prints.
    QCoreApplication::setApplicationVersion(NUMERILO_VERSION);
    QCommandLineParser parser;
    // "-platform xcb", as every Qt program reads it, not "-p -l -a …".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QString::fromUtf8(
        "Compte et décompte unité par unité dans le tableau de numération."));
    // Our own --help: Qt's adds --help-all, which lists options of Qt's that
    // mean nothing here.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QString::fromUtf8("Afficher cette aide."));
    parser.addOption(help);
    parser.addVersionOption();
    const QCommandLineOption pleinEcran(QStringLiteral("plein-ecran"),
                                        QString::fromUtf8("Démarrer en plein écran."));
    parser.addOption(pleinEcran);
    const QCommandLineOption importer(QStringLiteral("importer-eleves"),
                                      QString::fromUtf8("Ajouter à la classe les prénoms d'un fichier texte ou CSV "
                                                        "(un par ligne, ou la colonne Prénom d'un tableau) "
                                                        "et écrire ceux ajoutés, puis quitter."),
                                      QStringLiteral("fichier"));
    parser.addOption(importer);
    const QCommandLineOption importerResultats(
        QStringLiteral("importer-resultats"),
        QString::fromUtf8("Ajouter les résultats qu'un autre ordinateur a exportés (fichier CSV) ou gardés "
                          "(copie de resultats.sqlite), sans doublon, puis quitter."),
        QStringLiteral("fichier"));
    parser.addOption(importerResultats);
    const QCommandLineOption exporter(QStringLiteral("exporter-resultats"),
                                      QString::fromUtf8("Écrire les résultats des élèves dans un fichier CSV pour le "
                                                        "tableur, puis quitter."),
                                      QStringLiteral("fichier"));
    parser.addOption(exporter);
    // Each of Qt's options is registered hidden, so that parse() accepts it: unknown, it would be
    // refused, and without a declared value, as in -style fusion, the word fusion would be left
    // over as a positional argument and refused below.
    for (const char* name : kQtOptionsWithValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("valeur"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : kQtFlags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    // parse(), not process(), which on an error would print and exit by itself; here fail() adds
    // the hint and exits with 2.
    if (!parser.parse(QCoreApplication::arguments()))
        fail(parser.errorText());
    if (parser.isSet(help)) {
#ifdef Q_OS_WIN
        // Numerilo.exe started where nothing reads what it prints: Qt's box.
        if (!GetStdHandle(STD_OUTPUT_HANDLE))
            parser.showHelp(0);
#endif
        printText(stdout, parser.helpText());
        std::exit(0);
    }
    // showVersion() prints the name and version set above and ends the process.
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();
    // With Qt's options declared, a word left over is a real stray argument.
    if (!parser.positionalArguments().isEmpty())
        fail(QString::fromUtf8("argument inattendu « %1 ».").arg(parser.positionalArguments().first()));
    // Fields in the order Options declares them; an option not given yields an empty file name.
    return {parser.isSet(pleinEcran), parser.value(importer), parser.value(importerResultats), parser.value(exporter)};
}

namespace {

// The handler in place before noDisplayHandler, which gets every message that is not the platform
// plugin's, and which displayReached() puts back.
QtMessageHandler gQtHandler = nullptr;

void noDisplayHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // The platform plugin's own complaints lead up to the fatal one.
    const bool platform = context.category && QByteArray(context.category).startsWith("qt.qpa");
    // Any fatal message while this handler is in place is taken for an unreachable display; stderr
    // is not fully buffered, so the line is out before _Exit, which skips destructors and exit
    // handlers.
    if (type == QtFatalMsg) {
        std::fputs("Numerilo a besoin d'un affichage graphique (X11 ou Wayland) : aucun n'est "
                   "accessible.\n",
                   stderr);
        std::_Exit(1);
    }
    // Until displayReached(), qt.qpa messages are dropped; every other one goes on to the earlier
    // handler, if there is one.
    if (!platform && gQtHandler)
        gQtHandler(type, context, message);
}

} // namespace

void exitCleanlyWithoutDisplay()
{
    // To be installed before QApplication is made, since its platform plugin connects to the
    // display there.
    gQtHandler = qInstallMessageHandler(noDisplayHandler);
}

void displayReached()
{
    // From here on, a fatal message goes the earlier handler's way again.
    qInstallMessageHandler(gQtHandler);
}
