// SPDX-License-Identifier: GPL-3.0-or-later
// The results store on real SQLite files: answers read back as written, none
// lost by a killed program or by two programs writing at once, a damaged
// file kept aside, a version 1 file migrated, a newer one left alone, the
// export a spreadsheet opens, and every call failing at once where nothing
// can be written.
#include "results_files.h"
#include "sqlite_results_store.h"

#include "compteur/releve.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <iostream>
#include <limits>
#include <optional>
#include <string>

#ifdef Q_OS_UNIX
#include <signal.h>
#endif

namespace {

// Exercise names passed to commencerSerie and expected back unchanged, in series().exercice and in
// the export's exercise column; kPlusRecente is the whole error text that a file of a later schema
// must produce, compared exactly in newerVersionLeftUntouched.
const QString kEcrire = QStringLiteral("Écrire en chiffres");
const QString kCalculer = QStringLiteral("Calculer");
const QString kPlusRecente = QStringLiteral("résultats écrits par une version plus récente de Numerilo");

// Cuts a moment to whole seconds with a space between date and time; seriesReadBack parses it back
// to get a lower bound no finer than a stored moment, and the export check turns the space into
// "T" to build the expected date field.
QString seconde(const QDateTime& moment)
{
    return moment.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// A writer in a process of its own, this program run with --ecrivain: it
// opens the store and starts a series, says "open", then keeps an answer for
// each line it reads and says "kept", and ends the series when its input
// closes.
class Ecrivain {
public:
    // Starts this same test binary in writer mode with the file and pupil; its error channel goes
    // to the test's own output so a failing writer's message shows, while its standard output
    // stays readable by ligne().
    Ecrivain(const QString& path, const QString& eleve)
    {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--ecrivain"), path, eleve});
    }
    // Its next line, within a minute: a loaded machine is slow, a stuck
    // writer is a failure.
    QByteArray ligne()
    {
        // One deadline for the whole line, so repeated partial reads cannot stretch the wait; when
        // it runs out an empty array comes back, which fails the caller's comparison with "open"
        // or "kept".
        const QDeadlineTimer deadline(60'000);
        while (!process_.canReadLine())
            if (!process_.waitForReadyRead(int(deadline.remainingTime())))
                return {};
        // trimmed() drops the line end, both LF and any CR, so the caller compares only the word.
        return process_.readLine().trimmed();
    }
    // One empty line is one answer: the child's getline wakes on it and keeps exactly one.
    void garder() { process_.write("\n"); }
    QProcess& process() { return process_; }

private:
    // Its destructor kills a writer still running, by its id.
    QProcess process_;
};

// The child's side of Ecrivain: exit code 2 means the series could not be started, 3 that an
// answer was refused, 4 that ending the series failed, each with the store's error on stderr; 0
// means all went through.
int ecrivain(const QString& path, const QString& eleve)
{
    SqliteResultsStore store(path);
    // Its start may wait for another program's lock.
    const qint64 serie = store.commencerSerie(eleve, kEcrire, QStringLiteral("999 999"));
    if (serie == ResultsStore::kNonGardee) {
        std::cerr << store.error().toStdString() << std::endl;
        return 2;
    }
    // Said only once commencerSerie has returned an id, so the parent knows the series is started
    // before it sends any answer or takes a lock.
    std::cout << "open" << std::endl;
    int kept = 0;
    // `kept` numbers the answers from 0, which makes the question text "question N" a check of
    // order; even numbers are right, so 3 answers (0, 1, 2) score 2 right, and each takes 1.5
    // seconds.
    for (std::string line; std::getline(std::cin, line); ++kept) {
        if (!store.garderReponse(serie, QStringLiteral("question %1").arg(kept), QString::number(kept),
                                 QString::number(kept), kept % 2 == 0, 1.5)) {
            std::cerr << store.error().toStdString() << std::endl;
            return 3;
        }
        std::cout << "kept" << std::endl;
    }
    // (kept + 1) / 2 counts the even numbers below kept, which are the right answers: kept 3 gives
    // 2, kept 200 gives 100. The series is marked ended; a killed writer never gets here.
    return store.finirSerie(serie, (kept + 1) / 2, kept, true) ? 0 : 4;
}

// Killed by its PID: the writer does nothing more, not even at its end.
void tuer(QProcess& process)
{
#ifdef Q_OS_UNIX
    // SIGKILL cannot be caught, so neither finirSerie nor any destructor runs in the child; the
    // call must succeed (0).
    QCOMPARE(::kill(pid_t(process.processId()), SIGKILL), 0);
#else
    // Elsewhere QProcess::kill stands in for the signal.
    process.kill();
#endif
    // The kill must be seen as a crash within 30 seconds; on Unix the test also expects the signal
    // number as the exit code.
    QVERIFY(process.waitForFinished(30'000));
    QCOMPARE(process.exitStatus(), QProcess::CrashExit);
#ifdef Q_OS_UNIX
    QCOMPARE(process.exitCode(), SIGKILL);
#endif
}

// A right answer to "Écris n.".
bool garderJuste(ResultsStore& store, qint64 serie, int n = 5)
{
    // Keeps "Écris n." with n as both the given and the right answer, marked right, in 1 second;
    // returns whatever the store returns, so callers can check it or not.
    return store.garderReponse(serie, QStringLiteral("Écris %1.").arg(n), QString::number(n), QString::number(n), true,
                               1);
}

// Every call answers at once with a failure and leaves `error` as it is:
// none tries the file, so none waits for it. A file there is held by another
// program meanwhile, whose lock any call trying it would meet ("occupé");
// with no file there is no lock to wait for.
void echoueAussitot(ResultsStore& store, const QString& folder)
{
    // Taken first: every call below must fail without changing it, checked at the end against this
    // value.
    const QString error = store.error();
    QVERIFY(!error.isEmpty());
    const QString exported = QDir(folder).filePath(QStringLiteral("export.csv"));
    std::optional<Verrou> autre;
    // Only an existing file can be locked; while another program holds it, a call that did touch
    // the file would meet the lock and report it busy, which would change the error.
    if (QFileInfo::exists(store.path())) {
        autre.emplace(store.path());
        QVERIFY(autre->tenu());
    }
    // Each failure has its own shape: false for actions, empty lists for reads, -1 for a new
    // series and for the count, 0 answers waiting.
    QVERIFY(!store.open());
    QVERIFY(store.eleves().isEmpty());
    QVERIFY(!store.ajouterEleve(QStringLiteral("Alice")));
    QVERIFY(!store.renommerEleve(QStringLiteral("Alice"), QStringLiteral("Alicia")));
    QVERIFY(!store.retirerEleve(QStringLiteral("Alice"), true));
    QCOMPARE(store.commencerSerie(QStringLiteral("Alice"), kEcrire, QStringLiteral("999")), -1);
    QVERIFY(!garderJuste(store, 1, 7));
    QVERIFY(!store.finirSerie(1, 1, 1, true));
    QVERIFY(store.resumes().isEmpty());
    QVERIFY(store.series(QStringLiteral("Alice")).isEmpty());
    QVERIFY(store.reponses(1).isEmpty());
    // The export must fail without leaving even an empty file behind.
    QVERIFY(!store.exporter(exported));
    QVERIFY(!QFile::exists(exported));
    QVERIFY(!store.effacer(QString()));
    QCOMPARE(store.nombreDeReponses(QString()), -1);
    QCOMPARE(store.enAttente(), 0);
    QCOMPARE(store.error(), error);
    // The lock is given back, and giving it back must succeed.
    if (autre)
        QVERIFY(autre->lacher());
}

} // namespace

// QtTest runs these slots in the order declared; each *_data slot feeds rows to the test of the
// same name, which runs once per row.
class ResultsStoreTest : public QObject {
    Q_OBJECT

private slots:
    void seriesReadBack();
    void classList();
    void eachStoreItsConnection();
    void defaultPathFolderIsMade();
    void killedProgramLosesNothing();
    void killedWhileLockedLosesNothing_data();
    void killedWhileLockedLosesNothing();
    void runningProgramsJournalIsItsOwn();
    void twoProgramsWritingAtOnce();
    void damagedFileKeptAside_data();
    void damagedFileKeptAside();
    void nothingWritable_data();
    void nothingWritable();
    void lockedBeyondTimeout_data();
    void lockedBeyondTimeout();
    void migratesFromVersion1();
    void newerVersionLeftUntouched();
    void exportForSpreadsheets();
    void exportUnwritable_data();
    void exportUnwritable();
};

void ResultsStoreTest::seriesReadBack()
{
    // Every test works in a temporary folder removed at its end, so no file outlives it.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    SqliteResultsStore store(dir.filePath(QStringLiteral("resultats.sqlite")));
    QVERIFY2(store.open(), qPrintable(store.error()));
    QVERIFY(store.keptAside().isEmpty());

    // The string round trip drops milliseconds, so a moment the store keeps to the second is never
    // before this bound.
    const QDateTime avant = QDateTime::fromString(seconde(QDateTime::currentDateTime()), Qt::ISODate);
    // A kept series has an id of 0 or more.
    const qint64 premiere = store.commencerSerie(QStringLiteral("Alice"), kEcrire, QStringLiteral("999 999"));
    QVERIFY(premiere >= 0);
    QVERIFY(store.garderReponse(premiere, QStringLiteral("Écris quarante-deux."), QStringLiteral("42"),
                                QStringLiteral("42"), true, 4.2));
    // A wrong answer: 17 given where 107 was right, 12.5 seconds.
    QVERIFY(store.garderReponse(premiere, QStringLiteral("Écris cent sept."), QStringLiteral("17"),
                                QStringLiteral("107"), false, 12.5));
    // Read back between answers: each is there as soon as it is kept.
    QCOMPARE(store.reponses(premiere).size(), 2);
    QVERIFY(store.garderReponse(premiere, QStringLiteral("Écris mille."), QStringLiteral("1000"),
                                QStringLiteral("1000"), true, 3));
    // The score is the caller's: 2 right out of 3 answered, ended.
    QVERIFY(store.finirSerie(premiere, 2, 3, true));
    // Not cut to seconds, so it stays an upper bound for every moment stored so far.
    const QDateTime apres = QDateTime::currentDateTime();

    // Answers come back in the order they were kept: index 1 is the second one.
    const QList<ResultsStore::Reponse> reponses = store.reponses(premiere);
    QCOMPARE(reponses.size(), 3);
    QCOMPARE(reponses[1].question, QStringLiteral("Écris cent sept."));
    QCOMPARE(reponses[1].donnee, QStringLiteral("17"));
    QCOMPARE(reponses[1].bonne, QStringLiteral("107"));
    QVERIFY(!reponses[1].juste);
    QCOMPARE(reponses[1].secondes, 12.5);
    QVERIFY(reponses[0].juste);
    QCOMPARE(reponses[0].secondes, 4.2);
    // Every moment falls between the two bounds taken around the answers.
    for (const ResultsStore::Reponse& reponse : reponses)
        QVERIFY(reponse.moment >= avant && reponse.moment <= apres);

    // Two more series of the same exercise, three of another, one left
    // unanswered, one without a name that does not end.
    const qint64 deuxieme = store.commencerSerie(QStringLiteral("Alice"), kEcrire, QStringLiteral("999"));
    // 3 out of 3, ended: this becomes the best score of the Écrire exercise.
    QVERIFY(store.finirSerie(deuxieme, 3, 3, true));
    const qint64 troisieme = store.commencerSerie(QStringLiteral("Alice"), kEcrire, QStringLiteral("999"));
    // 1 out of 2 and not ended: the latest Écrire series, yet it cannot count as a best.
    QVERIFY(store.finirSerie(troisieme, 1, 2, false));
    const qint64 calcul = store.commencerSerie(QStringLiteral("Alice"), kCalculer, QStringLiteral("999"));
    // Three Calculer series, 2/4, then 1/2, then 1/3, to test a tie for best and a worse last one.
    QVERIFY(store.finirSerie(calcul, 2, 4, true));
    const qint64 calculEgal = store.commencerSerie(QStringLiteral("Alice"), kCalculer, QStringLiteral("999"));
    QVERIFY(store.finirSerie(calculEgal, 1, 2, true));
    const qint64 calculPire = store.commencerSerie(QStringLiteral("Alice"), kCalculer, QStringLiteral("999"));
    QVERIFY(store.finirSerie(calculPire, 1, 3, true));
    // Bob's only series has no answers and is not ended.
    const qint64 vide = store.commencerSerie(QStringLiteral("Bob"), kEcrire, QStringLiteral("999"));
    QVERIFY(store.finirSerie(vide, 0, 0, false));
    const qint64 sansNom = store.commencerSerie(QString(), kCalculer, QStringLiteral("999"));
    // A nameless series with one answer that is never ended.
    QVERIFY(store.garderReponse(sansNom, QStringLiteral("7 + 1"), QStringLiteral("8"), QStringLiteral("8"), true, 2));

    const QList<ResultsStore::Serie> series = store.series(QStringLiteral("Alice"));
    // Alice has 6 series, 3 of each exercise, in the order started: premiere first, troisieme
    // third.
    QCOMPARE(series.size(), 6);
    QCOMPARE(series[0].id, premiere);
    QCOMPARE(series[0].exercice, kEcrire);
    QCOMPARE(series[0].jusqua, QStringLiteral("999 999"));
    QCOMPARE(series[0].bonnes, 2);
    QCOMPARE(series[0].repondues, 3);
    QVERIFY(series[0].terminee);
    QVERIFY(series[0].debut >= avant && series[0].debut <= apres);
    QCOMPARE(series[2].id, troisieme);
    QVERIFY(!series[2].terminee);
    // The null and the empty name select the same nameless series here.
    QCOMPARE(store.series(QString()).size(), 1);
    QCOMPARE(store.series(QStringLiteral("")).first().id, sansNom);
    // Not ended: scored by its answers until it is.
    QCOMPARE(store.series(QString()).first().repondues, 1);

    const QList<ResultsStore::Resume> resumes = store.resumes();
    // One summary per pupil and exercise: the nameless one first, then Alice's Calculer before her
    // Écrire, then Bob.
    QCOMPARE(resumes.size(), 4);
    QCOMPARE(resumes[0].eleve, QString());
    QCOMPARE(resumes[0].series, 1);
    // 1 right out of 1, counted from its single answer.
    QCOMPARE(resumes[0].dernier, (ResultsStore::Score{1, 1}));
    // Not ended: its score shows, but is no best.
    QVERIFY(!resumes[0].derniereTerminee);
    QVERIFY(!resumes[0].meilleur);
    QCOMPARE(resumes[1].eleve, QStringLiteral("Alice"));
    QCOMPARE(resumes[1].exercice, kCalculer);
    QCOMPARE(resumes[1].series, 3);
    // The last Calculer series scored 1/3, whatever the best was.
    QCOMPARE(resumes[1].dernier, (ResultsStore::Score{1, 3}));
    // 1/2 ties with the earlier 2/4: the later one is shown.
    QCOMPARE(resumes[1].meilleur, std::optional(ResultsStore::Score{1, 2}));
    // Alice's Écrire: its latest start is troisieme's, its last score that series' 1/2, its best
    // deuxieme's 3/3 rather than premiere's 2/3.
    QCOMPARE(resumes[2].exercice, kEcrire);
    QCOMPARE(resumes[2].series, 3);
    QCOMPARE(resumes[2].derniere, series[2].debut);
    QCOMPARE(resumes[2].dernier, (ResultsStore::Score{1, 2}));
    QCOMPARE(resumes[2].meilleur, std::optional(ResultsStore::Score{3, 3}));
    QCOMPARE(resumes[3].eleve, QStringLiteral("Bob"));
    // Bob's 0/0 shows as his last score, but a series not ended yields no best.
    QCOMPARE(resumes[3].dernier, (ResultsStore::Score{0, 0}));
    QVERIFY(!resumes[3].meilleur);
    // Only premiere has answers among Alice's series: 3. With the null name every answer counts, 3
    // plus the nameless one makes 4.
    QCOMPARE(store.nombreDeReponses(QStringLiteral("Alice")), 3);
    QCOMPARE(store.nombreDeReponses(QString()), 4);

    // A series that does not exist is refused, and the store goes on.
    QVERIFY(!store.garderReponse(sansNom + 100, QStringLiteral("7 + 2"), QStringLiteral("9"), QStringLiteral("9"),
                                 true, 2));
    QVERIFY(!store.error().isEmpty());
    QVERIFY(!store.finirSerie(sansNom + 100, 1, 1, true));
    // Ending it fails too, and the error says the series is unknown.
    QVERIFY(store.error().contains(QStringLiteral("série inconnue")));
    // A refused call adds nothing: the count stays 4.
    QCOMPARE(store.nombreDeReponses(QString()), 4);
}

void ResultsStoreTest::classList()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    SqliteResultsStore store(dir.filePath(QStringLiteral("resultats.sqlite")));
    // " Alice " must be kept as "Alice".
    for (const QString& nom : {QStringLiteral("Zoé"), QStringLiteral("Émile"), QStringLiteral(" Alice ")})
        QVERIFY2(store.ajouterEleve(nom), qPrintable(store.error()));
    // French order: É with the E, the spaces around a name dropped.
    QCOMPARE(store.eleves(), QStringList({QStringLiteral("Alice"), QStringLiteral("Émile"), QStringLiteral("Zoé")}));
    // A name already in the class is refused, with "déjà" in the error.
    QVERIFY(!store.ajouterEleve(QStringLiteral("Alice")));
    QVERIFY(store.error().contains(QStringLiteral("déjà")));
    // A blank or a null name is refused, and the class stays at 3.
    QVERIFY(!store.ajouterEleve(QStringLiteral("  ")));
    QVERIFY(!store.ajouterEleve(QString()));
    QCOMPARE(store.eleves().size(), 3);

    // Starts an Écrire series for the pupil and keeps that many right answers, without checking
    // each.
    const auto serie = [&store](const QString& eleve, int answers) {
        const qint64 id = store.commencerSerie(eleve, kEcrire, QStringLiteral("999"));
        for (int i = 0; i < answers; ++i)
            garderJuste(store, id);
        return id;
    };
    serie(QStringLiteral("Alice"), 2);
    serie(QStringLiteral("Émile"), 3);
    serie(QStringLiteral("Zoé"), 1);
    // 2 + 3 + 1 + 4 = 10 answers in all, 4 of them nameless.
    serie(QString(), 4);

    // The results follow a new name; a name taken or unknown changes nothing.
    QVERIFY(store.renommerEleve(QStringLiteral("Alice"), QStringLiteral("Alicia")));
    // The answers move with the name: Alicia has 2, Alice none.
    QCOMPARE(store.nombreDeReponses(QStringLiteral("Alicia")), 2);
    QCOMPARE(store.nombreDeReponses(QStringLiteral("Alice")), 0);
    QCOMPARE(store.series(QStringLiteral("Alicia")).size(), 1);
    // Refused: renaming to a name already taken, renaming a pupil who is not there, and renaming
    // to a blank name.
    QVERIFY(!store.renommerEleve(QStringLiteral("Alicia"), QStringLiteral("Zoé")));
    QVERIFY(!store.renommerEleve(QStringLiteral("Personne"), QStringLiteral("Quelqu'un")));
    QVERIFY(!store.renommerEleve(QStringLiteral("Alicia"), QStringLiteral(" ")));
    // The refusals changed nothing, and the new name sorts first.
    QCOMPARE(store.eleves(), QStringList({QStringLiteral("Alicia"), QStringLiteral("Émile"), QStringLiteral("Zoé")}));
    QCOMPARE(store.nombreDeReponses(QStringLiteral("Zoé")), 1);

    // Removed from the class: results kept, or erased with their answers.
    QVERIFY(store.retirerEleve(QStringLiteral("Zoé"), false));
    QCOMPARE(store.nombreDeReponses(QStringLiteral("Zoé")), 1);
    // Removed with erasing: Émile's 3 answers and his series are gone.
    QVERIFY(store.retirerEleve(QStringLiteral("Émile"), true));
    QCOMPARE(store.nombreDeReponses(QStringLiteral("Émile")), 0);
    QVERIFY(store.series(QStringLiteral("Émile")).isEmpty());
    // He is no longer in the class, so removing him again fails.
    QVERIFY(!store.retirerEleve(QStringLiteral("Émile"), true));
    QCOMPARE(store.eleves(), QStringList({QStringLiteral("Alicia")}));
    // 10 - 3 = 7 left: Alicia's 2, Zoé's 1 and the 4 nameless.
    QCOMPARE(store.nombreDeReponses(QString()), 7);

    // Erasing "Sans nom" (empty) is not erasing everyone (null).
    QVERIFY(store.effacer(QStringLiteral("")));
    // The empty name erases only the nameless answers: 7 - 4 = 3.
    QCOMPARE(store.nombreDeReponses(QString()), 3);
    // The null name erases all results, but the class list stays as it was.
    QVERIFY(store.effacer(QString()));
    QCOMPARE(store.nombreDeReponses(QString()), 0);
    QVERIFY(store.resumes().isEmpty());
    QCOMPARE(store.eleves(), QStringList({QStringLiteral("Alicia")}));
    // No answer is left without its series.
    Connexion connexion(store.path());
    QCOMPARE(connexion.valeur(QStringLiteral("SELECT count(*) FROM reponses")).toInt(), 0);
}

void ResultsStoreTest::eachStoreItsConnection()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The names of Qt's SQL connections before any store exists.
    const QStringList before = QSqlDatabase::connectionNames();
    {
        // Two stores on one file and one on another; what one writes the other reads at once, and
        // each holds a connection of its own, so 3 more names.
        SqliteResultsStore first(dir.filePath(QStringLiteral("resultats.sqlite")));
        SqliteResultsStore second(dir.filePath(QStringLiteral("resultats.sqlite")));
        SqliteResultsStore other(dir.filePath(QStringLiteral("autre.sqlite")));
        QVERIFY(first.ajouterEleve(QStringLiteral("Alice")));
        QCOMPARE(second.eleves(), QStringList{QStringLiteral("Alice")});
        QVERIFY(other.eleves().isEmpty());
        QVERIFY(second.ajouterEleve(QStringLiteral("Bob")));
        QCOMPARE(first.eleves().size(), 2);
        QCOMPARE(QSqlDatabase::connectionNames().size(), before.size() + 3);
    }
    // Their destructors take every one of their connections away.
    QCOMPARE(QSqlDatabase::connectionNames(), before);
}

void ResultsStoreTest::defaultPathFolderIsMade()
{
#ifdef Q_OS_LINUX
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // XDG_DATA_HOME is moved into the temporary folder so that AppDataLocation lies there; the
    // guard puts the old value back, or unsets it when none was set.
    const QByteArray home = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.path()));
    const auto restore = qScopeGuard([&home] {
        if (home.isNull())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", home);
    });
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QVERIFY(folder.startsWith(dir.path()));
    // The folder does not exist yet: opening has to make it.
    QVERIFY(!QFileInfo::exists(folder));
    // Without a path the store takes the default one, the same as defaultPath() returns.
    SqliteResultsStore store;
    QCOMPARE(store.path(), folder + QStringLiteral("/resultats.sqlite"));
    QCOMPARE(ResultsStore::defaultPath(), store.path());
    QVERIFY2(store.open(), qPrintable(store.error()));
    // Opening leaves a file on disk.
    QVERIFY(QFileInfo(store.path()).isFile());
#else
    // Windows' data folder is not moved for a test: where it is, alone.
    QCOMPARE(ResultsStore::defaultPath(), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                                               + QStringLiteral("/resultats.sqlite"));
#endif
}

void ResultsStoreTest::killedProgramLosesNothing()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("resultats.sqlite"));
    {
        // The writer keeps 3 answers and is killed before ending its series.
        Ecrivain ecrivain(path, QStringLiteral("Killian"));
        QCOMPARE(ecrivain.ligne(), QByteArray("open"));
        for (int i = 0; i < 3; ++i) {
            ecrivain.garder();
            QCOMPARE(ecrivain.ligne(), QByteArray("kept"));
        }
        tuer(ecrivain.process());
    }
    // The file left by the kill opens as it is, with nothing set aside as damaged and every kept
    // answer there.
    SqliteResultsStore store(path);
    QVERIFY2(store.open(), qPrintable(store.error()));
    QVERIFY(store.keptAside().isEmpty());
    QCOMPARE(store.nombreDeReponses(QString()), 3);
    const QList<ResultsStore::Serie> series = store.series(QStringLiteral("Killian"));
    QCOMPARE(series.size(), 1);
    // Not ended, so it is scored by its answers: right at 0 and 2, so 2 out of 3.
    QVERIFY(!series[0].terminee);
    QCOMPARE(series[0].bonnes, 2);
    QCOMPARE(series[0].repondues, 3);
    QCOMPARE(store.resumes().first().dernier, (ResultsStore::Score{2, 3}));
    QCOMPARE(store.reponses(series[0].id).size(), 3);
    QCOMPARE(store.reponses(series[0].id)[2].question, QStringLiteral("question 2"));

    // Header plus 3 answers make 4 lines, each ending CR LF.
    const QString exported = dir.filePath(QStringLiteral("export.csv"));
    QVERIFY2(store.exporter(exported), qPrintable(store.error()));
    const QByteArray text = octets(exported);
    QVERIFY(text.endsWith("\r\n"));
    QCOMPARE(text.count("\r\n"), 4);
}

void ResultsStoreTest::killedWhileLockedLosesNothing_data()
{
    // Whether the writer starts its series before the other program takes the lock, or while the
    // lock is already held.
    QTest::addColumn<bool>("commenceeAvant");
    QTest::newRow("série commencée avant le verrou") << true;
    QTest::newRow("série commencée pendant le verrou") << false;
}

// Answers that wait for another program's lock are lost neither to a kill
// nor to a power cut: the next start writes them, once, whenever it finds
// their journal again.
void ResultsStoreTest::killedWhileLockedLosesNothing()
{
    QFETCH(bool, commenceeAvant);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("resultats.sqlite"));
    {
        // The pupil is added first, so the file and its schema exist before any lock; the store
        // closes at the end of its scope.
        SqliteResultsStore teacher(path);
        QVERIFY(teacher.ajouterEleve(QStringLiteral("Killian")));
    }
    std::optional<Verrou> autre;
    // Locked before the writer starts, so even starting its series must wait.
    if (!commenceeAvant) {
        autre.emplace(path);
        QVERIFY(autre->tenu());
    }
    QByteArray journal;
    {
        Ecrivain ecrivain(path, QStringLiteral("Killian"));
        QCOMPARE(ecrivain.ligne(), QByteArray("open"));
        // Locked after "open": the series is in the file, only its answers wait.
        if (commenceeAvant) {
            autre.emplace(path);
            QVERIFY(autre->tenu());
        }
        for (int i = 0; i < 3; ++i) {
            ecrivain.garder();
            QCOMPARE(ecrivain.ligne(), QByteArray("kept"));
        }
        // Exactly one journal holds the waiting answers; its bytes are kept to write it back
        // later.
        const QStringList journaux = ResultsStore::journaux(path);
        QCOMPARE(journaux.size(), 1);
        journal = octets(journaux.front());
        // Killed while its answers are still only in its journal.
        tuer(ecrivain.process());
    }
    // Releasing the lock must succeed.
    QVERIFY(autre->lacher());
    // None of them reached the file before it was killed.
    QCOMPARE(Connexion(path).valeur(QStringLiteral("SELECT count(*) FROM reponses")).toInt(), 0);

    // A fresh store each time: opening it writes any journal found, tells so once through
    // prendreAvertissement, and leaves 3 answers, the last one "question 2", and no journal.
    const auto checkOnce = [&path](const QString& told) {
        SqliteResultsStore store(path);
        QVERIFY2(store.open(), qPrintable(store.error()));
        QCOMPARE(store.prendreAvertissement(), told);
        QCOMPARE(store.nombreDeReponses(QString()), 3);
        const QList<ResultsStore::Serie> series = store.series(QStringLiteral("Killian"));
        QCOMPARE(series.size(), 1);
        QCOMPARE(series[0].bonnes, 2);
        QCOMPARE(series[0].repondues, 3);
        QCOMPARE(store.reponses(series[0].id)[2].question, QStringLiteral("question 2"));
        QVERIFY(ResultsStore::journaux(path).isEmpty());
    };
    const QString told =
        QString::fromUtf8("3 réponses gardées pendant que le fichier était occupé ont été enregistrées.");
    // The first start writes the 3 answers and tells so; the second finds no journal, tells
    // nothing, and still counts 3.
    checkOnce(told);
    checkOnce(QString());
    // The journal found again, as after a power cut between writing it
    // into the file and removing it: nothing comes twice.
    QVERIFY(ecrireOctets(dir.filePath(QStringLiteral("resultats-en-attente-20261217-101500.journal")), journal));
    // The warning comes again, yet the count stays 3: no answer is added twice.
    checkOnce(told);
    // Only the results file is left in the folder, hidden files included.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("resultats.sqlite")});
}

// Another program's journal is its own while it runs: a start beside it
// leaves it, and the program writes what waits once the file is free.
void ResultsStoreTest::runningProgramsJournalIsItsOwn()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("resultats.sqlite"));
    // The writer keeps running through the whole test.
    Ecrivain ecrivain(path, QStringLiteral("Alice"));
    QCOMPARE(ecrivain.ligne(), QByteArray("open"));
    {
        // While another program holds the file, the writer's answer goes to its journal and is
        // still said kept.
        Verrou autre(path);
        QVERIFY(autre.tenu());
        ecrivain.garder();
        QCOMPARE(ecrivain.ligne(), QByteArray("kept"));
        QVERIFY(autre.lacher());
    }
    // A store opened while the writer runs leaves that journal alone: no warning, no answer
    // written, the journal still there.
    SqliteResultsStore store(path);
    QVERIFY2(store.open(), qPrintable(store.error()));
    QVERIFY(store.prendreAvertissement().isEmpty());
    QCOMPARE(store.nombreDeReponses(QString()), 0);
    QCOMPARE(ResultsStore::journaux(path).size(), 1);
    // The lock gone, the writer's next answer brings the waiting one with it: 2 in the file, no
    // journal left.
    ecrivain.garder();
    QCOMPARE(ecrivain.ligne(), QByteArray("kept"));
    QCOMPARE(store.nombreDeReponses(QString()), 2);
    QVERIFY(ResultsStore::journaux(path).isEmpty());
    // Closing its input makes the writer end its series and exit with 0.
    ecrivain.process().closeWriteChannel();
    QVERIFY(ecrivain.process().waitForFinished(30'000));
    QCOMPARE(ecrivain.process().exitCode(), 0);
    // This store has still been told nothing.
    QVERIFY(store.prendreAvertissement().isEmpty());
}

void ResultsStoreTest::twoProgramsWritingAtOnce()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("resultats.sqlite"));
    // 200 answers each, kept in turn.
    constexpr int kAnswers = 200;
    {
        // Both make the file's schema at once, then keep each answer at
        // once: the one that waits for the other's commit must not fail.
        Ecrivain alice(path, QStringLiteral("Alice"));
        Ecrivain bob(path, QStringLiteral("Bob"));
        QCOMPARE(alice.ligne(), QByteArray("open"));
        QCOMPARE(bob.ligne(), QByteArray("open"));
        // Both are sent an answer before either reply is read, so their writes overlap.
        for (int i = 0; i < kAnswers; ++i) {
            alice.garder();
            bob.garder();
            QCOMPARE(alice.ligne(), QByteArray("kept"));
            QCOMPARE(bob.ligne(), QByteArray("kept"));
        }
        // Each ends its series once its input closes and must exit normally with 0.
        for (Ecrivain* ecrivain : {&alice, &bob}) {
            ecrivain->process().closeWriteChannel();
            QVERIFY(ecrivain->process().waitForFinished(60'000));
            QCOMPARE(ecrivain->process().exitStatus(), QProcess::NormalExit);
            QCOMPARE(ecrivain->process().exitCode(), 0);
        }
    }
    // The store is used without open(); its calls below work on it just the same.
    SqliteResultsStore store(path);
    // None lost: 2 × 200.
    QCOMPARE(store.nombreDeReponses(QString()), 2 * kAnswers);
    for (const QString& eleve : {QStringLiteral("Alice"), QStringLiteral("Bob")}) {
        QCOMPARE(store.nombreDeReponses(eleve), kAnswers);
        const QList<ResultsStore::Serie> series = store.series(eleve);
        QCOMPARE(series.size(), 1);
        QCOMPARE(series[0].repondues, kAnswers);
        QVERIFY(series[0].terminee);
        const QList<ResultsStore::Reponse> reponses = store.reponses(series[0].id);
        QCOMPARE(reponses.size(), kAnswers);
        // Each pupil's answers come back in the order kept.
        for (int i = 0; i < kAnswers; ++i)
            QCOMPARE(reponses[i].question, QStringLiteral("question %1").arg(i));
    }
}

void ResultsStoreTest::damagedFileKeptAside_data()
{
    // Either a real file with one page overwritten or plain random bytes; and whether the names
    // the store would give the damaged file are already taken.
    QTest::addColumn<bool>("pageAbimee");
    QTest::addColumn<bool>("nomPris");
    QTest::newRow("octets au hasard") << false << false;
    QTest::newRow("page abîmée") << true << false;
    QTest::newRow("nom déjà pris") << false << true;
}

void ResultsStoreTest::damagedFileKeptAside()
{
    QFETCH(bool, pageAbimee);
    QFETCH(bool, nomPris);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("resultats.sqlite"));
    // A fixed seed gives the same bytes on every run.
    QRandomGenerator random(519);
    QByteArray bytes;
    if (pageAbimee) {
        // A real SQLite file, then its table's first page overwritten.
        {
            Connexion connexion(path);
            QVERIFY(connexion.exec(QStringLiteral("CREATE TABLE t(x)")));
            // 200 rows of 200-byte blobs spread the table over several pages; quick_check says
            // "ok" before the damage, so only the overwrite damages it.
            QVERIFY(connexion.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n"
                                                  " WHERE i < 200) INSERT INTO t SELECT randomblob(200) FROM n")));
            QCOMPARE(connexion.valeur(QStringLiteral("PRAGMA quick_check")).toString(), QStringLiteral("ok"));
        }
        bytes = octets(path);
        // The page size sits big-endian in bytes 16 and 17 of an SQLite file: 0x10 then 0x00 gives
        // 4096.
        const int pageSize = (quint8(bytes[16]) << 8) | quint8(bytes[17]);
        // More than 3 pages, so the overwrite stays inside the file.
        QVERIFY(bytes.size() > 3 * pageSize);
        // The bytes from pageSize to twice pageSize become 0xA5.
        bytes.replace(pageSize, pageSize, QByteArray(pageSize, '\xA5'));
    } else {
        // 64 KiB of random bytes; fillRange counts 32-bit words, so 65536 / 4 = 16384 of them.
        bytes.resize(64 * 1024);
        random.fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
    }
    // Written over the results file, after the connection above is closed.
    QVERIFY(ecrireOctets(path, bytes));
    QStringList taken;
    if (nomPris) {
        // The names of the coming seconds, so that the store must add "-2".
        const QDateTime now = QDateTime::currentDateTime();
        for (int s = 0; s < 30; ++s) {
            taken.append(dir.filePath(QStringLiteral("resultats-abime-%1.sqlite")
                                          .arg(now.addSecs(s).toString(QStringLiteral("yyyyMMdd-HHmmss")))));
            QVERIFY(ecrireOctets(taken.last(), "pris"));
        }
    }

    SqliteResultsStore store(path);
    QVERIFY2(store.open(), qPrintable(store.error()));
    const QFileInfo aside(store.keptAside());
    // Set aside in the file's own folder, named after the moment, with "-2" when that name was
    // taken.
    QCOMPARE(aside.absolutePath(), QFileInfo(path).absolutePath());
    const QRegularExpression name(nomPris ? QStringLiteral("^resultats-abime-\\d{8}-\\d{6}-2\\.sqlite$")
                                          : QStringLiteral("^resultats-abime-\\d{8}-\\d{6}\\.sqlite$"));
    QVERIFY2(name.match(aside.fileName()).hasMatch(), qPrintable(aside.fileName()));
    // The damaged bytes are kept whole, and every file already there is left untouched.
    QCOMPARE(octets(aside.filePath()), bytes);
    for (const QString& file : taken)
        QCOMPARE(octets(file), QByteArray("pris"));

    // A new file, which works and is found again.
    const qint64 serie = store.commencerSerie(QStringLiteral("Alice"), kEcrire, QStringLiteral("999"));
    QVERIFY(garderJuste(store, serie));
    // The new file opens again as it is, with nothing set aside and its 1 answer.
    SqliteResultsStore again(path);
    QVERIFY2(again.open(), qPrintable(again.error()));
    QVERIFY(again.keptAside().isEmpty());
    QCOMPARE(again.nombreDeReponses(QString()), 1);
}

void ResultsStoreTest::nothingWritable_data()
{
    // The folder below the temporary one, whether a results file is made first, the permissions
    // then set on folder and file, and a piece of text the error must contain.
    QTest::addColumn<QString>("sousDossier");
    QTest::addColumn<bool>("fichierExistant");
    QTest::addColumn<QFile::Permissions>("dossier");
    QTest::addColumn<QFile::Permissions>("fichier");
    QTest::addColumn<QString>("raison");
    // A file where the folder should be: no user, root included, can make it.
    QTest::newRow("dossier sous un fichier") << QStringLiteral("fichier/dossier") << false << kDossierEcriture
                                             << QFile::Permissions() << QStringLiteral("dossier des résultats");
#ifdef Q_OS_LINUX
    // Windows has no folder that its permissions close to writing, and
    // Wine, as the user running it, ignores a file's read-only attribute.
    QTest::newRow("dossier en lecture seule") << QStringLiteral("classe") << false << kDossierLecture
                                              << QFile::Permissions() << QStringLiteral("impossible à créer");
    // A read-only file is read: results_trust_test.
#endif
}

// Opening must fail for want of a writable place, every other call must fail at once, and the file
// must end as it began.
void ResultsStoreTest::nothingWritable()
{
    QFETCH(QString, sousDossier);
    QFETCH(bool, fichierExistant);
    QFETCH(QFile::Permissions, dossier);
    QFETCH(QFile::Permissions, fichier);
    QFETCH(QString, raison);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A plain file named "fichier", so that "fichier/dossier" lies under a file.
    QVERIFY(ecrireOctets(dir.filePath(QStringLiteral("fichier")), "pas un dossier"));
    const QString folder = dir.filePath(sousDossier);
    const QString path = folder + QStringLiteral("/resultats.sqlite");
    // Write permissions are given back at the end.
    const auto restore = qScopeGuard([&] {
        QFile::setPermissions(path, kLecture | QFile::WriteOwner | QFile::WriteUser);
        QFile::setPermissions(folder, kDossierEcriture);
    });
    // Not under a file: the folder, the file if any, then their permissions.
    if (QDir().mkpath(folder)) {
        if (fichierExistant) {
            SqliteResultsStore store(path);
            QVERIFY(store.ajouterEleve(QStringLiteral("Alice")));
        }
        // Empty permissions mean the file keeps its own.
        if (fichier != QFile::Permissions())
            QVERIFY(QFile::setPermissions(path, fichier));
        QVERIFY(QFile::setPermissions(folder, dossier));
    }
    // The file's bytes before the checks, compared after them.
    const QByteArray bytes = octets(path);
    // The failure must name its reason and set nothing aside, and then every call must fail as
    // echoueAussitot expects.
    const auto checks = [&] {
        SqliteResultsStore store(path);
        QVERIFY(!store.open());
        QVERIFY2(store.error().contains(raison), qPrintable(store.error()));
        QVERIFY(store.keptAside().isEmpty());
        echoueAussitot(store, dir.path());
    };
#ifdef Q_OS_LINUX
    // On Linux the checks go through commeUnUtilisateur with the temporary folder.
    commeUnUtilisateur(dir, checks);
#else
    checks();
#endif
    // After a failure the comparison below would only add noise.
    if (QTest::currentTestFailed())
        return;
    // Nothing was written to the file.
    QCOMPARE(octets(path), bytes);
}

void ResultsStoreTest::lockedBeyondTimeout_data()
{
    // Whether the store is open before the lock is taken, or tries to open while the file is held.
    QTest::addColumn<bool>("ouvertAvant");
    QTest::newRow("à l'ouverture") << false;
    QTest::newRow("en écrivant") << true;
}

void ResultsStoreTest::lockedBeyondTimeout()
{
    QFETCH(bool, ouvertAvant);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("resultats.sqlite"));
    // An earlier program's answer: the store writes it and closes.
    qint64 serie = -1;
    {
        SqliteResultsStore store(path);
        serie = store.commencerSerie(QStringLiteral("Alice"), kEcrire, QStringLiteral("999"));
        QVERIFY(garderJuste(store, serie));
    }

    SqliteResultsStore store(path);
    // Opened before the lock, so the store later writes into a file it already knows.
    if (ouvertAvant)
        QVERIFY2(store.open(), qPrintable(store.error()));
    // The file as it is before the lock, compared while the lock is held.
    const QByteArray bytes = octets(path);
    {
        // Another program holds the file.
        Connexion autre(path);
        // An exclusive transaction holds the file against reading and writing alike.
        QVERIFY(autre.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        // The answer waits; the window's thread waits for the lock half a
        // second at most, and then it is told the file is busy, not lost.
        if (ouvertAvant)
            QVERIFY(garderJuste(store, serie, 6));
        else
            QVERIFY(!store.open());
        // Some wait happened, never more than 500 ms.
        QVERIFY2(store.lockWaitMs() > 0 && store.lockWaitMs() <= 500, qPrintable(QString::number(store.lockWaitMs())));
        QVERIFY2(store.error().contains(QStringLiteral("occupé")), qPrintable(store.error()));
        QVERIFY(store.keptAside().isEmpty());
        // Only the answer kept while the file was held is waiting.
        QCOMPARE(store.enAttente(), ouvertAvant ? 1 : 0);
        // The file is not written while another program holds it.
        QCOMPARE(octets(path), bytes);
        // The rollback frees the file.
        QVERIFY(autre.exec(QStringLiteral("ROLLBACK")));
    }
    // The lock gone, the store is usable again.
    QVERIFY2(store.open(), qPrintable(store.error()));
    // The waiting answer is written now: 2 answers when one waited, 1 otherwise.
    QVERIFY(store.ecrireEnAttente());
    QCOMPARE(store.nombreDeReponses(QString()), ouvertAvant ? 2 : 1);
    // A second store reads the same count, so the answers reached the file.
    SqliteResultsStore again(path);
    QCOMPARE(again.nombreDeReponses(QString()), ouvertAvant ? 2 : 1);
}

void ResultsStoreTest::migratesFromVersion1()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("resultats.sqlite"));
    {
        // The first released schema, as its program left it.
        Connexion v1(path);
        // Version 1 tables with user_version 1: Alice's series 1, ended with two answers, and a
        // nameless series 2 with one answer, not ended.
        for (const char* sql : {
                 "CREATE TABLE eleves(id INTEGER PRIMARY KEY, nom TEXT UNIQUE NOT NULL)",
                 "CREATE TABLE series(id INTEGER PRIMARY KEY, eleve TEXT NOT NULL DEFAULT '', debut TEXT,"
                 " exercice TEXT, jusqua TEXT, bonnes INT, repondues INT, terminee INT)",
                 "CREATE TABLE reponses(id INTEGER PRIMARY KEY, serie INTEGER REFERENCES series(id) ON DELETE"
                 " CASCADE, moment TEXT, question TEXT, donnee TEXT, bonne TEXT, juste INT, secondes REAL)",
                 "PRAGMA user_version = 1",
                 "INSERT INTO eleves(nom) VALUES ('Alice')",
                 "INSERT INTO series VALUES (1, 'Alice', '2026-09-07 09:00:00', 'Écrire en chiffres', '999', 1, 2, 1)",
                 "INSERT INTO series VALUES (2, '', '2026-09-08 10:30:00', 'Calculer', '999 999', 0, 0, 0)",
                 "INSERT INTO reponses VALUES (1, 1, '2026-09-07 09:00:12', 'Écris 12.', '12', '12', 1, 12.0)",
                 "INSERT INTO reponses VALUES (2, 1, '2026-09-07 09:00:20', 'Écris 9.', '6', '9', 0, 8.0)",
                 "INSERT INTO reponses VALUES (3, 2, '2026-09-08 10:30:05', '7 + 1', '8', '8', 1, 5.0)",
             })
            QVERIFY(v1.exec(QString::fromUtf8(sql)));
    }

    {
        // Opening migrates the file, and sets nothing aside.
        SqliteResultsStore store(path);
        QVERIFY2(store.open(), qPrintable(store.error()));
        QVERIFY(store.keptAside().isEmpty());
        QCOMPARE(store.eleves(), QStringList{QStringLiteral("Alice")});
        const QList<ResultsStore::Serie> series = store.series(QStringLiteral("Alice"));
        QCOMPARE(series.size(), 1);
        // The version 1 text dates come back as dates and times.
        QCOMPARE(series[0].debut, QDateTime(QDate(2026, 9, 7), QTime(9, 0)));
        QCOMPARE(series[0].exercice, kEcrire);
        QCOMPARE(series[0].bonnes, 1);
        QCOMPARE(series[0].repondues, 2);
        // Series 1's answers keep their ids and order after the migration.
        const QList<ResultsStore::Reponse> reponses = store.reponses(1);
        QCOMPARE(reponses.size(), 2);
        QCOMPARE(reponses[1].moment, QDateTime(QDate(2026, 9, 7), QTime(9, 0, 20)));
        QCOMPARE(reponses[1].donnee, QStringLiteral("6"));
        QCOMPARE(store.nombreDeReponses(QString()), 3);
        // Two summaries: Alice's Écrire and the nameless Calculer.
        QCOMPARE(store.resumes().size(), 2);
        // The nameless series can still be ended after the migration.
        QVERIFY(store.finirSerie(2, 1, 1, true));
    }

    Connexion connexion(path);
    // After migrating, the file is at version 3, with a renommages table that has an ancien column
    // and a fin column in series.
    QCOMPARE(connexion.valeur(QStringLiteral("PRAGMA user_version")).toInt(), 3);
    QVERIFY(connexion.colonne(QStringLiteral("SELECT name FROM pragma_table_info('renommages')"))
                .contains(QStringLiteral("ancien")));
    QVERIFY(connexion.colonne(QStringLiteral("SELECT name FROM pragma_table_info('series')"))
                .contains(QStringLiteral("fin")));
    // The migrated series keeps no end time, though it was ended; series 2, ended after the
    // migration, has one.
    QVERIFY(connexion.valeur(QStringLiteral("SELECT fin FROM series WHERE id = 1")).isNull());
    QVERIFY(!connexion.valeur(QStringLiteral("SELECT fin FROM series WHERE id = 2")).isNull());
    // The indexes of version 2 serve the store's searches.
    for (const char* sql : {"EXPLAIN QUERY PLAN SELECT * FROM reponses WHERE serie = 1",
                            "EXPLAIN QUERY PLAN SELECT * FROM series WHERE eleve = 'Alice'"}) {
        // Column 3 of EXPLAIN QUERY PLAN holds each step's text; each search has one step and it
        // uses an index.
        const QVariantList plan = connexion.colonne(QString::fromLatin1(sql), 3);
        QCOMPARE(plan.size(), 1);
        QVERIFY2(plan[0].toString().contains(QStringLiteral("USING INDEX")), qPrintable(plan[0].toString()));
    }
}

void ResultsStoreTest::newerVersionLeftUntouched()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("resultats.sqlite"));
    {
        // A schema with user_version 4, beyond the 3 that a migration leaves.
        Connexion futur(path);
        QVERIFY(futur.exec(QStringLiteral("CREATE TABLE eleves(id INTEGER PRIMARY KEY, nom TEXT, classe TEXT)")));
        QVERIFY(futur.exec(QStringLiteral("INSERT INTO eleves(nom, classe) VALUES ('Alice', 'CM1')")));
        QVERIFY(futur.exec(QStringLiteral("PRAGMA user_version = 4")));
    }
    // Bytes, modification time and the folder's files, all compared after the store has tried.
    const QByteArray bytes = octets(path);
    const QDateTime modified = QFileInfo(path).lastModified();
    const QStringList files = QDir(dir.path()).entryList(QDir::Files);

    SqliteResultsStore store(path);
    QVERIFY(!store.open());
    // The error is exactly the newer-version message.
    QCOMPARE(store.error(), kPlusRecente);
    QVERIFY(store.keptAside().isEmpty());
    // The file exists, so echoueAussitot also holds it locked while every call fails.
    echoueAussitot(store, dir.path());
    if (QTest::currentTestFailed())
        return;
    // Not a byte, the time or the folder's files changed.
    QCOMPARE(octets(path), bytes);
    QCOMPARE(QFileInfo(path).lastModified(), modified);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), files);
}

void ResultsStoreTest::exportForSpreadsheets()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    SqliteResultsStore store(dir.filePath(QStringLiteral("resultats.sqlite")));
    // Double quotes and a semicolon inside a name, so the field must be quoted with its quotes
    // doubled.
    const QString zoe = QStringLiteral("Zoé \"la grande\"; B.");
    const qint64 premiere = store.commencerSerie(zoe, kEcrire, QStringLiteral("999 999"));
    QVERIFY(store.garderReponse(premiere, QStringLiteral("Écris quarante-deux."), QStringLiteral("42"),
                                QStringLiteral("42"), true, 4.2));
    const qint64 vide = store.commencerSerie(QStringLiteral("Bob"), kEcrire, QStringLiteral("999"));
    QVERIFY(store.finirSerie(vide, 0, 0, false));
    const qint64 sansNom = store.commencerSerie(QString(), kCalculer, QStringLiteral("999"));
    // A wrong answer under no name: 9 given, 8 right, 3.5 seconds.
    QVERIFY(store.garderReponse(sansNom, QStringLiteral("7 + 1"), QStringLiteral("9"), QStringLiteral("8"), false,
                                3.5));
    // Zoé's second answer comes after the nameless one, so it is the last line.
    QVERIFY(garderJuste(store, premiere));

    const QString exported = dir.filePath(QStringLiteral("export.csv"));
    QVERIFY2(store.exporter(exported), qPrintable(store.error()));
    const QByteArray text = octets(exported);
    // The UTF-8 byte order mark comes first, and the text ends with CR LF.
    QVERIFY(text.startsWith("\xEF\xBB\xBF"));
    QVERIFY(text.endsWith("\r\n"));
    // Every line ends with CR LF, none with a bare LF.
    QCOMPARE(text.count('\n'), text.count("\r\n"));
    // The mark and the last CR LF taken off, splitting on LF leaves a CR at the end of each line:
    // header plus 3 answers.
    const QList<QByteArray> lines = text.mid(3).chopped(2).split('\n');
    QCOMPARE(lines.size(), 4);
    // The header is compteur::enTeteCsv(), which must read exactly as below.
    QCOMPARE(lines[0], QByteArray::fromStdString(compteur::enTeteCsv()) + '\r');
    QCOMPARE(lines[0],
             QByteArray("Élève;Date;Exercice;Jusqu'à;Question;Réponse donnée;Bonne réponse;Juste;Secondes\r"));

    // Oldest first, each with its series' pupil, exercise and range.
    // Every field quoted, the dates as a spreadsheet reads dates.
    const QString premierMoment = seconde(store.reponses(premiere)[0].moment).replace(' ', 'T');
    const QString sansNomMoment = seconde(store.reponses(sansNom)[0].moment).replace(' ', 'T');
    // Each field quoted, quotes in the name doubled, right shown as "oui", the seconds with a
    // decimal comma: 4.2 becomes "4,2".
    QCOMPARE(QString::fromUtf8(lines[1]),
             QStringLiteral("\"Zoé \"\"la grande\"\"; B.\";\"%1\";\"Écrire en chiffres\";\"999 999\";"
                            "\"Écris quarante-deux.\";\"42\";\"42\";\"oui\";\"4,2\"\r")
                 .arg(premierMoment));
    // The null name shows as "Sans nom", a wrong answer as "non", 3.5 as "3,5".
    QCOMPARE(QString::fromUtf8(lines[2]),
             QStringLiteral("\"Sans nom\";\"%1\";\"Calculer\";\"999\";\"7 + 1\";\"9\";\"8\";\"non\";\"3,5\"\r")
                 .arg(sansNomMoment));
    // Oldest first: Zoé's second answer is the last line.
    QVERIFY(lines[3].startsWith("\"Zoé \"\"la grande\"\"; B.\";"));
}

void ResultsStoreTest::exportUnwritable_data()
{
    // Where the export goes, as a path below the temporary folder, and whether its folder is made
    // read-only with an earlier export inside.
    QTest::addColumn<QString>("cible");
    QTest::addColumn<bool>("dossierEnLecture");
    // A folder under a plain file, a path that is an existing folder, or a read-only folder.
    QTest::newRow("dossier sous un fichier") << QStringLiteral("fichier/export.csv") << false;
    QTest::newRow("un dossier à sa place") << QStringLiteral("dossier") << false;
#ifdef Q_OS_LINUX
    // As above: Windows' folders take writing whatever their attributes.
    QTest::newRow("dossier en lecture seule") << QStringLiteral("dossier/export.csv") << true;
#endif
}

void ResultsStoreTest::exportUnwritable()
{
    QFETCH(QString, cible);
    QFETCH(bool, dossierEnLecture);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A plain file "fichier" for the first row; "dossier" is made for all rows.
    QVERIFY(ecrireOctets(dir.filePath(QStringLiteral("fichier")), "pas un dossier"));
    const QString folder = dir.filePath(QStringLiteral("dossier"));
    QVERIFY(QDir().mkpath(folder));
    const QString target = dir.filePath(cible);
    // A former export, which a failed one leaves as it was.
    const QByteArray former = "ancien export\r\n";
    // Only the read-only row has an earlier export, written before the folder is closed.
    if (dossierEnLecture)
        QVERIFY(ecrireOctets(target, former));
    // The folder is given back its write permission at the end.
    const auto restore = qScopeGuard([&folder] { QFile::setPermissions(folder, kDossierEcriture); });
    SqliteResultsStore store(dir.filePath(QStringLiteral("resultats.sqlite")));
    const qint64 serie = store.commencerSerie(QStringLiteral("Alice"), kEcrire, QStringLiteral("999"));
    QVERIFY(garderJuste(store, serie));
    // Closed only after the answer is kept; the results file lies outside this folder.
    if (dossierEnLecture)
        QVERIFY(QFile::setPermissions(folder, kDossierLecture));
    // A store of the checks' own: a connection is not carried across a fork.
    const auto checks = [&] {
        // Works on the same results file as the main store.
        SqliteResultsStore exporter(store.path());
        QVERIFY(!exporter.exporter(target));
        // The error names the target, with the platform's separators.
        QVERIFY2(exporter.error().contains(QDir::toNativeSeparators(target)), qPrintable(exporter.error()));
    };
#ifdef Q_OS_LINUX
    commeUnUtilisateur(dir, checks);
#else
    checks();
#endif
    // The earlier export is unchanged; where there was none, no file is at the target.
    if (dossierEnLecture)
        QCOMPARE(octets(target), former);
    else
        QVERIFY(!QFileInfo(target).isFile());
    // The folder holds only the earlier export, or nothing.
    QCOMPARE(QDir(folder).entryList(QDir::Files), dossierEnLecture ? QStringList{QStringLiteral("export.csv")}
                                                                    : QStringList());
    // The store itself goes on.
    QVERIFY(garderJuste(store, serie, 6));
    QCOMPARE(store.nombreDeReponses(QString()), 2);
}

int main(int argc, char** argv)
{
    // The application comes first so that its arguments and path are ready for the child modes as
    // well as for the tests.
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // The child modes: "--ecrivain" with a file and a pupil runs the writer; "--verrou" with a
    // file runs verrou().
    if (arguments.size() == 4 && arguments[1] == QLatin1String("--ecrivain"))
        return ecrivain(arguments[2], arguments[3]);
    if (arguments.size() == 3 && arguments[1] == QLatin1String("--verrou"))
        return verrou(arguments[2]);
    // Otherwise the tests run, with the command line passed to QTest for its own options.
    ResultsStoreTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "results_store_test.moc"
