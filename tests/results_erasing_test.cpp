// SPDX-License-Identifier: GPL-3.0-or-later
// Erasing from the teacher's results window: a line erases that pupil's
// results in that exercise and kind of numbers only, the whole class only
// from its own button; the question names them in French, "Annuler" is
// what Entrée and Échap give; and erasing that fails says so and leaves the
// tables as the file still is.
#include "results_window_support.h"

#include <QPushButton>

namespace {

const QString kCalculer = QStringLiteral("Calculer");

// Another program holding the file, as while it writes: the window's reads
// and writes wait for it, then give up.
class HeldFile {
public:
    // Opens its own connection named "test-held" and starts an exclusive transaction on the file;
    // held_ is true only if both the open and the BEGIN EXCLUSIVE succeeded, and the lock stays
    // until the destructor rolls it back. Only one HeldFile can live at a time, since every one
    // uses the same connection name.
    explicit HeldFile(const QString& file)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("test-held"));
        db.setDatabaseName(file);
        held_ = db.open() && QSqlQuery(db).exec(QStringLiteral("BEGIN EXCLUSIVE"));
    }
    ~HeldFile()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(QStringLiteral("test-held"));
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("test-held"));
    }
    bool held() const { return held_; }

private:
    bool held_ = false;
};

} // namespace

class ResultsErasingTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void aLineErasesItselfOnly();
    void namedInFrench_data();
    void namedInFrench();
    void keysCancel_data();
    void keysCancel();
    void wholeClassFromItsOwnButton();
    void failureSaysSo_data();
    void failureSaysSo();

private:
    // init() recreates the folder and the store before each test, so every test starts from an
    // empty results file.
    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<SqliteResultsStore> store_;
};

void ResultsErasingTest::init()
{
    // The old store is dropped before the old folder, whose destruction deletes the directory that
    // still holds its file.
    store_.reset();
    folder_ = std::make_unique<QTemporaryDir>();
    store_ = std::make_unique<SqliteResultsStore>(folder_->filePath("resultats.sqlite"));
    QVERIFY(store_->open());
}

// "Ambre / Calculer / entiers" erases her whole numbers in Calculer: not
// her decimal ones, her other exercises, nor anyone else's.
void ResultsErasingTest::aLineErasesItselfOnly()
{
    // Ambre gets 2 answers in "999" (whole numbers), 1 in "999,999" (decimals) and 1 in each of
    // two other exercises, and Zoé gets 1: five summary lines and 5 of Ambre's and Zoé's answers
    // in all.
    keepSeries(*store_, "Ambre", kCalculer, "999", justes(1, 2));
    keepSeries(*store_, "Ambre", kCalculer, "999,999", {true});
    keepSeries(*store_, "Ambre", QString::fromUtf8("Écrire en chiffres"), "999", {true});
    keepSeries(*store_, "Ambre", "Chiffre des, nombre de", "999", {true});
    keepSeries(*store_, QString::fromUtf8("Zoé"), kCalculer, "999", {true});
    FormResultats window(*store_, 1.0, nullptr);
    window.show();
    QTableWidget* summary = table(&window, "tableauResumes");
    // Before any line is chosen, the line's erase button is disabled.
    QVERIFY(!window.findChild<QPushButton*>("Effacer")->isEnabled());
    clickLine(summary, lineOf(summary, {"Ambre", kCalculer, "entiers"}));
    QString asked;
    // The handler is registered before the click that opens the question; it records the
    // question's text, then answers "Effacer".
    onModal<QMessageBox>([&asked](QMessageBox* box) {
        asked = box->text();
        answer(box, "Effacer");
    });
    window.findChild<QPushButton*>("Effacer")->click();
    QCOMPARE(asked, french("Effacer les résultats d'Ambre en « Calculer », nombres entiers : 2 réponses ? "
                           "Ils ne pourront pas être retrouvés."));
    // Five lines less the one erased leave 4; Ambre keeps 4 − 1... her 2 whole-number answers go,
    // so 5 − 2 = 3 remain for her below.
    QCOMPARE(summary->rowCount(), 4);
    QCOMPARE(lineOf(summary, {"Ambre", kCalculer, "entiers"}), -1);
    QVERIFY(lineOf(summary, {"Ambre", kCalculer, QString::fromUtf8("décimaux")}) >= 0);
    QCOMPARE(store_->nombreDeReponses("Ambre"), 3);
    // Her decimal series in Calculer keeps its single answer.
    QCOMPARE(store_->nombreDeReponses("Ambre", kCalculer, true), 1);
    QCOMPARE(store_->nombreDeReponses(QString::fromUtf8("Zoé")), 1);
}

void ResultsErasingTest::namedInFrench_data()
{
    QTest::addColumn<QString>("eleve");
    QTest::addColumn<QString>("named");
    QTest::newRow("a vowel") << "Ambre" << "d'Ambre";
    QTest::newRow("an accented vowel") << QString::fromUtf8("Émile") << QString::fromUtf8("d'Émile");
    QTest::newRow("a consonant") << QString::fromUtf8("Zoé") << QString::fromUtf8("de Zoé");
    QTest::newRow("a mute h") << "Hugo" << "d'Hugo";
    QTest::newRow("y before a consonant") << "Yves" << "d'Yves";
    QTest::newRow("y before a vowel") << "Yanis" << "de Yanis";
    // An empty pupil name is named as series without a name rather than with "de" or "d'".
    QTest::newRow("no name") << "" << QString::fromUtf8("des séries sans nom");
}

void ResultsErasingTest::namedInFrench()
{
    QFETCH(QString, eleve);
    QFETCH(QString, named);
    keepSeries(*store_, eleve, kCalculer, "999", {true});
    FormResultats window(*store_, 1.0, nullptr);
    window.show();
    clickLine(table(&window, "tableauResumes"), 0);
    QString asked;
    // This handler only reads the question and chooses no answer; the count staying at 1 shows
    // nothing was erased.
    onModal<QMessageBox>([&asked](QMessageBox* box) { asked = box->text(); });
    window.findChild<QPushButton*>("Effacer")->click();
    QVERIFY2(asked.startsWith(QString::fromUtf8("Effacer les résultats ") + named + QString::fromUtf8(" en « ")),
             qPrintable(asked));
    QCOMPARE(store_->nombreDeReponses(eleve), 1);
}

void ResultsErasingTest::keysCancel_data()
{
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<int>("key");
    QTest::newRow("a line, Entrée") << QByteArray("Effacer") << int(Qt::Key_Return);
    QTest::newRow("a line, Échap") << QByteArray("Effacer") << int(Qt::Key_Escape);
    QTest::newRow("the class, Entrée") << QByteArray("EffacerTout") << int(Qt::Key_Return);
    QTest::newRow("the class, Échap") << QByteArray("EffacerTout") << int(Qt::Key_Escape);
}

// A key pressed at once, by habit, erases nothing.
void ResultsErasingTest::keysCancel()
{
    QFETCH(QByteArray, button);
    QFETCH(int, key);
    keepSeries(*store_, "Ambre", kCalculer, "999", {true});
    FormResultats window(*store_, 1.0, nullptr);
    window.show();
    clickLine(table(&window, "tableauResumes"), 0);
    QString chosen;
    onModal<QMessageBox>([&chosen, key](QMessageBox* box) {
        // The default button's text is read before any key, since it is what Entrée picks.
        chosen = box->defaultButton()->text();
        // The key goes to the focused widget, so the box must be the active window first, or the
        // key would reach the results window instead.
        box->activateWindow();
        QVERIFY(QTest::qWaitFor([box] { return QApplication::activeWindow() == box; }));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    });
    window.findChild<QPushButton*>(button.constData())->click();
    // An empty name counts the answers of the whole class.
    QCOMPARE(store_->nombreDeReponses(QString()), 1);
    QCOMPARE(table(&window, "tableauResumes")->rowCount(), 1);
    QCOMPARE(chosen, QString("Annuler"));
}

void ResultsErasingTest::wholeClassFromItsOwnButton()
{
    keepSeries(*store_, "Ambre", kCalculer, "999", justes(1, 2));
    keepSeries(*store_, QString::fromUtf8("Zoé"), kCalculer, "999,999", {true});
    FormResultats window(*store_, 1.0, nullptr);
    window.show();
    auto* all = window.findChild<QPushButton*>("EffacerTout");
    // The '&' that marks the keyboard shortcut is removed before comparing the label.
    QCOMPARE(all->text().remove('&'), QString::fromUtf8("Effacer les résultats de toute la classe…"));
    QString asked;
    onModal<QMessageBox>([&asked](QMessageBox* box) {
        asked = box->text();
        answer(box, "Effacer");
    });
    all->click();
    // 3 answers: Ambre's 2 and Zoé's 1.
    QCOMPARE(asked, french("Effacer les résultats de toute la classe : 3 réponses ? Ils ne pourront pas être retrouvés."));
    QCOMPARE(table(&window, "tableauResumes")->rowCount(), 0);
    QCOMPARE(store_->nombreDeReponses(QString()), 0);
    // With nothing left to erase, the class button is disabled.
    QVERIFY(!all->isEnabled());
}

void ResultsErasingTest::failureSaysSo_data()
{
    QTest::addColumn<bool>("asked");
    // false: the file is held before the click, so the count fails and no question is shown; true:
    // the question is shown with its count, and the file is held only before the answer, so the
    // erasing itself fails.
    QTest::newRow("held before counting") << false;
    QTest::newRow("held before erasing") << true;
}

// No "-1 réponses", no blank table: the teacher is told that nothing was
// erased, and reads what the file still holds.
void ResultsErasingTest::failureSaysSo()
{
    QFETCH(bool, asked);
    keepSeries(*store_, "Ambre", kCalculer, "999", justes(1, 2));
    keepSeries(*store_, QString::fromUtf8("Zoé"), kCalculer, "999", {true});
    FormResultats window(*store_, 1.0, nullptr);
    window.show();
    QTableWidget* summary = table(&window, "tableauResumes");
    clickLine(summary, lineOf(summary, {"Ambre"}));
    // Columns 0 and 5 of every line are kept to check that a failure leaves the table showing what
    // the file still holds.
    const QStringList before = columnTexts(summary, 0) + columnTexts(summary, 5);
    std::unique_ptr<HeldFile> held;
    QString question, said;
    const auto warned = [&said](QMessageBox* box) { said = box->text(); };
    if (asked) {
        onModal<QMessageBox>([&](QMessageBox* box) {
            question = box->text();
            // The lock is taken inside the question's handler, after the count has been read, so
            // only the erasing meets it.
            held = std::make_unique<HeldFile>(store_->path());
            QVERIFY(held->held());
            // The warning that follows the answer is caught by a second handler registered before
            // answering.
            onModal<QMessageBox>(warned, box);
            answer(box, "Effacer");
        });
    } else {
        held = std::make_unique<HeldFile>(store_->path());
        QVERIFY(held->held());
        onModal<QMessageBox>(warned);
    }
    window.findChild<QPushButton*>("Effacer")->click();
    // The question holds "2 réponses" only when the count succeeded, that is, in the "asked" case.
    QCOMPARE(question.contains(QString::fromUtf8("2 réponses")), asked);
    QVERIFY2(said.startsWith(french("Rien n'a été effacé : fichier des résultats occupé")), qPrintable(said));
    QCOMPARE(columnTexts(summary, 0) + columnTexts(summary, 5), before);
    // The lock is released before a new store reads the file: Ambre's 2 answers and Zoé's 1 give
    // 3, showing nothing was erased.
    held.reset();
    SqliteResultsStore again(store_->path());
    QCOMPARE(again.nombreDeReponses(QString()), 3);
}

QTEST_MAIN(ResultsErasingTest)
#include "results_erasing_test.moc"
