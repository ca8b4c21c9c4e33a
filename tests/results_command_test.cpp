// SPDX-License-Identifier: GPL-3.0-or-later
// The program's exit codes from the command line, each one as the manual
// page's CODE DE RETOUR gives it for the option that ended so.
#include "application.h"
#include "damaged_pages.h"
#include "results_files.h"
#include "sqlite_results_store.h"

#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QtTest>

// Each _data slot fills rows that the slot of the same name reads with QFETCH. damaged_ is filled
// once in initTestCase and used by the rows of exitCodesAsDocumented_data.
class ResultsCommandTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void exitCodesAsDocumented_data();
    void exitCodesAsDocumented();
    void textsSayWhatIsTrue_data();
    void textsSayWhatIsTrue();
    void exportToAFullDisk_data();
    void exportToAFullDisk();
    void journalWrittenAndSaid_data();
    void journalWrittenAndSaid();

private:
    // A results file with a damaged page.
    QByteArray damaged_;
};

namespace {

// CODE DE RETOUR's entry for `code`, its roff escapes read: "--help".
QString documented(int code)
{
    // The manual page is read from the Qt resources; if it can't be opened, every lookup is empty
    // and any non-empty `named` fails.
    QFile page(QStringLiteral(":/Numerilo.1"));
    if (!page.open(QIODevice::ReadOnly))
        return {};
    // roff writes "--help" as "\-\-help", so the escapes are undone before searching.
    const QString text = QString::fromUtf8(page.readAll()).replace(QStringLiteral("\\-"), QStringLiteral("-"));
    // Only the text from the CODE DE RETOUR heading up to the next .SH heading is searched.
    const QString section = text.section(QStringLiteral(".SH \"CODE DE RETOUR\""), 1).section(QStringLiteral("\n.SH "), 0, 0);
    // An entry is ".TP", then ".B" with the code, then every character up to the next ".TP" line.
    // The negative lookahead stops the capture there, and DotMatchesEverythingOption lets it span
    // lines.
    const QRegularExpression entry(QStringLiteral("\\.TP\n\\.B %1\n((?:(?!\\.TP\n).)*)").arg(code),
                                   QRegularExpression::DotMatchesEverythingOption);
    // simplified() joins the entry's lines, so a phrase broken across lines still matches.
    return entry.match(section).captured(1).simplified();
}

} // namespace

void ResultsCommandTest::initTestCase()
{
    // The program's own results file, in this test's home.
    nommerApplication();
    // The folder is removed when this function returns, which is why only the damaged bytes are
    // kept, in damaged_.
    QTemporaryDir folder;
    const QString path = folder.filePath("resultats.sqlite");
    QVERIFY(fillResults(path, 300));
    damaged_ = damage(path, "reponses", Which::MiddleLeaf);
    // Empty bytes mean the damaged file could not be produced, and every row that uses it would be
    // meaningless.
    QVERIFY(!damaged_.isEmpty());
}

void ResultsCommandTest::init()
{
    // Runs before each row, so no row sees a results file left by another.
    QFile::remove(ResultsStore::defaultPath());
}

void ResultsCommandTest::exitCodesAsDocumented_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("resultsOpen");
    QTest::addColumn<int>("status");
    // What the manual's entry names for it.
    QTest::addColumn<QString>("named");
    // A two-line class list given as UTF-8 bytes.
    const QByteArray list = "Ambre\nZo\xc3\xa9\n";
    QTest::newRow("version") << QStringList{"--version"} << QByteArray() << true << 0 << "--version";
    QTest::newRow("help") << QStringList{"--help"} << QByteArray() << true << 0 << "--help";
    QTest::newRow("unknown option") << QStringList{"--compter"} << QByteArray() << true << 2 << "option inconnue";
    QTest::newRow("no value") << QStringList{"--exporter-resultats"} << QByteArray() << true << 2 << "sans sa valeur";
    QTest::newRow("an argument") << QStringList{"de", "trop"} << QByteArray() << true << 2 << "argument en trop";
    QTest::newRow("import") << QStringList{"--importer-eleves", "FILE"} << list << true << 0 << "--importer-eleves";
    // Built with a length of 2 so the NUL byte is kept.
    QTest::newRow("import, not a list") << QStringList{"--importer-eleves", "FILE"} << QByteArray("\0\1", 2) << true
                                         << 2 << QString::fromUtf8("n'est pas une liste d'élèves");
    QTest::newRow("import, results closed") << QStringList{"--importer-eleves", "FILE"} << list << false << 1
                                             << QString::fromUtf8("les résultats ne peuvent pas être ouverts");
    QTest::newRow("export") << QStringList{"--exporter-resultats", "FILE"} << QByteArray() << true << 0
                            << "--exporter-resultats";
    QTest::newRow("export, no folder") << QStringList{"--exporter-resultats", "MISSING/rien.csv"} << QByteArray()
                                       << true << 2 << QString::fromUtf8("le fichier ne peut pas être écrit");
    QTest::newRow("export, results closed") << QStringList{"--exporter-resultats", "FILE"} << QByteArray() << false
                                             << 1 << QString::fromUtf8("les résultats ne peuvent pas être ouverts");
    // For imports the bytes become the given file; for the export row below they become the
    // results file itself.
    QTest::newRow("import, damaged copy") << QStringList{"--importer-resultats", "FILE"} << damaged_ << true << 3
                                          << QString::fromUtf8("la copie d'un fichier de résultats est abîmée");
    QTest::newRow("export, damaged results") << QStringList{"--exporter-resultats", "FILE"} << damaged_ << true << 3
                                             << QString::fromUtf8("le fichier des résultats était abîmé");
}

void ResultsCommandTest::exitCodesAsDocumented()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, file);
    QFETCH(bool, resultsOpen);
    QFETCH(int, status);
    QFETCH(QString, named);
    QTemporaryDir folder;
    const QString path = folder.filePath("fichier.csv");
    // The folder holding the default results file, which a row may create, replace with a file or
    // clean.
    const QString data = QFileInfo(ResultsStore::defaultPath()).absolutePath();
    // An export's file is written, not read: what is given is then the
    // results file's, and what it leaves aside is removed after.
    const bool results = arguments.front() == "--exporter-resultats";
    // Runs on every return, including a failed QVERIFY, so files matching "resultats-abime-*"
    // never carry over to later rows.
    const auto aside = qScopeGuard([&] {
        for (const QString& name : QDir(data).entryList({"resultats-abime-*"}))
            QFile::remove(QDir(data).filePath(name));
    });
    if (!file.isEmpty()) {
        // init removes only the file, not its folder, and the folder may not exist yet, so it is
        // made before the results file is written.
        QVERIFY(!results || QDir().mkpath(data));
        QVERIFY(ecrireOctets(results ? ResultsStore::defaultPath() : path, file));
    }
    arguments.replaceInStrings("FILE", path).replaceInStrings("MISSING", folder.filePath("absent"));
    // The results' folder a file: they cannot be opened.
    if (!resultsOpen) {
        QDir(data).removeRecursively();
        QFile blocker(data);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    QProcess numerilo;
    // The program is expected one folder above the test's own.
    numerilo.start(QCoreApplication::applicationDirPath() + "/../Numerilo", arguments);
    QVERIFY(numerilo.waitForFinished(30000));
    // The blocking file is removed before any comparison, so a failing row does not leave the
    // results folder unusable for the next ones.
    if (!resultsOpen)
        QVERIFY(QFile::remove(data));
    // NormalExit first, so a crash is not taken for an exit code.
    QCOMPARE(numerilo.exitStatus(), QProcess::NormalExit);
    QCOMPARE(numerilo.exitCode(), status);
    // The manual's entry for the code actually returned must name this row's case.
    const QString entry = documented(status);
    QVERIFY2(entry.contains(named), qPrintable(QStringLiteral("%1 not in: %2").arg(named, entry)));
    if (status == 0 && arguments.front() == "--exporter-resultats")
        QVERIFY(numerilo.readAllStandardOutput().contains("0 r\xc3\xa9ponses export\xc3\xa9" "es dans"));
}

// The help text and the manual page as the program behaves: a class list's
// "Prénom" column and what it refuses, "Effacer…" that erases one line, the
// console's Numerilo.com on Windows; never what it no longer does.
void ResultsCommandTest::textsSayWhatIsTrue_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QStringList>("said");
    QTest::addColumn<QStringList>("neverSaid");
    // The same resources the program builds in: the help text and the roff manual page.
    const QString help = QStringLiteral(":/Numerilo.txt");
    const QString manual = QStringLiteral(":/Numerilo.1");
    QTest::newRow("help, class list")
        << help
        << QStringList{QString::fromUtf8("la colonne « Prénom » donne les prénoms"),
                       QString::fromUtf8("les lignes de titre au-dessus de l'en-tête sont sautées"),
                       QString::fromUtf8("« Texte Unicode » d'Excel"), QString::fromUtf8("au format CSV"),
                       QString::fromUtf8("laquelle des deux elle est"), QString::fromUtf8("« Sans nom » n'est le nom d'aucun élève")}
        << QStringList{QString::fromUtf8("un prénom par ligne (la première colonne")};
    QTest::newRow("help, erasing")
        << help
        << QStringList{QString::fromUtf8("« Effacer… » efface les résultats de la ligne choisie : un élève, un exercice, "
                                         "les nombres entiers ou décimaux")}
        << QStringList{QString::fromUtf8("« Effacer… » efface les résultats de l'élève choisi")};
    QTest::newRow("help, Windows' console") << help << QStringList{QString::fromUtf8("lance Numerilo.com")}
                                            << QStringList();
    QTest::newRow("manual, class list")
        << manual
        << QStringList{QString::fromUtf8("la colonne « Prénom » donne les prénoms"), QString::fromUtf8("lignes de titre"),
                       QString::fromUtf8("le séparateur de l'en-tête seul coupe les lignes"),
                       QString::fromUtf8("UTF-16 avec sa marque"),
                       QString::fromUtf8("à enregistrer d'abord au format CSV"),
                       QString::fromUtf8("« Sans nom » n'est pas un élève")}
        << QStringList{QString::fromUtf8("dont la première ligne nomme")};
    QTest::newRow("manual, Windows' console") << manual << QStringList{QString::fromUtf8("Numerilo.com")}
                                              << QStringList();
}

void ResultsCommandTest::textsSayWhatIsTrue()
{
    QFETCH(QString, document);
    QFETCH(QStringList, said);
    QFETCH(QStringList, neverSaid);
    // Makes the resources compiled into this test available before they are opened.
    Q_INIT_RESOURCE(numerilo);
    QFile file(document);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Read as a person reads it: roff's escapes and the lines' ends out.
    const QString text = QString::fromUtf8(file.readAll())
                             .replace(QStringLiteral("\\-"), QStringLiteral("-"))
                             .replace(QRegularExpression(QStringLiteral("\n\\.[A-Z]+ ")), QStringLiteral(" "))
                             .simplified();
    for (const QString& words : said)
        QVERIFY2(text.contains(words), qPrintable(words));
    for (const QString& words : neverSaid)
        QVERIFY2(!text.contains(words), qPrintable(words));
}

void ResultsCommandTest::exportToAFullDisk_data()
{
    // Without Linux no rows are added, and the test body below is compiled out too.
    QTest::addColumn<int>("answers");
    QTest::addColumn<QByteArray>("former");
#ifdef Q_OS_LINUX
    // A tmpfs, Linux's. Those that Qt's buffer of 16 KiB holds until the
    // file closes, and more than it holds.
    QTest::newRow("10 réponses") << 10 << QByteArray();
    QTest::newRow("120 réponses") << 120 << QByteArray();
    QTest::newRow("400 réponses") << 400 << QByteArray();
    // A former export, which must come through a failed export byte for byte.
    QTest::newRow("10 réponses, un export d'avant") << 10 << QByteArray("d'avant\r\n");
#endif
}

// Never said written when the disk is full: the documented code, why and
// where, and a former file left as it was.
void ResultsCommandTest::exportToAFullDisk()
{
#ifdef Q_OS_LINUX
    QFETCH(int, answers);
    QFETCH(QByteArray, former);
    {
        SqliteResultsStore store;
        const qint64 serie = store.commencerSerie(QStringLiteral("Zoé"), QStringLiteral("Calculer"),
                                                  QStringLiteral("999 999"));
        for (int n = 0; n < answers; ++n)
            QVERIFY(store.garderReponse(serie, QStringLiteral("Calcule : %1 + 1").arg(n), QString::number(n + 1),
                                        QString::number(n + 1), true, 2.5));
    }
    PetitDisque disque(200);
    QVERIFY2(disque.monte(), qPrintable(disque.erreur()));
    const QString file = disque.chemin(QStringLiteral("resultats.csv"));
    if (!former.isEmpty())
        QVERIFY(ecrireOctets(file, former));
    // The disk is filled only after any former file is written, so the export is what fails to
    // fit.
    QVERIFY(disque.remplir());
    QProcess numerilo;
    numerilo.start(QCoreApplication::applicationDirPath() + "/../Numerilo", {"--exporter-resultats", file});
    QVERIFY(numerilo.waitForFinished(30000));
    QCOMPARE(numerilo.exitCode(), 2);
    QVERIFY(documented(2).contains(QString::fromUtf8("le fichier ne peut pas être écrit")));
    const QString said = QString::fromUtf8(numerilo.readAllStandardError());
    // The error output must give both the reason and the file's path.
    QVERIFY2(said.contains(QString::fromUtf8("disque plein")) && said.contains(file), qPrintable(said));
    QVERIFY(numerilo.readAllStandardOutput().isEmpty());
    // A failed export creates no file, or leaves the former one exactly as it was.
    if (former.isEmpty())
        QVERIFY(!QFileInfo::exists(file));
    else
        QCOMPARE(octets(file), former);
    // Hidden files count too, so no partial or temporary export is left: beside the former export,
    // only one file remains.
    QCOMPARE(QDir(disque.chemin(QString())).entryList(QDir::Files | QDir::Hidden).size(), former.isEmpty() ? 1 : 2);
#endif
}

void ResultsCommandTest::journalWrittenAndSaid_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("file");
    // Only the class import needs content for its file; the other rows get theirs below.
    QTest::newRow("--importer-eleves") << QStringList{"--importer-eleves"} << QByteArray("Ambre\n");
    QTest::newRow("--importer-resultats") << QStringList{"--importer-resultats"} << QByteArray();
    QTest::newRow("--exporter-resultats") << QStringList{"--exporter-resultats"} << QByteArray();
}

// Answers left waiting by a program stopped while the file was busy: any
// option that opens the file writes them, and says so once.
void ResultsCommandTest::journalWrittenAndSaid()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, file);
    const QString path = ResultsStore::defaultPath();
    {
        SqliteResultsStore store;
        QVERIFY2(store.open(), qPrintable(store.error()));
        const qint64 serie = store.commencerSerie(QStringLiteral("Zoé"), QStringLiteral("Calculer"), "999");
        // A second connection takes an exclusive lock, so the answer below can't be written and
        // stays waiting.
        Connexion autre(path);
        QVERIFY(autre.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        QVERIFY(store.garderReponse(serie, QStringLiteral("Calcule : 1 + 1"), "2", "2", true, 2));
        QCOMPARE(store.enAttente(), 1);
        // The attempt to write the waiting answer gives a non-empty result while the lock holds.
        QVERIFY(!store.garderEnAttente().isEmpty());
        // The lock is released before the store closes, and the waiting answer is then left as one
        // journal next to the results.
        QVERIFY(autre.exec(QStringLiteral("ROLLBACK")));
    }
    QCOMPARE(ResultsStore::journaux(path).size(), 1);
    QTemporaryDir folder;
    const QString given = folder.filePath(file.isEmpty() ? "resultats.csv" : "classe.csv");
    if (!file.isEmpty())
        QVERIFY(ecrireOctets(given, file));
    else if (arguments.front() == "--importer-resultats")
        QVERIFY(fillResults(folder.filePath("copie.sqlite"), 1));
    if (arguments.front() == "--importer-resultats")
        arguments << folder.filePath("copie.sqlite");
    else
        arguments << given;
    QProcess numerilo;
    numerilo.start(QCoreApplication::applicationDirPath() + "/../Numerilo", arguments);
    QVERIFY(numerilo.waitForFinished(30000));
    const QString said = QString::fromUtf8(numerilo.readAllStandardOutput());
    QCOMPARE(numerilo.exitCode(), 0);
    // The message must appear exactly once, whichever option opened the file.
    QCOMPARE(said.count(QString::fromUtf8("1 réponse gardée pendant que le fichier était occupé a été enregistrée.")),
             1);
    // Every journal is gone once the program has written what it held.
    QVERIFY(ResultsStore::journaux(path).isEmpty());
}

QTEST_MAIN(ResultsCommandTest)
#include "results_command_test.moc"
