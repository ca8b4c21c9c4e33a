// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's results window as it is read: its columns sorted by value
// by a click on their heading, the best score of finished series, a line's
// series, whole and decimal numbers apart, every heading explained, a
// series' questions whole at the default size, the export said and opened
// in Documents, and the seconds written alike in the window and the export.
#include "results_window_support.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

namespace {

// Exercise name shared by most series below, so that lines differ only by pupil, range or
// whole/decimal kind.
const QString kCalculer = QStringLiteral("Calculer");

} // namespace

// QTest runs each private slot as a test function, with init before each, and each `_data` slot
// feeds rows to the slot of the same name.
class ResultsReadingTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void sortsByValue_data();
    void sortsByValue();
    void bestOfFinishedSeries();
    void seriesOfTheChosenLine();
    void headingsExplained();
    void questionsShownWhole();
    void exportSaysWhatItDid_data();
    void exportSaysWhatItDid();
    void secondsWrittenAlike();
    void fileShownWithTheSystemsSeparators();

private:
    // Declared before store_ so that on destruction the database is closed before its folder is
    // removed.
    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<SqliteResultsStore> store_;
};

void ResultsReadingTest::init()
{
    // Qt's own file dialog, which a test can fill in; Windows' cannot be.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    // The old store is dropped before folder_ is replaced, because destroying a QTemporaryDir
    // deletes its folder while the database file would still be open.
    store_.reset();
    folder_ = std::make_unique<QTemporaryDir>();
    store_ = std::make_unique<SqliteResultsStore>(folder_->filePath("resultats.sqlite"));
    // A failure here fails the test function about to run, not only init.
    QVERIFY(store_->open());
}

// Each row gives a table's object name, a column and that column's texts in ascending order.
void ResultsReadingTest::sortsByValue_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("ascending");
    // Series counts per pupil: 1, 2, 3 and 10 (nine one-answer series plus one), so "10" must come
    // after "3", not after "1".
    QTest::newRow("series") << QByteArray("tableauResumes") << 3 << QStringList{"1", "2", "3", "10"};
    QTest::newRow("last date") << QByteArray("tableauResumes") << 4
                               << QStringList{"30/11/2026 09:00", "28/12/2026 09:00", "05/01/2027 09:00",
                                              "01/02/2027 09:00"};
    // Ordered by ratio: 3/10 is 0.3, 2/3 about 0.67, 7/10 is 0.7, 10/10 is 1; the stopped series
    // sorts by its score alone.
    QTest::newRow("last score") << QByteArray("tableauResumes") << 5
                                << QStringList{"3/10", QString::fromUtf8("2/3, arrêtée"), "7/10", "10/10"};
    // The three series of the line chosen in sortsByValue: one right answer, one wrong, and the
    // 2/3 series.
    QTest::newRow("a series' score") << QByteArray("tableauSeries") << 2 << QStringList{"0/1", "2/3", "1/1"};
    // Answers are stored out of order, 1 000 then 999 then 10 000, so only a numeric sort gives
    // this order.
    QTest::newRow("answer given") << QByteArray("tableauReponses") << 1
                                  << QStringList{french("999"), french("1 000"), french("10 000")};
    // 0.15 is stored but shows as "0,2" after rounding to one decimal.
    QTest::newRow("seconds") << QByteArray("tableauReponses") << 4 << QStringList{"0,2", "2,1", "13,9"};
}

// Each column sorted by a click on its heading, and back by another, as
// text would not: "10/10" before "3/10", "13,9" before "2,1", 2027 before
// 2026, "10" before "2".
void ResultsReadingTest::sortsByValue()
{
    QFETCH(QByteArray, name);
    QFETCH(int, column);
    QFETCH(QStringList, ascending);
    // Ids are kept so the dates below can give each line its latest series.
    const qint64 a = keepSeries(*store_, "Ambre", kCalculer, "999", justes(10, 10));
    for (int i = 0; i < 9; ++i)
        keepSeries(*store_, QString::fromUtf8("Léa"), kCalculer, "999", {true});
    const qint64 l = keepSeries(*store_, QString::fromUtf8("Léa"), kCalculer, "999", justes(7, 10));
    keepSeries(*store_, QString::fromUtf8("Zoé"), kCalculer, "999", {true});
    const qint64 z = keepSeries(*store_, QString::fromUtf8("Zoé"), kCalculer, "999", justes(3, 10));
    keepSeries(*store_, "Yanis", kCalculer, french("999 999"), {true});
    keepSeries(*store_, "Yanis", kCalculer, french("999 999"), {false});
    // Started by hand rather than through keepSeries so each answer's text and seconds can be set.
    const qint64 y = store_->commencerSerie("Yanis", kCalculer, french("999 999"));
    for (const auto& [donnee, secondes] : {std::pair{"1 000", 13.9}, {"999", 2.1}, {"10 000", 0.15}})
        QVERIFY(store_->garderReponse(y, "Calcule : 999 + 1", french(donnee), french("1 000"), true, secondes));
    // The "last score" row expects this series as "2/3, arrêtée".
    QVERIFY(store_->finirSerie(y, 2, 3, false));
    // The first update dates every series early, so each line's latest date is the one set
    // afterwards for a, l, z or y.
    QVERIFY(runSql(store_->path(),
                   {"UPDATE series SET debut = '2026-09-01 09:00:00'",
                    QStringLiteral("UPDATE series SET debut = '2026-12-28 09:00:00' WHERE id = %1").arg(a),
                    QStringLiteral("UPDATE series SET debut = '2027-01-05 09:00:00' WHERE id = %1").arg(l),
                    QStringLiteral("UPDATE series SET debut = '2026-11-30 09:00:00' WHERE id = %1").arg(z),
                    QStringLiteral("UPDATE series SET debut = '2027-02-01 09:00:00' WHERE id = %1").arg(y)}));

    FormResultats window(*store_, 1.0, nullptr);
    window.show();
    QTableWidget* summary = table(&window, "tableauResumes");
    // The series and answers tables fill only once a summary line is clicked.
    if (name != "tableauResumes")
        clickLine(summary, lineOf(summary, {"Yanis"}));
    // The latest first: the series of three answers.
    if (name == "tableauReponses")
        clickLine(table(&window, "tableauSeries"), 0);
    QTableWidget* t = table(&window, name.constData());
    // The first click may sort either way; reversing a descending view lets both clicks be checked
    // against the same ascending list.
    for (int click = 0; click < 2; ++click) {
        clickHeading(t, column);
        QStringList shown = columnTexts(t, column);
        if (t->horizontalHeader()->sortIndicatorOrder() == Qt::DescendingOrder)
            std::reverse(shown.begin(), shown.end());
        QCOMPARE(shown, ascending);
    }
}

// Three right out of three, stopped, is no best: seven out of ten finished
// is, and a series never ended neither.
void ResultsReadingTest::bestOfFinishedSeries()
{
    // The only finished series with a score, so it alone can be the best.
    keepSeries(*store_, QString::fromUtf8("Zoé"), kCalculer, "999", justes(7, 10));
    // The extra argument is 0 here and 2 on the next two lines; per the comment above, neither of
    // these series counts as a best.
    keepSeries(*store_, QString::fromUtf8("Zoé"), kCalculer, "999", justes(2, 2), 0);
    keepSeries(*store_, QString::fromUtf8("Zoé"), kCalculer, "999", justes(3, 3), 2);
    keepSeries(*store_, "Ambre", kCalculer, "999", justes(3, 3), 2);
    FormResultats window(*store_, 1.0, nullptr);
    QTableWidget* summary = table(&window, "tableauResumes");
    const int zoe = lineOf(summary, {QString::fromUtf8("Zoé")});
    // Column 5 is the last score and keeps the stopped series, unlike the best.
    QCOMPARE(summary->item(zoe, 5)->text(), QString::fromUtf8("3/3, arrêtée"));
    QCOMPARE(summary->item(zoe, 6)->text(), QString("7/10"));
    const int ambre = lineOf(summary, {"Ambre"});
    // This pupil's only series is stopped, so the best cell is empty rather than missing.
    QCOMPARE(summary->item(ambre, 6)->text(), QString());
}

// "999 999" and "999,999" are two lines; a line lists its own series only.
void ResultsReadingTest::seriesOfTheChosenLine()
{
    const QString zoe = QString::fromUtf8("Zoé");
    keepSeries(*store_, zoe, kCalculer, "999", {true});
    keepSeries(*store_, zoe, kCalculer, "999", {false});
    keepSeries(*store_, zoe, kCalculer, french("999 999"), {true});
    keepSeries(*store_, zoe, kCalculer, "999,999", {true});
    keepSeries(*store_, zoe, QString::fromUtf8("Écrire en chiffres"), "999", {true});
    keepSeries(*store_, "Ambre", kCalculer, "999", {true});
    // A series with an empty name still makes its own line, titled "sans nom".
    keepSeries(*store_, "", kCalculer, "999", {true});
    FormResultats window(*store_, 1.0, nullptr);
    window.show();
    QTableWidget* summary = table(&window, "tableauResumes");
    QTableWidget* series = table(&window, "tableauSeries");
    // Five lines: lines split by pupil, exercise and whole or decimal numbers, not by range, so
    // three of the first pupil's ranges share one line.
    QCOMPARE(summary->rowCount(), 5);
    const struct {
        QStringList line;
        QStringList ranges;
        const char* title;
    } lines[] = {
        {{zoe, kCalculer, "entiers"}, {"999", "999", french("999 999")}, "Séries de Zoé en « Calculer », nombres entiers :"},
        {{zoe, kCalculer, QString::fromUtf8("décimaux")}, {"999,999"}, "Séries de Zoé en « Calculer », nombres décimaux :"},
        {{zoe, QString::fromUtf8("Écrire en chiffres")}, {"999"}, "Séries de Zoé en « Écrire en chiffres », nombres entiers :"},
        {{"Ambre"}, {"999"}, "Séries d'Ambre en « Calculer », nombres entiers :"},
        {{"Sans nom"}, {"999"}, "Séries sans nom en « Calculer », nombres entiers :"},
    };
    // Each title also checks elision before a vowel ("d'Ambre") and the wording for a line without
    // a name.
    for (const auto& l : lines) {
        clickLine(summary, lineOf(summary, l.line));
        QStringList ranges = columnTexts(series, 1);
        // Sorted because only the set of ranges is checked, not the order of the series.
        ranges.sort();
        QCOMPARE(ranges, l.ranges);
        QCOMPARE(window.findChild<QLabel*>("titreSeries")->text(), french(l.title));
    }
}

// Each heading of all three tables must carry a tooltip longer than 15 characters, and no two
// headings of one table may share the same text.
void ResultsReadingTest::headingsExplained()
{
    FormResultats window(*store_, 1.0, nullptr);
    for (const char* name : {"tableauResumes", "tableauSeries", "tableauReponses"}) {
        const QTableWidget* t = table(&window, name);
        QSet<QString> tips;
        for (int c = 0; c < t->columnCount(); ++c) {
            const QString tip = t->model()->headerData(c, Qt::Horizontal, Qt::ToolTipRole).toString();
            // The message names the table and the column that failed.
            QVERIFY2(tip.size() > 15, qPrintable(QString("%1 %2").arg(name).arg(c)));
            tips.insert(tip);
        }
        // A repeated tooltip would shrink the set below the column count.
        QCOMPARE(tips.size(), t->columnCount());
    }
}

// At its default size, every column of a series' questions is in sight and
// the longest question is read whole, on more than one line.
void ResultsReadingTest::questionsShownWhole()
{
    // Long enough that it cannot fit one line of the answers table at its default width.
    const QString longest = QString::fromUtf8("Écris en chiffres") + french(" : ")
        + QString::fromUtf8("neuf cent quatre-vingt-dix-neuf millions neuf cent quatre-vingt-dix-neuf mille neuf "
                            "cent quatre-vingt-dix-neuf");
    const qint64 s = store_->commencerSerie("Ambre", QString::fromUtf8("Écrire en chiffres"), french("999 999 999"));
    QVERIFY(store_->garderReponse(s, longest, french("999 999 999"), french("999 999 999"), true, 12.5));
    // A short question, so the first row's height can be compared with a plain one.
    QVERIFY(store_->garderReponse(s, "Calcule : 9 + 1", french("1 000 000"), "10", false, 3));
    FormResultats window(*store_, 1.0, nullptr);
    window.show();
    // Column widths and row heights are only settled once the window is shown on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    clickLine(table(&window, "tableauResumes"), 0);
    clickLine(table(&window, "tableauSeries"), 0);
    QTableWidget* answers = table(&window, "tableauReponses");
    QCOMPARE(answers->rowCount(), 2);
    for (int c = 0; c < answers->columnCount(); ++c) {
        // The column's right edge must lie inside the viewport, so no column is hidden to the
        // right.
        QVERIFY2(answers->columnViewportPosition(c) + answers->columnWidth(c) <= answers->viewport()->width(),
                 qPrintable(QString::number(c)));
        // Its heading is not cut either.
        const QString heading = answers->horizontalHeaderItem(c)->text();
        QVERIFY(answers->columnWidth(c) >= answers->fontMetrics().horizontalAdvance(heading));
    }
    // A maximum of 0 means there is nothing to scroll horizontally.
    QCOMPARE(answers->horizontalScrollBar()->maximum(), 0);
    const QFontMetrics metrics(answers->font());
    // The question wrapped within column 0's width, with 8 pixels taken off, gives the height a
    // whole reading needs.
    const QRect needed = metrics.boundingRect(QRect(0, 0, answers->columnWidth(0) - 8, 10000), Qt::TextWordWrap, longest);
    QVERIFY2(needed.height() > metrics.lineSpacing(), "the question fits one line: no wrapping shown");
    QVERIFY(answers->rowHeight(0) >= needed.height());
    // Rows are sized by their own content, not to one common height.
    QVERIFY(answers->rowHeight(0) > answers->rowHeight(1));
}

void ResultsReadingTest::exportSaysWhatItDid_data()
{
    QTest::addColumn<bool>("documents");
    // Documents exists, so the dialog must open there.
    QTest::newRow("into Documents") << true;
#ifdef Q_OS_LINUX
    // Windows' Documents folder is always there.
    QTest::newRow("no Documents: home") << false;
#endif
}

void ResultsReadingTest::exportSaysWhatItDid()
{
    QFETCH(bool, documents);
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Both cases set up the folder for real: created, or removed so the dialog must fall back to
    // the home folder.
    if (documents)
        QVERIFY(QDir().mkpath(folder));
    else
        QVERIFY(!QDir(folder).exists() || QDir(folder).removeRecursively());
    const QString opens = documents ? folder : QDir::homePath();
    // 1 234 answers, written at once as another program would.
    const qint64 s = keepSeries(*store_, "Ambre", kCalculer, "999", {true});
    // The recursive query adds 1 233 rows to the one answer kept above, 1 234 in all, matching the
    // message's figure.
    QVERIFY(runSql(store_->path(),
                   {QStringLiteral("INSERT INTO reponses(serie, moment, question, donnee, bonne, juste, secondes)"
                                   " WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1233)"
                                   " SELECT %1, '2026-12-01 09:00:00', 'Calcule : 9 + 1', '10', '10', 1, 1.5 FROM n")
                        .arg(s)}));
    const QString file = folder_->filePath("export.csv");
    QString opened, said;
    // Handlers are set before the click because the dialog and then the message box are modal and
    // block until closed; the box handler is set inside, as the box appears only after the dialog
    // is accepted.
    onModal<QFileDialog>([&](QFileDialog* dialog) {
        opened = dialog->directory().absolutePath();
        onModal<QMessageBox>([&said](QMessageBox* box) { said = box->text(); });
        // The whole path written over the name shown, as a person picks a
        // file elsewhere.
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        QVERIFY(name);
        name->setText(QDir::toNativeSeparators(file));
        static_cast<QDialog*>(dialog)->accept();
    });
    FormResultats window(*store_, 1.0, nullptr);
    window.show();
    window.findChild<QPushButton*>("Exporter")->click();
    // Documents when it exists, else the home folder.
    QCOMPARE(opened, QDir(opens).absolutePath());
    QCOMPARE(said, french("1 234 réponses exportées dans « ") + QDir::toNativeSeparators(file) + QString::fromUtf8(" »."));
    QFile csv(file);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    // One CRLF-ended line for the headings and one for each of the 1 234 answers.
    QCOMPARE(csv.readAll().count("\r\n"), 1 + 1234);
    // Documents is recreated so later tests and runs find it.
    if (!documents)
        QVERIFY(QDir().mkpath(folder));
}

// One rounding for the window and the export: 0,15 is 0,2 in both.
void ResultsReadingTest::secondsWrittenAlike()
{
    // Each value checks the rounding: 0.15 and 0.25 go up to 0,2 and 0,3, 4.25 to 4,3, 2.449 to
    // 2,4 and not 2,5 through 2.45, and 0.05 to 0,1.
    const QList<double> seconds = {0.15, 0.25, 4.25, 2.449, 0.05};
    const qint64 s = store_->commencerSerie("Ambre", kCalculer, "999");
    for (const double t : seconds)
        QVERIFY(store_->garderReponse(s, "Calcule : 9 + 1", "10", "10", true, t));
    FormResultats window(*store_, 1.0, nullptr);
    window.show();
    clickLine(table(&window, "tableauResumes"), 0);
    clickLine(table(&window, "tableauSeries"), 0);
    const QStringList shown = columnTexts(table(&window, "tableauReponses"), 4);
    QCOMPARE(shown, QStringList({"0,2", "0,3", "4,3", "2,4", "0,1"}));
    const QString file = folder_->filePath("export.csv");
    // The export returns how many answers it wrote, here five.
    QCOMPARE(store_->exporter(file), std::optional(int(seconds.size())));
    QFile csv(file);
    QVERIFY(csv.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList exported;
    csv.readLine(); // the headings
    // The seconds are the last field of each line, with their quotes removed; the order must match
    // the table's.
    while (!csv.atEnd())
        exported.append(
            QString::fromUtf8(csv.readLine()).trimmed().section(QLatin1Char(';'), -1).remove(QLatin1Char('"')));
    QCOMPARE(exported, shown);
}

// The results file named as the system writes paths: "C:\\Users\\…" on
// Windows, where Qt's own are written with "/".
void ResultsReadingTest::fileShownWithTheSystemsSeparators()
{
    FormResultats window(*store_, 1.0, nullptr);
    const QString shown = window.findChild<QLabel*>("fichierResultats")->text();
    // The label ends with the database path written with the system's separators.
    QCOMPARE(shown, french("Gardés sur cet ordinateur seulement : ") + QDir::toNativeSeparators(store_->path()));
#ifdef Q_OS_WIN
    QVERIFY2(shown.contains(QLatin1Char('\\')) && !shown.contains(QLatin1Char('/')), qPrintable(shown));
#endif
}

// Builds the application and runs every test slot; the moc include is needed because the Q_OBJECT
// class is declared in this file.
QTEST_MAIN(ResultsReadingTest)
#include "results_reading_test.moc"
