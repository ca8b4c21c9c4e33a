// SPDX-License-Identifier: GPL-3.0-or-later
// The pupils' results on the real windows: who practises, chosen by mouse
// and by keys; each answer kept as it is judged; the teacher's results
// window, its tables and erasing; the class list window; and the command
// line's import and export.
#include "modal.h"
#include "window_fixture.h"

#include "eleves_window.h"
#include "practice_session.h"
#include "qui_s_entraine.h"
#include "resultats_window.h"
#include "sqlite_results_store.h"

#include "compteur/exercices.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableWidget>
#include <QtTest>

using compteur::Exercice;

// Each slot drives the fixture's main window through its menu actions and then reads back what a
// SqliteResultsStore opened on the program's default results file has kept.
class ResultsWindowTest : public WindowFixture {
    Q_OBJECT

private slots:
    void chooserByMouse();
    void newSeriesForTheSamePupil();
    void chooserByKeys_data();
    void chooserByKeys();
    void withoutAClassNothingIsAsked();
    void nothingKeptPracticeGoesOn();
    void busyFileAnswersWait();
    void answersLeftAtQuittingToldAtNextStart();
    void resultsWindowReadsAndSorts();
    void erasingSaysWhatGoes();
    void removingAPupilAsks_data();
    void removingAPupilAsks();
    void commandLine_data();
    void commandLine();

    // Each test starts with no results, as on a new computer; under Wine
    // the tests share one user's data folder.
    void init();

private:
    // Tests compare the prompt band through the accessible name of the "consigne" label, not its
    // visible text.
    QString band() const { return label("consigne")->accessibleName(); }
    // A class of three, in the program's own results file.
    void addClass(ResultsStore& store)
    {
        // A failed QVERIFY here returns only from addClass, so the calling test goes on with a
        // class that may be incomplete.
        QVERIFY(store.open());
        for (const char* name : {"Léa", "Zoé", "Zacharie"})
            QVERIFY(store.ajouterEleve(QString::fromUtf8(name)));
    }
    // Runs `act` while another program holds the results file.
    void whileLocked(const QString& path, const std::function<void()>& act)
    {
        {
            // A connection name of its own keeps this lock apart from the default connection;
            // removeDatabase runs only after the inner scope has destroyed every handle to it,
            // which Qt needs to drop the connection cleanly.
            QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "autre");
            other.setDatabaseName(path);
            QVERIFY(other.open());
            QSqlQuery lock(other);
            // In SQLite an exclusive transaction stops other connections from reading or writing
            // the file until it ends, which is how the program sees a busy file.
            QVERIFY(lock.exec("BEGIN EXCLUSIVE"));
            act();
            // Rolling back releases the lock without writing anything, so the file is left as the
            // program wrote it.
            QVERIFY(lock.exec("ROLLBACK"));
            other.close();
        }
        QSqlDatabase::removeDatabase("autre");
    }
    // The first question of a written series, answered right.
    void answerFirstQuestion()
    {
        // The same arguments and seed 7 rebuild the series the window shows, so this only matches
        // when the test has set seed 7 before starting the exercise.
        const auto q = compteur::serie(Exercice::Ecrire, 999'999, 7).front();
        type(QString::number(q.reponse) + "\n");
        QVERIFY(label("messagevalid")->text().startsWith("Bravo"));
    }
};

void ResultsWindowTest::init()
{
    // The file is removed before the fixture starts the window, so the program never opens a
    // results file left by an earlier test.
    QFile::remove(ResultsStore::defaultPath());
    WindowFixture::init();
    // The menu opened once, before any window an entry opens is waited for.
    menu();
}

void ResultsWindowTest::chooserByMouse()
{
    SqliteResultsStore store;
    addClass(store);
    // Seed 7 makes the window's questions the ones answerFirstQuestion rebuilds.
    window->findChild<PracticeSession*>("entrainement")->setSeed(7);
    QString title;
    // The handler is set up before the action because the title is read right after trigger
    // returns, so the chooser must already have been answered by then.
    onModal([&title](QWidget* w) {
        title = w->windowTitle();
        QCOMPARE(w->objectName(), QString("QuiSEntraine"));
        clickIn(w, "eleve_Zoé");
    });
    action("ExerciceEcrire1")->trigger();
    QCOMPARE(title, QString::fromUtf8("Qui s'entraîne ?"));
    QVERIFY2(band().startsWith(QString::fromUtf8("Zoé — Question 1 sur 10")), qPrintable(band()));
    answerFirstQuestion();
    // Kept at once, before the series ends.
    const QList<ResultsStore::Serie> series = store.series(QString::fromUtf8("Zoé"));
    QCOMPARE(series.size(), 1);
    const QList<ResultsStore::Reponse> answers = store.reponses(series.front().id);
    QCOMPARE(answers.size(), 1);
    QVERIFY(answers.front().juste);
    QVERIFY(answers.front().question.startsWith(QString::fromUtf8("Écris en chiffres")));
    QCOMPARE(series.front().exercice, QString::fromUtf8("Écrire en chiffres"));
    // Stopped: kept as stopped, with its score.
    action("ArreterExercice1")->trigger();
    const ResultsStore::Serie stopped = store.series(QString::fromUtf8("Zoé")).front();
    QVERIFY(!stopped.terminee);
    QCOMPARE(stopped.bonnes, 1);
    QCOMPARE(stopped.repondues, 1);
}

// After the score, Enter starts the same exercise for the same pupil,
// without asking who practises again; each series is kept.
void ResultsWindowTest::newSeriesForTheSamePupil()
{
    SqliteResultsStore store;
    addClass(store);
    int asked = 0;
    onModal([&asked](QWidget* w) {
        ++asked;
        clickIn(w, "eleve_Zoé");
    });
    // Each answer is followed by two Enters: one validates it, the next moves on; after the tenth,
    // that second Enter at the score starts a new series for Zoé.
    const std::vector<compteur::Question> questions = compteur::serie(Exercice::Ecrire, 999'999, 7);
    window->findChild<PracticeSession*>("entrainement")->setSeed(7);
    action("ExerciceEcrire1")->trigger();
    for (const compteur::Question& q : questions)
        type(QString::number(q.reponse) + "\n\n");
    // One call of the handler proves the chooser did not open again for the second series.
    QCOMPARE(asked, 1);
    QVERIFY2(band().startsWith(QString::fromUtf8("Zoé — Question 1 sur 10\n")), qPrintable(band()));
    const QList<ResultsStore::Serie> series = store.series(QString::fromUtf8("Zoé"));
    QCOMPARE(series.size(), 2);
    // The order of series() is not relied on, so the finished series is searched for rather than
    // taken by position.
    const auto finished = std::find_if(series.begin(), series.end(), [](const auto& s) { return s.terminee; });
    QVERIFY(finished != series.end());
    QCOMPARE(finished->bonnes, 10);
    QCOMPARE(finished->exercice, QString::fromUtf8("Écrire en chiffres"));
}

void ResultsWindowTest::chooserByKeys_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("chosen");
    // With Léa, Zoé and Zacharie: "zo" is the shortest prefix that leaves only Zoé, "z" alone
    // lands on Zacharie, and "le" without its accent still finds Léa.
    QTest::newRow("first letter") << "l" << QString::fromUtf8("Léa");
    QTest::newRow("letters that part two names") << "zo" << QString::fromUtf8("Zoé");
    QTest::newRow("the first of two") << "z" << QString::fromUtf8("Zacharie");
    QTest::newRow("an accent typed or not") << "le" << QString::fromUtf8("Léa");
}

void ResultsWindowTest::chooserByKeys()
{
    QFETCH(QString, keys);
    QFETCH(QString, chosen);
    SqliteResultsStore store;
    addClass(store);
    onModal([keys](QWidget* w) {
        // Typed as a pupil does, once the question has the focus.
        QVERIFY(activated(w));
        // Each key goes through toLatin1, so the rows may only use characters Latin-1 can hold;
        // all of them here are ASCII.
        for (QChar k : keys)
            QTest::keyClick(QApplication::focusWidget(), k.toLatin1());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    action("ExerciceCalculer1")->trigger();
    QVERIFY2(band().startsWith(chosen + QString::fromUtf8(" — ")), qPrintable(band()));
    // Échap chooses nobody: no series starts.
    action("ArreterExercice1")->trigger();
    action("ArreterExercice1")->trigger();
    // Escape closes the chooser without a pupil, so the hidden band and the enabled Suivant button
    // show that no series began.
    onModal([](QWidget* w) {
        QVERIFY(activated(w));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    action("ExerciceCalculer1")->trigger();
    QVERIFY(!label("consigne")->isVisible());
    QVERIFY(button("Suivant")->isEnabled());
}

void ResultsWindowTest::withoutAClassNothingIsAsked()
{
    action("ExerciceEcrire1")->trigger();
    QVERIFY(band().startsWith("Question 1 sur 10"));
    SqliteResultsStore store;
    QVERIFY(store.open());
    // With no class there is no chooser, and the series is kept under an empty pupil name.
    QCOMPARE(store.series(QString("")).size(), 1);
}

// The data folder is a file: nothing can be kept. The series runs, and the
// band says so once.
void ResultsWindowTest::nothingKeptPracticeGoesOn()
{
    const QString folder = QFileInfo(ResultsStore::defaultPath()).absolutePath();
    // The data folder is deleted and a plain file of the same name put in its place, so the store
    // cannot create its folder or its file.
    QDir(folder).removeRecursively();
    QFile blocker(folder);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    window->findChild<PracticeSession*>("entrainement")->setSeed(7);
    action("ExerciceEcrire1")->trigger();
    QVERIFY2(band().startsWith(QString::fromUtf8("Question 1 sur 10 — résultats non gardés")), qPrintable(band()));
    QVERIFY(window->findChild<QWidget*>("annonce")->accessibleName().contains(QString::fromUtf8("Les résultats ne sont pas gardés")));
    answerFirstQuestion();
    type("e");
    QVERIFY2(band().startsWith(QString::fromUtf8("Question 2 sur 10")), qPrintable(band()));
    // Removing the blocking file lets later tests create the data folder again.
    QVERIFY(QFile::remove(folder));
}

// Another program holds the file: the answer waits, the band says so in
// words, and once the lock goes the retry writes it and the band is quiet.
void ResultsWindowTest::busyFileAnswersWait()
{
    // Opening the store first makes the file exist, so there is a path to lock and a file for the
    // window to find.
    SqliteResultsStore store;
    QVERIFY(store.open());
    window->findChild<PracticeSession*>("entrainement")->setSeed(7);
    action("ExerciceEcrire1")->trigger();
    const QString waiting = QString::fromUtf8("Réponses pas encore enregistrées : fichier occupé.");
    // The answer is given while the lock is held, so its first write fails and both the band and
    // the announcement must carry the waiting message.
    whileLocked(store.path(), [&] {
        answerFirstQuestion();
        QVERIFY2(band().contains(waiting), qPrintable(band()));
        QVERIFY(window->findChild<QWidget*>("annonce")->accessibleName().contains(waiting));
    });
    // Up to ten seconds are allowed for the window's retry after the lock is released; then the
    // answer, kept under an empty pupil name, is in the file.
    QTRY_VERIFY_WITH_TIMEOUT(!band().contains(waiting), 10'000);
    QCOMPARE(store.nombreDeReponses(QString("")), 1);
}

// Quitting while the file is busy: the teacher is told where the answer
// waits, and the next start writes it by itself and says so once.
void ResultsWindowTest::answersLeftAtQuittingToldAtNextStart()
{
    SqliteResultsStore store;
    QVERIFY(store.open());
    window->findChild<PracticeSession*>("entrainement")->setSeed(7);
    action("ExerciceEcrire1")->trigger();
    whileLocked(store.path(), [&] {
        answerFirstQuestion();
        // Closing while still locked leaves the answer unwritten, so the close must report it in a
        // popup and leave exactly one journal beside the file.
        window->close();
    });
    QCOMPARE(popups.size(), std::size_t(1));
    const QStringList journaux = ResultsStore::journaux(store.path());
    QCOMPARE(journaux.size(), 1);
    // The colon is preceded by a non-breaking space, the French typography the program uses, and
    // the journal path is shown with the platform's separators.
    QCOMPARE(popups[0].text, QString::fromUtf8("Réponses pas encore enregistrées\u00a0: fichier occupé. 1 réponse est"
                                               " gardée dans « %1 » et sera enregistrée au prochain démarrage.")
                                 .arg(QDir::toNativeSeparators(journaux.front())));
    QCOMPARE(store.nombreDeReponses(QString("")), 0);
    // The restart alone must replay the journal: a second popup, the answer counted, and no
    // journal left.
    startAgain();
    QTRY_COMPARE(popups.size(), std::size_t(2));
    QCOMPARE(popups[1].text,
             QString::fromUtf8("1 réponse gardée pendant que le fichier était occupé a été enregistrée."));
    QCOMPARE(store.nombreDeReponses(QString("")), 1);
    QVERIFY(ResultsStore::journaux(store.path()).isEmpty());
}

void ResultsWindowTest::resultsWindowReadsAndSorts()
{
    SqliteResultsStore store;
    addClass(store);
    for (const char* pupil : {"Zoé", "Léa"}) {
        // Both pupils get one finished series of one right and one wrong answer, so each summary
        // shows 1/2.
        const qint64 s = store.commencerSerie(QString::fromUtf8(pupil), "Calculer", "999 999");
        QVERIFY(store.garderReponse(s, "Calcule : 9 + 1", "10", "10", true, 3.5));
        QVERIFY(store.garderReponse(s, "Calcule : 99 + 1", "1000", "100", false, 7.25));
        QVERIFY(store.finirSerie(s, 1, 2, true));
    }
    bool checked = false;
    onModal([&checked](QWidget* w) {
        QCOMPARE(w->objectName(), QString("FormResultats"));
        auto* resumes = w->findChild<QTableWidget*>("tableauResumes");
        QCOMPARE(resumes->rowCount(), 2);
        QCOMPARE(resumes->item(0, 0)->text(), QString::fromUtf8("Léa"));
        QCOMPARE(resumes->item(0, 5)->text(), QString("1/2"));
        // Sorted by a click on a heading: Zoé first.
        resumes->sortByColumn(0, Qt::DescendingOrder);
        QCOMPARE(resumes->item(0, 0)->text(), QString::fromUtf8("Zoé"));
        // Selecting a summary row fills the series table, and selecting a series fills its
        // answers.
        resumes->selectRow(0);
        auto* series = w->findChild<QTableWidget*>("tableauSeries");
        QCOMPARE(series->rowCount(), 1);
        series->selectRow(0);
        auto* answers = w->findChild<QTableWidget*>("tableauReponses");
        QCOMPARE(answers->rowCount(), 2);
        QCOMPARE(answers->item(1, 3)->text(), QString::fromUtf8("non\u00a0✗"));
        // A time of 7.25 is shown with one decimal and a comma; the second answer's colour differs
        // from the first's because one is wrong and the other right.
        QCOMPARE(answers->item(1, 4)->text(), QString("7,3"));
        QVERIFY(answers->item(1, 1)->foreground().color() != answers->item(0, 1)->foreground().color());
        checked = true;
        clickIn(w, "FermerResultats");
    });
    action("Resultats1")->trigger();
    QVERIFY(checked);
}

void ResultsWindowTest::erasingSaysWhatGoes()
{
    SqliteResultsStore store;
    addClass(store);
    for (const char* pupil : {"Zoé", "Léa"}) {
        // These series are never finished; erasing must count and remove their answers all the
        // same.
        const qint64 s = store.commencerSerie(QString::fromUtf8(pupil), "Calculer", "999");
        QVERIFY(store.garderReponse(s, "Calcule : 9 + 1", "10", "10", true, 1));
    }
    QString asked;
    onModal([&asked](QWidget* w) {
        auto* resumes = w->findChild<QTableWidget*>("tableauResumes");
        resumes->selectRow(0); // Léa
        // The confirmation handler is set up before Effacer is clicked, since that click opens the
        // box; it clicks the button named "Effacer".
        onModal([&asked](QWidget* box) {
            asked = static_cast<QMessageBox*>(box)->text();
            for (QAbstractButton* b : static_cast<QMessageBox*>(box)->buttons()) {
                if (b->text() == "Effacer")
                    b->click();
            }
        });
        clickIn(w, "Effacer");
        QCOMPARE(resumes->rowCount(), 1);
        clickIn(w, "FermerResultats");
    });
    action("Resultats1")->trigger();
    // The question's text is checked once the window has closed, through the captured string: it
    // names the pupil and the number of answers.
    QVERIFY2(asked.contains(QString::fromUtf8("de Léa")) && asked.contains(QString::fromUtf8("1 réponse\u00a0?")), qPrintable(asked));
    QCOMPARE(store.nombreDeReponses(QString::fromUtf8("Léa")), 0);
    QCOMPARE(store.nombreDeReponses(QString::fromUtf8("Zoé")), 1);
}

void ResultsWindowTest::removingAPupilAsks_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("left");
    QTest::newRow("kept") << QString::fromUtf8("Garder ses résultats") << 1;
    QTest::newRow("erased") << QString::fromUtf8("Effacer ses résultats") << 0;
}

void ResultsWindowTest::removingAPupilAsks()
{
    QFETCH(QString, answer);
    QFETCH(int, left);
    SqliteResultsStore store;
    addClass(store);
    const qint64 s = store.commencerSerie(QString::fromUtf8("Léa"), "Calculer", "999");
    QVERIFY(store.garderReponse(s, "Calcule : 9 + 1", "10", "10", true, 1));
    onModal([answer](QWidget* w) {
        QCOMPARE(w->objectName(), QString("FormEleves"));
        // Typed, then added by Entrée.
        auto* name = w->findChild<QLineEdit*>("nomEleve");
        QTest::keyClicks(name, "Yanis");
        // Enter in the name field adds Yanis, bringing the list from three to four names.
        QTest::keyClick(name, Qt::Key_Return);
        auto* list = w->findChild<QListWidget*>("listeEleves");
        QCOMPARE(list->count(), 4);
        list->setCurrentRow(0); // Léa
        onModal([answer](QWidget* box) {
            // Erasing is never the question's default: Enter cancels.
            QCOMPARE(static_cast<QMessageBox*>(box)->defaultButton()->text(), QString("Annuler"));
            QCOMPARE(static_cast<QMessageBox*>(box)->escapeButton()->text(), QString("Annuler"));
            for (QAbstractButton* b : static_cast<QMessageBox*>(box)->buttons()) {
                if (b->text() == answer)
                    b->click();
            }
        });
        clickIn(w, "RetirerEleve");
        QCOMPARE(list->count(), 3);
        clickIn(w, "FermerEleves");
    });
    action("Eleves1")->trigger();
    // Léa is gone from the class whichever answer was given; only her answer count differs between
    // the rows.
    QCOMPARE(store.eleves(), QStringList({"Yanis", "Zacharie", QString::fromUtf8("Zoé")}));
    QCOMPARE(store.nombreDeReponses(QString::fromUtf8("Léa")), left);
}

void ResultsWindowTest::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("said");
    // Single-byte accented letters with CRLF line ends stand for a list saved in Windows'
    // encoding; the string is split after the escape because a following "a" would otherwise be
    // read as a further hex digit.
    const QByteArray list = "Pr\xe9nom;Classe\r\nL\xe9" "a;CM1\r\nZo\xe9;CM1\r\n";
    QTest::newRow("import, Windows' encoding") << QStringList{"--importer-eleves", "FILE"} << list << 0
                                                << QString::fromUtf8("2 élève(s) ajouté(s)");
    // Bytes that are not text must make the program fail with status 2.
    QTest::newRow("import, not a list") << QStringList{"--importer-eleves", "FILE"} << QByteArray("\0\1\2", 3) << 2
                                         << QString::fromUtf8("n'est pas une liste d'élèves");
    QTest::newRow("import, no file") << QStringList{"--importer-eleves", "MISSING"} << QByteArray() << 2
                                      << QString("impossible de lire");
    QTest::newRow("export") << QStringList{"--exporter-resultats", "FILE"} << QByteArray() << 0
                            << QString::fromUtf8("0 réponses exportées dans « ");
    // An export path inside folders that do not exist must fail; the empty expected text matches
    // any output.
    QTest::newRow("export, no folder") << QStringList{"--exporter-resultats", "MISSING/dans/rien.csv"} << QByteArray()
                                       << 2 << QString();
}

void ResultsWindowTest::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, file);
    QFETCH(int, status);
    QFETCH(QString, said);
    QTemporaryDir folder;
    const QString path = folder.filePath("liste.csv");
    if (!file.isEmpty()) {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file);
    }
    // FILE becomes the temporary list's path and MISSING a path under the temporary folder that
    // was never created.
    arguments.replaceInStrings("FILE", path).replaceInStrings("MISSING", folder.filePath("absent"));
    QProcess numerilo;
    // The program is looked for one folder above the test binary, and gets thirty seconds to
    // finish.
    numerilo.start(QCoreApplication::applicationDirPath() + "/../Numerilo", arguments);
    QVERIFY(numerilo.waitForFinished(30000));
    QCOMPARE(numerilo.exitCode(), status);
    // Standard output and standard error are joined, so the expected text may come from either.
    const QString output = QString::fromUtf8(numerilo.readAllStandardOutput() + numerilo.readAllStandardError());
    QVERIFY2(output.contains(said), qPrintable(output));
    // After a successful import the two pupils must be in the default results file.
    if (status == 0 && arguments.front() == "--importer-eleves") {
        SqliteResultsStore store;
        QVERIFY(store.open());
        QCOMPARE(store.eleves(), QStringList({QString::fromUtf8("Léa"), QString::fromUtf8("Zoé")}));
    }
    if (status == 0 && arguments.front() == "--exporter-resultats") {
        QFile in(path);
        QVERIFY(in.open(QIODevice::ReadOnly));
        // A successful export begins with the UTF-8 byte order mark and a semicolon-separated
        // header, the layout spreadsheet programs read.
        QVERIFY(in.readAll().startsWith("\xef\xbb\xbf\xc3\x89l\xc3\xa8ve;Date;"));
    }
}

// QTEST_MAIN builds the application and runs every slot; the moc include is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(ResultsWindowTest)
#include "results_window_test.moc"
