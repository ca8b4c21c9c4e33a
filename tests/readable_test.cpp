// SPDX-License-Identifier: GPL-3.0-or-later
// Readable from the back of the class, at the opening size and in full
// screen: the practice band's text never smaller than the keypad's, a long
// correction shown whole with what comes next, guillemets that keep their
// words, an accented capital clear of the line above, and a decimal
// number's words broken into lines as a whole number's are.
#include "compteur/ecriture_en_lettres.h"
#include "compteur/exercices.h"
#include "compteur/lettres.h"
#include "practice_session.h"
#include "results_store.h"
#include "settings.h"
#include "window_fixture.h"

#include <QAbstractTextDocumentLayout>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

using compteur::Exercice;

namespace {

QString text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

// A band's markup laid out as the band lays it out.
void layOut(QTextDocument& document, const QLabel* band)
{
    document.setDefaultFont(band->font());
    document.setDocumentMargin(0);
    document.setTextWidth(band->contentsRect().width());
    document.setHtml(band->text());
}

// Each line of `document` as it is laid out.
QStringList linesOf(const QTextDocument& document)
{
    QStringList lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (int i = 0; i < block.layout()->lineCount(); ++i) {
            const QTextLine line = block.layout()->lineAt(i);
            lines << block.text().mid(line.textStart(), line.textLength());
        }
    }
    return lines;
}

} // namespace

class ReadableTest : public WindowFixture {
    Q_OBJECT

private slots:
    void init();
    void bandNeverSmallerThanTheKeypad_data();
    void bandNeverSmallerThanTheKeypad();
    void accentClearOfTheLineAbove_data();
    void accentClearOfTheLineAbove();
    void decimalWordsBreakBetweenTheirParts_data();
    void decimalWordsBreakBetweenTheirParts();

private:
    Settings* settings() const { return window->findChild<Settings*>(); }
    QLabel* band() const { return label("consigne"); }
    // F11 when `full`, the window then full screen.
    void sizeAs(bool full);
    // Every text of `band` at least as large as the keypad's.
    void verifyNoSmallerThanTheKeypad(const QLabel* band);
};

void ReadableTest::init()
{
    QFile::remove(ResultsStore::defaultPath());
    WindowFixture::init();
}

void ReadableTest::sizeAs(bool full)
{
    if (!full)
        return;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F11);
    QTRY_VERIFY(window->windowState() & Qt::WindowFullScreen);
    QTRY_COMPARE(window->size(), window->screen()->size());
}

void ReadableTest::verifyNoSmallerThanTheKeypad(const QLabel* band)
{
    const int keypad = button("sept")->font().pixelSize();
    QRegularExpression size("font-size:(\\d+)px");
    int sizes = 0;
    for (auto m = size.globalMatch(band->text()); m.hasNext(); ++sizes) {
        const int pixels = m.next().captured(1).toInt();
        QVERIFY2(pixels >= keypad, qPrintable(QString("%1 px < the keypad's %2 px").arg(pixels).arg(keypad)));
    }
    QVERIFY(sizes > 0);
}

void ReadableTest::bandNeverSmallerThanTheKeypad_data()
{
    QTest::addColumn<bool>("full");
    QTest::newRow("opening size") << false;
    QTest::newRow("full screen") << true;
}

// The longest correction there is, a nine-digit number's words with the
// rule of the plural: every line at least the keypad's size, all of it in
// the band and the band in the window, "Entrée : question suivante." last.
// The next question gives the band its own height back.
void ReadableTest::bandNeverSmallerThanTheKeypad()
{
    QFETCH(bool, full);
    sizeAs(full);
    const QSize size = window->size();
    settings()->setJusqua(999'999'999);
    settings()->setOrthographe(compteur::Orthographe::Traditionnelle);
    std::uint64_t longest = 1;
    std::size_t length = 0;
    for (std::uint64_t seed = 1; seed < 2000; ++seed) {
        const std::string words =
            compteur::aEcrire(compteur::serie(Exercice::Lettres, 999'999'999, seed).front(), settings()->region())
                .traditionnelle;
        if ((words.ends_with("vingts") || words.ends_with("cents")) && words.size() > length) {
            longest = seed;
            length = words.size();
        }
    }
    const auto questions = compteur::serie(Exercice::Lettres, 999'999'999, longest);
    window->findChild<PracticeSession*>("entrainement")->setSeed(longest);
    action("ExerciceLettres1")->trigger();
    verifyNoSmallerThanTheKeypad(band());
    const int asked = band()->height();
    const QString wrong = text(compteur::aEcrire(questions[0], settings()->region()).traditionnelle).chopped(1);
    QTest::keyClicks(QApplication::focusWidget(), wrong);
    type("\n");
    QVERIFY2(band()->accessibleName().contains(
                 told(text(compteur::texteDeLaRegle(compteur::Regle::PlurielVingtCent, settings()->orthographe())))),
             qPrintable(band()->accessibleName()));
    QVERIFY(band()->accessibleName().endsWith(QString::fromUtf8("Entrée : question suivante.")));
    verifyNoSmallerThanTheKeypad(band());
    QTextDocument document;
    layOut(document, band());
    QVERIFY2(document.size().height() <= band()->height(),
             qPrintable(QString("%1 > %2").arg(document.size().height()).arg(band()->height())));
    QVERIFY(window->rect().contains(band()->geometry()));
    QCOMPARE(window->size().width(), size.width());
    // Guillemets keep their words on their line.
    QVERIFY(!band()->text().contains(QString::fromUtf8("« ")) && !band()->text().contains(QString::fromUtf8(" »")));
    for (const QString& line : linesOf(document)) {
        QVERIFY2(!line.trimmed().startsWith(QString::fromUtf8("»")), qPrintable(line));
        QVERIFY2(!line.trimmed().endsWith(QString::fromUtf8("«")), qPrintable(line));
    }
    type("\n");
    QVERIFY(band()->accessibleName().startsWith("Question 2 sur 10"));
    QCOMPARE(band()->height(), asked);
    QCOMPARE(window->size(), full ? size : QSize(444, 339 + 96));
}

void ReadableTest::accentClearOfTheLineAbove_data()
{
    bandNeverSmallerThanTheKeypad_data();
}

// "Écris en lettres" under its header: the accent's ink and the header's
// keep a row of navy between them, a pixel of the design at least.
void ReadableTest::accentClearOfTheLineAbove()
{
    QFETCH(bool, full);
    sizeAs(full);
    action("ExerciceLettres1")->trigger();
    QTextDocument document;
    layOut(document, band());
    const QRectF header = document.documentLayout()->blockBoundingRect(document.begin());
    const QRectF question = document.documentLayout()->blockBoundingRect(document.begin().next());
    QVERIFY2(document.begin().next().text().startsWith(QString::fromUtf8("É")), qPrintable(document.begin().next().text()));
    const QImage image = window->grab(band()->geometry()).toImage();
    const qreal density = image.devicePixelRatio();
    const QColor navy = image.pixelColor(image.width() - 1, 0);
    const auto inked = [&](int y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != navy)
                return true;
        }
        return false;
    };
    int clear = 0;
    for (int y = qRound(header.center().y() * density); y < qRound(question.center().y() * density); ++y)
        clear += inked(y) ? 0 : 1;
    QVERIFY2(clear >= qRound(window->scale() * density), qPrintable(QString::number(clear)));
}

void ReadableTest::decimalWordsBreakBetweenTheirParts_data()
{
    QTest::addColumn<bool>("full");
    QTest::addColumn<int>("lecture");
    QTest::addColumn<int>("orthographe");
    for (const bool full : {false, true}) {
        for (const auto lecture : {compteur::LectureDecimale::Unites, compteur::LectureDecimale::Virgule}) {
            for (const auto orthographe : {compteur::Orthographe::Rectifiee, compteur::Orthographe::Traditionnelle}) {
                QTest::addRow("%s, %s, %s", full ? "full screen" : "opening size",
                              lecture == compteur::LectureDecimale::Unites ? "unités" : "virgule",
                              orthographe == compteur::Orthographe::Rectifiee ? "rectified" : "traditional")
                    << full << int(lecture) << int(orthographe);
            }
        }
    }
}

// "777 777,777" in words, on one line when it fits, else its mille, its
// unités and its decimal part each on a line of their own, each whole
// inside the band, as a whole number's classes.
void ReadableTest::decimalWordsBreakBetweenTheirParts()
{
    QFETCH(bool, full);
    QFETCH(int, lecture);
    QFETCH(int, orthographe);
    sizeAs(full);
    settings()->setLectureDecimale(compteur::LectureDecimale(lecture));
    settings()->setOrthographe(compteur::Orthographe(orthographe));
    type("nl");
    type("e777777,777\n");
    QLabel* words = label("nombreEnLettres");
    const compteur::ParPartie parts = compteur::decimalEnLettresParPartie(
        {777'777'777, 3}, compteur::LectureDecimale(lecture), compteur::Orthographe(orthographe), settings()->region());
    QCOMPARE(told(words->accessibleName()), told(text(parts[0] + parts[1] + parts[2])));
    QTextDocument document;
    document.setHtml(words->text());
    QStringList lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QFont font = words->font();
        font.setPixelSize(block.begin().fragment().charFormat().font().pixelSize());
        for (const QString& line : block.text().split(QChar::LineSeparator)) {
            QVERIFY2(QFontMetrics(font).horizontalAdvance(line) <= words->width(), qPrintable(line));
            lines << line;
        }
    }
    QCOMPARE(lines.size(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(lines[i], text(parts[std::size_t(i)]).trimmed());
}

QTEST_MAIN(ReadableTest)
#include "readable_test.moc"
