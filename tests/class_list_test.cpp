// SPDX-License-Identifier: GPL-3.0-or-later
// The class list window on real files: a school's table read by its
// "Prénom" column in either encoding, shown before it is added and taken
// back in one step; files that are no class list refused with why; a
// rename or removal the results file refuses said where the teacher looks;
// and the command line's import by the same rules.
#include "modal.h"
#include "window_fixture.h"

#include "sqlite_results_store.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

// Two MARTIN siblings, two pupils named Léa, a line given twice.
const char* const kTable = "Nom;Prénom;Date de naissance\r\nMARTIN;Léa;01/02/2017\r\nMARTIN;Hugo;01/02/2017\r\n"
                           "DUPONT;Léa;03/04/2017\r\nMARTIN;Hugo;01/02/2017\r\nBERNARD;Zoé;05/06/2017\r\n";

// Gives the table's bytes in the named encoding. The table's accented letters are in the range
// where Latin-1 and Windows-1252 agree, so toLatin1 yields the Windows-1252 bytes; any other
// encoding name falls back to UTF-8.
QByteArray encoded(const char* text, const QByteArray& encoding)
{
    const QString utf8 = QString::fromUtf8(text);
    return encoding == "Windows-1252" ? utf8.toLatin1() : utf8.toUtf8();
}

// Returns the list's texts in display order, from top to bottom; an empty list gives an empty
// QStringList.
QStringList texts(const QListWidget* list)
{
    QStringList shown;
    for (int i = 0; i < list->count(); ++i)
        shown << list->item(i)->text();
    return shown;
}

} // namespace

class ClassListTest : public WindowFixture {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void importShowsThenAdds_data();
    void importShowsThenAdds();
    void importRefused_data();
    void importRefused();
    void undoRefusedOnceThereAreResults();
    void samePupilAsked_data();
    void samePupilAsked();
    void sansNomIsNoPupil();
    void commandLineTellsOfTheSameFirstName();
    void failuresAreSaid();
    void commandLine_data();
    void commandLine();

private:
    // Picks `file` in the file dialog as a person does: its name typed,
    // then Entrée; `then` is run on the window that opens next.
    static void pick(QWidget* dialog, const QString& file, std::function<void(QWidget*)> then)
    {
        // Fails the test at once if the window is not Qt's file dialog, so nothing is typed into
        // the wrong window.
        QVERIFY(qobject_cast<QFileDialog*>(dialog));
        QVERIFY(activated(dialog));
        QTest::keyClicks(QApplication::focusWidget(), file);
        // The handler is set up before Entrée is sent, because the key press is what opens the
        // next window.
        onModal(std::move(then));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    // Writes `bytes` under `name` in the temporary folder, replacing any earlier file of that
    // name, and returns the full path. It returns an empty string if the file cannot be opened or
    // is written short, which callers check with QVERIFY.
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = folder.filePath(name);
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            return {};
        return path;
    }
    // The folder lives as long as the test object, so every test function writes into the same
    // place.
    QTemporaryDir folder;
};

void ClassListTest::initTestCase()
{
    WindowFixture::initTestCase();
    // Qt's own file dialog, which a test can type in; Windows' cannot be.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

void ClassListTest::init()
{
    // The results file is removed before the fixture starts, so each test begins with no class and
    // no series.
    QFile::remove(ResultsStore::defaultPath());
    WindowFixture::init();
    menu();
}

void ClassListTest::importShowsThenAdds_data()
{
    QTest::addColumn<QByteArray>("encoding");
    QTest::newRow("UTF-8") << QByteArray("UTF-8");
    QTest::newRow("Windows-1252") << QByteArray("Windows-1252");
}

// The handlers are nested: the outer one drives the class list window, the inner one the file
// dialog, and pick's callback the confirmation. Each is set up before the click that opens its
// window.
void ClassListTest::importShowsThenAdds()
{
    QFETCH(QByteArray, encoding);
    const QString file = write("classe.csv", encoded(kTable, encoding));
    QVERIFY(!file.isEmpty());
    SqliteResultsStore store;
    QVERIFY(store.open());
    // Zoé is in the class beforehand, so the summary names her as already present and only three
    // pupils are proposed.
    QVERIFY(store.ajouterEleve(QString::fromUtf8("Zoé")));
    QString summary;
    QStringList proposed, afterCancel, afterImport, afterUndo;
    bool undoable = false, undoneGreyed = false;
    onModal([&](QWidget* w) {
        auto* list = w->findChild<QListWidget*>("listeEleves");
        // Shown, then cancelled: nothing added.
        onModal([&](QWidget* fd) {
            pick(fd, file, [](QWidget* c) {
                QCOMPARE(c->objectName(), QString("ConfirmationImport"));
                clickIn(c, "AnnulerImport");
            });
        });
        clickIn(w, "ImporterEleves");
        afterCancel = texts(list);
        // Shown, then added.
        onModal([&](QWidget* fd) {
            pick(fd, file, [&](QWidget* c) {
                summary = c->findChild<QLabel*>("resumeImport")->text();
                proposed = texts(c->findChild<QListWidget*>("nomsImportes"));
                clickIn(c, "ConfirmerImport");
            });
        });
        clickIn(w, "ImporterEleves");
        afterImport = texts(list);
        undoable = w->findChild<QPushButton*>("AnnulerImportation")->isEnabled();
        clickIn(w, "AnnulerImportation");
        afterUndo = texts(list);
        undoneGreyed = !w->findChild<QPushButton*>("AnnulerImportation")->isEnabled();
        clickIn(w, "FermerEleves");
    });
    action("Eleves1")->trigger();
    // The cancelled import leaves the class as it was, with only Zoé.
    QCOMPARE(afterCancel, QStringList{QString::fromUtf8("Zoé")});
    // Proposed names keep the file's order, with the repeated Hugo given once.
    QCOMPARE(proposed, QStringList({QString::fromUtf8("Léa M."), "Hugo", QString::fromUtf8("Léa D.")}));
    for (const char* said : {"« classe.csv » : 3 élèves à ajouter, de la colonne « Prénom ».",
                             "Déjà dans la classe : Zoé.", "Hugo, lignes 3 et 5", "Ajouter ces élèves à la classe ?"})
        QVERIFY2(summary.contains(french(QString::fromUtf8(said))), qPrintable(summary));
    // After the import, the list is shown in alphabetical order.
    QCOMPARE(afterImport, QStringList({"Hugo", QString::fromUtf8("Léa D."), QString::fromUtf8("Léa M."),
                                       QString::fromUtf8("Zoé")}));
    QVERIFY(undoable);
    // Taking the import back removes only the names it added; Zoé, added earlier, stays.
    QCOMPARE(afterUndo, QStringList{QString::fromUtf8("Zoé")});
    QVERIFY(undoneGreyed);
    QCOMPARE(store.eleves(), QStringList{QString::fromUtf8("Zoé")});
}

void ClassListTest::importRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a letter") << QByteArray("Chers parents,\n\nLa sortie au mus\xe9" "e aura lieu le 12 mai.\nMerci.\n")
                              << QString::fromUtf8("une phrase plutôt qu'un nom, ligne 3");
    QByteArray table = "Date;Exercice;Score\n";
    for (int i = 0; i < 3000; ++i)
        table += "2026-12-15 09:" + QByteArray::number(i) + ";Calculer;7/10\n";
    // 3000 one-column rows, far above the limit of 60 names given in the reason.
    QTest::newRow("a table") << table << QString::fromUtf8("plus de 60 noms, plus qu'une classe n'en compte");
    // The explicit length keeps the bytes after the embedded zeros, which the constructor would
    // stop at without it.
    QTest::newRow("a picture") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)
                               << QString::fromUtf8("pas un fichier texte");
    const char ods[] = "PK\x03\x04\x14\0\0\b\0\0mimetypeapplication/vnd.oasis.opendocument.spreadsheetPK";
    // sizeof counts the terminating zero, so one is taken off; passing the size keeps the zeros
    // inside the literal.
    QTest::newRow("a spreadsheet") << QByteArray(ods, sizeof ods - 1)
                                   << QString::fromUtf8("un classeur de tableur, pas un texte. Enregistrez la liste au "
                                                        "format CSV, puis importez ce fichier");
}

void ClassListTest::importRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    const QString file = write("liste.txt", bytes);
    QVERIFY(!file.isEmpty());
    bool confirmationAsked = false;
    // If the file is refused, the file dialog closes with no window after it, so the callback is
    // only there to notice a confirmation that must not come.
    onModal([&](QWidget* w) {
        onModal([&](QWidget* fd) {
            // A confirmation would be the next window: it must not come.
            pick(fd, file, [&](QWidget* c) { confirmationAsked = c && c->objectName() == "ConfirmationImport"; });
        });
        clickIn(w, "ImporterEleves");
        // The refused file adds nobody: the list is still empty while the window is open.
        QCOMPARE(w->findChild<QListWidget*>("listeEleves")->count(), 0);
        clickIn(w, "FermerEleves");
    });
    action("Eleves1")->trigger();
    QVERIFY(!confirmationAsked);
    // The refusal is the only message, and it gives the path with the platform's separators.
    QCOMPARE(popups.size(), std::size_t(1));
    QCOMPARE(popups[0].text, french(QString::fromUtf8("« %1 » n'est pas une liste d'élèves : %2.")
                                        .arg(QDir::toNativeSeparators(file), reason)));
    SqliteResultsStore store;
    QVERIFY(store.open());
    QVERIFY(store.eleves().isEmpty());
}

// Once an imported pupil has practised, the import is no longer taken back.
void ClassListTest::undoRefusedOnceThereAreResults()
{
    const QString file = write("classe.csv", encoded(kTable, "UTF-8"));
    SqliteResultsStore store;
    QStringList afterUndo;
    onModal([&](QWidget* w) {
        onModal([&](QWidget* fd) { pick(fd, file, [](QWidget* c) { clickIn(c, "ConfirmerImport"); }); });
        clickIn(w, "ImporterEleves");
        // The series is started while the class list window is open, between the import and the
        // click that tries to take it back.
        QVERIFY(store.commencerSerie("Hugo", "Calculer", "999") > 0);
        clickIn(w, "AnnulerImportation");
        afterUndo = texts(w->findChild<QListWidget*>("listeEleves"));
        clickIn(w, "FermerEleves");
    });
    action("Eleves1")->trigger();
    // All four imported pupils stay, and the shown list matches what the store holds.
    QCOMPARE(afterUndo.size(), 4);
    QCOMPARE(store.eleves(), afterUndo);
    QCOMPARE(popups.size(), std::size_t(1));
    QCOMPARE(popups[0].text, french(QString::fromUtf8("L'importation n'est pas annulée : Hugo a déjà des résultats.")));
}

// Léa since September, then a list with Léa MARTIN and Léa DUBOIS: which
// of them she is is asked, before anything is added; she takes that name
// with her results, the other is added, and the import is taken back whole.
void ClassListTest::samePupilAsked_data()
{
    // `chosen` is the index in the combo box: 0 is "Léa M.", 1 is "Léa D.", 2 is "another child".
    // In the first two rows Léa is renamed, so three names remain. In the third she keeps her name
    // and both list names are added, giving four.
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QStringList>("classe");
    QTest::addColumn<QString>("herName");
    QTest::newRow("Léa M.") << 0 << QStringList{QString::fromUtf8("Léa D."), QString::fromUtf8("Léa M."), "Zoé"}
                            << QString::fromUtf8("Léa M.");
    QTest::newRow("Léa D.") << 1 << QStringList{QString::fromUtf8("Léa D."), QString::fromUtf8("Léa M."), "Zoé"}
                            << QString::fromUtf8("Léa D.");
    QTest::newRow("another child") << 2
                                   << QStringList{QString::fromUtf8("Léa"), QString::fromUtf8("Léa D."),
                                                  QString::fromUtf8("Léa M."), "Zoé"}
                                   << QString::fromUtf8("Léa");
}

void ClassListTest::samePupilAsked()
{
    QFETCH(int, chosen);
    QFETCH(QStringList, classe);
    QFETCH(QString, herName);
    // The string is split after each "\xa9" so the next "a" is not read as another hex digit of
    // the same escape.
    const QString file = write("janvier.csv", "Nom;Pr\xc3\xa9nom\r\nMARTIN;L\xc3\xa9" "a\r\nDUBOIS;L\xc3\xa9" "a\r\n"
                                              "BERNARD;Zo\xc3\xa9\r\n");
    SqliteResultsStore store;
    QVERIFY(store.open());
    QVERIFY(store.ajouterEleve(QString::fromUtf8("Léa")));
    // Léa's series is what must follow her to the name the teacher chooses.
    QVERIFY(store.commencerSerie(QString::fromUtf8("Léa"), "Calculer", "999") > 0);
    QStringList choices, afterImport, afterUndo;
    QString question;
    bool greyedBeforeAnswer = false, focusedFirst = false;
    qsizetype herSeries = 0;
    onModal([&](QWidget* w) {
        onModal([&](QWidget* fd) {
            pick(fd, file, [&](QWidget* c) {
                auto* combo = c->findChild<QComboBox*>("memeEleve");
                QVERIFY(combo);
                for (int i = 0; i < combo->count(); ++i)
                    choices << combo->itemText(i);
                auto* form = c->findChild<QFormLayout*>();
                QVERIFY(form);
                question = qobject_cast<QLabel*>(form->labelForField(combo))->text();
                // Confirming is greyed until the question is answered, so the import cannot go
                // ahead with no choice made.
                greyedBeforeAnswer = !c->findChild<QPushButton*>("ConfirmerImport")->isEnabled();
                focusedFirst = c->focusWidget() == combo;
                // As the teacher answers: the arrow key down to the name.
                for (int i = 0; i <= chosen; ++i)
                    QTest::keyClick(combo, Qt::Key_Down);
                clickIn(c, "ConfirmerImport");
            });
        });
        clickIn(w, "ImporterEleves");
        afterImport = texts(w->findChild<QListWidget*>("listeEleves"));
        // Counted before the undo: the series must already be under the name she was given.
        herSeries = store.series(herName).size();
        clickIn(w, "AnnulerImportation");
        afterUndo = texts(w->findChild<QListWidget*>("listeEleves"));
        clickIn(w, "FermerEleves");
    });
    action("Eleves1")->trigger();
    QCOMPARE(choices, QStringList({QString::fromUtf8("Léa M."), QString::fromUtf8("Léa D."),
                                   QString::fromUtf8("Aucun de ces noms : un autre enfant")}));
    QCOMPARE(question, french(QString::fromUtf8("« Léa », déjà dans la classe, est dans la liste :")));
    QVERIFY(greyedBeforeAnswer);
    QVERIFY(focusedFirst);
    QCOMPARE(afterImport, classe);
    QCOMPARE(popups.size(), std::size_t(0));
    // The undo is whole: the renamed pupil is "Léa" again, the added name is gone, and her one
    // series is back under "Léa".
    QCOMPARE(afterUndo, QStringList{QString::fromUtf8("Léa")});
    QCOMPARE(herSeries, 1);
    QCOMPARE(store.series(QString::fromUtf8("Léa")).size(), 1);
}

// "Sans nom" gathers the series made without choosing a pupil: no pupil
// takes it, typed, as a rename or from a list.
void ClassListTest::sansNomIsNoPupil()
{
    // The file's "Sans nom" row must be left out of the proposal, while Zoé is kept.
    const QString file = write("export.csv", "\xc3\x89l\xc3\xa8ve;Exercice\r\nSans nom;Calculer\r\nZo\xc3\xa9;Calculer\r\n");
    QStringList proposed, afterAll;
    onModal([&](QWidget* w) {
        auto* name = w->findChild<QLineEdit*>("nomEleve");
        // Typed and sent with Entrée, "Sans nom" is refused; that gives the first message.
        QTest::keyClicks(name, "Sans nom");
        QTest::keyClick(name, Qt::Key_Return);
        onModal([&](QWidget* fd) {
            pick(fd, file, [&](QWidget* c) {
                proposed = texts(c->findChild<QListWidget*>("nomsImportes"));
                clickIn(c, "ConfirmerImport");
            });
        });
        clickIn(w, "ImporterEleves");
        auto* list = w->findChild<QListWidget*>("listeEleves");
        list->setCurrentRow(0);
        name->selectAll();
        // The rename compares without case, so "SANS NOM" is refused too; that gives the second
        // message.
        QTest::keyClicks(name, "SANS NOM");
        clickIn(w, "RenommerEleve");
        afterAll = texts(list);
        clickIn(w, "FermerEleves");
    });
    action("Eleves1")->trigger();
    QCOMPARE(proposed, QStringList{QString::fromUtf8("Zoé")});
    QCOMPARE(afterAll, QStringList{QString::fromUtf8("Zoé")});
    QCOMPARE(popups.size(), std::size_t(2));
    const QString why = QString::fromUtf8("n'est pas un nom d'élève : c'est celui des séries faites sans choisir d'élève.");
    QCOMPARE(popups[0].text, french(QString::fromUtf8("Impossible d'ajouter « Sans nom » : « Sans nom » ") + why));
    QCOMPARE(popups[1].text, french(QString::fromUtf8("Impossible de renommer « Zoé » : « SANS NOM » ") + why));
}

// The command line cannot ask which of the list's names Léa is: it adds
// them and says what to do.
void ClassListTest::commandLineTellsOfTheSameFirstName()
{
    {
        // The store is scoped so it no longer exists when Numerilo runs in its own process.
        SqliteResultsStore store;
        QVERIFY(store.ajouterEleve(QString::fromUtf8("Léa")));
    }
    const QString file = write("janvier.csv", "Nom;Pr\xc3\xa9nom\r\nMARTIN;L\xc3\xa9" "a\r\nDUBOIS;L\xc3\xa9" "a\r\n");
    QProcess numerilo;
    // The program is expected one folder above the test binary.
    numerilo.start(QCoreApplication::applicationDirPath() + "/../Numerilo", {"--importer-eleves", file});
    QVERIFY(numerilo.waitForFinished(30000));
    // Having the same first name is no failure: the import still exits with 0 and only warns on
    // the error stream.
    QCOMPARE(numerilo.exitCode(), 0);
    // Carriage returns are removed, so one comparison fits both CR LF and LF line ends.
    const QString said = QString::fromUtf8(numerilo.readAllStandardError()).remove(QLatin1Char('\r'));
    QCOMPARE(said, "Numerilo : " + french(QString::fromUtf8("« Léa », déjà dans la classe, est peut-être « Léa M. » ou "
                                            "« Léa D. » : si c'est elle, retirez ce nom ajouté et renommez-la ainsi "
                                            "dans « Élèves de la classe… ».\n")));
}

// Another program holds the results file past the wait: the rename says
// so, and the list still shows the class as it is.
void ClassListTest::failuresAreSaid()
{
    {
        SqliteResultsStore store;
        QVERIFY(store.open());
        QVERIFY(store.ajouterEleve(QString::fromUtf8("Léa")));
    }
    QString shownAfterRename, fieldAfterRename;
    int listAfterRemove = 0;
    onModal([&](QWidget* w) {
        // A second connection takes an exclusive lock, which keeps the window's rename and removal
        // from writing.
        QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "autreProgramme");
        other.setDatabaseName(ResultsStore::defaultPath());
        QVERIFY(other.open());
        QVERIFY(QSqlQuery(other).exec("BEGIN EXCLUSIVE"));
        auto* list = w->findChild<QListWidget*>("listeEleves");
        auto* name = w->findChild<QLineEdit*>("nomEleve");
        list->setCurrentRow(0);
        name->selectAll();
        QTest::keyClicks(name, "Zoe");
        clickIn(w, "RenommerEleve");
        // After the failed rename, both the list and the field show "Léa" again, not the typed
        // "Zoe".
        shownAfterRename = list->item(0)->text();
        fieldAfterRename = name->text();
        // The file is given up after a failure: counting her answers fails
        // at once, and says so instead of asking.
        clickIn(w, "RetirerEleve");
        listAfterRemove = list->count();
        // The lock is released before the window closes, so closing it is not held up by the lock.
        QVERIFY(QSqlQuery(other).exec("ROLLBACK"));
        other.close();
        clickIn(w, "FermerEleves");
    });
    action("Eleves1")->trigger();
    // The connection is removed only here, once `other`, local to the handler, no longer exists,
    // so no open handle to it remains.
    QSqlDatabase::removeDatabase("autreProgramme");
    QCOMPARE(shownAfterRename, QString::fromUtf8("Léa"));
    QCOMPARE(fieldAfterRename, QString::fromUtf8("Léa"));
    QCOMPARE(listAfterRemove, 1);
    QCOMPARE(popups.size(), std::size_t(2));
    const QString busy = QString::fromUtf8("fichier des résultats occupé par un autre programme");
    QVERIFY2(popups[0].text.startsWith(french(QString::fromUtf8("Impossible de renommer « Léa » : ") + busy)),
             qPrintable(popups[0].text));
    QVERIFY2(popups[1].text.startsWith(french(QString::fromUtf8("Impossible de retirer « Léa » : ") + busy)),
             qPrintable(popups[1].text));
    // The message about removal says nothing about answers, which shows that no answer count was
    // asked of the file.
    QVERIFY(!popups[1].text.contains(QString::fromUtf8("réponses")));
    SqliteResultsStore store;
    QVERIFY(store.open());
    QCOMPARE(store.eleves(), QStringList{QString::fromUtf8("Léa")});
}

// Exit codes by row: 0 when the pupils are added, 2 for a file that is unreadable or is no class
// list, and 1 when the results file is held. `kept` is what the store holds afterwards, sorted; it
// is empty for every failure.
void ClassListTest::commandLine_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("said");
    QTest::addColumn<QStringList>("kept");
    // The output lists the added names in the file's order, one per indented line.
    const QStringList table{QString::fromUtf8("4 élève(s) ajouté(s) ; la classe en compte 4."),
                            QString::fromUtf8("\n  Léa M.\n  Hugo\n  Léa D.\n  Zoé\n"),
                            QString::fromUtf8("donné plusieurs fois, ajouté une fois : Hugo, lignes 3 et 5")};
    const QStringList pupils{"Hugo", QString::fromUtf8("Léa D."), QString::fromUtf8("Léa M."), QString::fromUtf8("Zoé")};
    QTest::newRow("UTF-8") << encoded(kTable, "UTF-8") << false << 0 << table << pupils;
    QTest::newRow("Windows-1252") << encoded(kTable, "Windows-1252") << false << 0 << table << pupils;
    QTest::newRow("a letter") << QByteArray("Chers parents,\nLa sortie aura lieu le 12 mai.\n") << false << 2
                              << QStringList{QString::fromUtf8("une phrase plutôt qu'un nom, ligne 2")} << QStringList();
    QTest::newRow("no file") << QByteArray() << false << 2
                             << QStringList{QString::fromUtf8("impossible de lire"),
                                            QString::fromUtf8(" : fichier introuvable")}
                             << QStringList();
    QTest::newRow("the results held") << encoded(kTable, "UTF-8") << true << 1
                                      << QStringList{QString::fromUtf8("aucun élève ajouté : fichier des résultats occupé")}
                                      << QStringList();
}

void ClassListTest::commandLine()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, locked);
    QFETCH(int, status);
    QFETCH(QStringList, said);
    QFETCH(QStringList, kept);
    // For the "no file" row, nothing is written, so the path points at a file that does not exist.
    const QString path = file.isEmpty() ? folder.filePath("absente.csv") : write("liste.csv", file);
    QSqlDatabase other;
    if (locked) {
        // The store is opened first so the results file exists before the other connection locks
        // it.
        SqliteResultsStore made;
        QVERIFY(made.open());
        other = QSqlDatabase::addDatabase("QSQLITE", "autreProgramme");
        other.setDatabaseName(ResultsStore::defaultPath());
        QVERIFY(other.open());
        QVERIFY(QSqlQuery(other).exec("BEGIN EXCLUSIVE"));
    }
    QProcess numerilo;
    numerilo.start(QCoreApplication::applicationDirPath() + "/../Numerilo", {"--importer-eleves", path});
    QVERIFY(numerilo.waitForFinished(30000));
    if (locked) {
        QVERIFY(QSqlQuery(other).exec("ROLLBACK"));
        other.close();
        // `other` is reset to an empty handle before removeDatabase, so no copy of the connection
        // is still in use.
        other = QSqlDatabase();
        QSqlDatabase::removeDatabase("autreProgramme");
    }
    // Windows writes a text stream's line ends as CR LF.
    const QString output =
        QString::fromUtf8(numerilo.readAllStandardOutput() + numerilo.readAllStandardError()).remove(QLatin1Char('\r'));
    QCOMPARE(numerilo.exitCode(), status);
    for (const QString& text : said)
        QVERIFY2(output.contains(french(text)), qPrintable(output));
    SqliteResultsStore store;
    QVERIFY(store.open());
    // Each row ends by checking the class itself. A held file or a refused list leaves it empty,
    // since the file was removed in init.
    QCOMPARE(store.eleves(), kept);
}

QTEST_MAIN(ClassListTest)
#include "class_list_test.moc"
