// SPDX-License-Identifier: GPL-3.0-or-later
// The number decomposed, in its band under the cells, on the real window: it
// follows every step, carry and borrow included, in the three forms chosen
// from the menu; the band keeps the digits' size and the window's height
// whatever the number; each term takes its class's colour, and its lines
// break only before a " + ", inside the band, at every scale.
#include "decomposition_band.h"
#include "window_fixture.h"

#include <QAction>
#include <QTextDocument>
#include <QtTest>

class DecompositionBandTest : public WindowFixture {
    Q_OBJECT

private slots:
    void followsTheNumber_data();
    void followsTheNumber();
    void growsTheWindowAndKeepsTheDigits();
    void coloursEachTermByClass();
    void breaksOnlyBeforeAPlus_data();
    void breaksOnlyBeforeAPlus();
    void choicesAreKept();

private:
    QLabel* band() const { return label("decomposition"); }
};

void DecompositionBandTest::followsTheNumber_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::newRow("carry") << "DecompositionAdditive1" << "e1999999\n+" << "2 000 000";
    QTest::newRow("borrow") << "DecompositionAdditive1" << "e2000000\n-"
                            << "1 000 000 + 900 000 + 90 000 + 9 000 + 900 + 90 + 9";
    QTest::newRow("step of 1 000") << "DecompositionProduits1" << "e40005\nUUU+"
                                   << QString::fromUtf8("4 × 10 000 + 1 × 1 000 + 5 × 1");
    QTest::newRow("units, singular") << "DecompositionUnites1" << "e1000000\n"
                                     << QString::fromUtf8("1 unité de millions");
    QTest::newRow("zero") << "DecompositionUnites1" << "e0\n" << "0";
    QTest::newRow("while keying") << "DecompositionAdditive1" << "e5\ne12" << "";
    QTest::newRow("empty register") << "DecompositionAdditive1" << "e\n" << "";
}

void DecompositionBandTest::followsTheNumber()
{
    QFETCH(QString, form);
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    // Made when first shown.
    QVERIFY(!band());
    type("d");
    QVERIFY(band()->isVisible());
    QVERIFY(action("Decomposition1")->isChecked());
    action(qPrintable(form))->trigger();
    type(keys);
    // Shown with no-break spaces, told with plain ones.
    QCOMPARE(band()->accessibleName(), shown);
    QTextDocument rendered;
    rendered.setHtml(band()->text());
    QCOMPARE(rendered.toRawText().replace('\n', ' ').replace(QChar::LineSeparator, ' ').replace("  ", " "),
             french(shown));
    type("d");
    QVERIFY(!band()->isVisible());
}

// The window grows by the band, the cells keep their size and place, and
// the band's height does not follow the number; with the words, it comes
// after them.
void DecompositionBandTest::growsTheWindowAndKeepsTheDigits()
{
    QLabel* unites = label("Unites");
    const QRect cell = unites->geometry();
    const int digitPixels = unites->font().pixelSize();
    type("d");
    QCOMPARE(window->size(), QSize(444, 339 + DecompositionBand::kHeight));
    type("e7\n");
    const QRect first = band()->geometry();
    type("e999999999\n");
    QCOMPARE(band()->geometry(), first);
    QCOMPARE(window->size(), QSize(444, 339 + DecompositionBand::kHeight));
    QCOMPARE(unites->geometry().topLeft(), cell.topLeft());
    QCOMPARE(unites->font().pixelSize(), digitPixels);
    type("l");
    QLabel* words = label("nombreEnLettres");
    QCOMPARE(window->size(), QSize(444, 339 + 64 + DecompositionBand::kHeight));
    QVERIFY(words->geometry().bottom() < band()->geometry().top());
    QCOMPARE(unites->font().pixelSize(), digitPixels);
    type("d");
    QCOMPARE(window->size(), QSize(444, 339 + 64));
    QVERIFY(words->isVisible());
}

void DecompositionBandTest::coloursEachTermByClass()
{
    type("de1002003\n");
    const QString html = band()->text();
    const auto colourOf = [&html](const QString& term) {
        const qsizetype at = html.indexOf("\">" + term + "</span>");
        const qsizetype colour = html.lastIndexOf("color:", at);
        return at < 0 || colour < 0 ? QString() : html.mid(colour + 6, 7);
    };
    QCOMPARE(colourOf(french("1 000 000")), QString("#ffff00"));
    QCOMPARE(colourOf(french("2 000")), QString("#00ff00"));
    QCOMPARE(colourOf("3"), QString("#00ffff"));
    QCOMPARE(colourOf(" + "), QString("#ffffff"));
    // And on screen: the band's pixels show each class's colour.
    const QImage picture = band()->grab().toImage();
    std::map<QRgb, int> seen;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ++seen[picture.pixel(x, y) & 0xffffff];
    for (QRgb colour : {0xffff00u, 0x00ff00u, 0x00ffffu, 0xffffffu})
        QVERIFY2(seen[colour] > 10, qPrintable(QString::number(colour, 16)));
}

void DecompositionBandTest::breaksOnlyBeforeAPlus_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("form");
    for (const char* form : {"DecompositionAdditive1", "DecompositionProduits1", "DecompositionUnites1"}) {
        QTest::newRow(qPrintable(QString("design, ") + form)) << QSize(444, 339) << form;
        QTest::newRow(qPrintable(QString("board, ") + form)) << QSize(1280, 800) << form;
    }
}

// The longest decompositions: every line inside the band, each line after
// the first starting with "+ ", no term cut, the font at least the least size.
void DecompositionBandTest::breaksOnlyBeforeAPlus()
{
    QFETCH(QSize, size);
    QFETCH(QString, form);
    type("d");
    action(qPrintable(form))->trigger();
    window->resize(size);
    for (const char* number : {"999999999", "777777777", "100200300"}) {
        type(QString("e") + number + "\n");
        QTextDocument rendered;
        rendered.setHtml(band()->text());
        const QStringList lines = rendered.toRawText().split(QRegularExpression("[\n\u2028]"));
        const qsizetype pixels = band()->text().section("font-size:", 1).section("px", 0, 0).toInt();
        QVERIFY(pixels >= qRound(DecompositionBand::kLeastPixels * window->scale()) - 1);
        QFont font = band()->font();
        font.setPixelSize(int(pixels));
        const QFontMetrics metrics(font);
        QVERIFY2(metrics.lineSpacing() * lines.size() <= band()->height(), number);
        QStringList terms;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QVERIFY2(metrics.horizontalAdvance(lines[i]) <= band()->width(), qPrintable(lines[i]));
            QVERIFY2((i == 0) != lines[i].startsWith("+ "), qPrintable(lines[i]));
            terms << (i == 0 ? lines[i] : lines[i].mid(2));
        }
        QCOMPARE(terms.join(" + "), french(band()->accessibleName()));
    }
}

void DecompositionBandTest::choicesAreKept()
{
    type("d");
    action("DecompositionUnites1")->trigger();
    startAgain();
    QVERIFY(action("Decomposition1")->isChecked());
    QVERIFY(action("DecompositionUnites1")->isChecked());
    QVERIFY(!action("DecompositionAdditive1")->isChecked());
    QVERIFY(band()->isVisible());
    QCOMPARE(window->size(), QSize(444, 339 + DecompositionBand::kHeight));
}

QTEST_MAIN(DecompositionBandTest)
#include "decomposition_band_test.moc"
