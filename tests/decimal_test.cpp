// SPDX-License-Identifier: GPL-3.0-or-later
// Decimal numbers on the real window: the mode's switch and the table it
// shows, the comma's button and keys, the steps below one, the readings.
#include "panel_design.h"
#include "window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTextDocument>
#include <QtTest>

namespace {

// What a label shows, as plain lines: a fraction, "1\n10".
QString shownLines(const QLabel* label)
{
    if (label->textFormat() != Qt::RichText)
        return label->text();
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText();
}

// Where two pictures of the same size differ.
QRect changed(const QImage& before, const QImage& after)
{
    QRect box;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

// The headings of the columns and classes, as the design lists them.
const char* const kHeadingNames[] = {"Milliards", "Label1", "Label2", "Label3", "Label4",  "Label5",
                                     "Label6",    "Label7", "Label8", "Label9", "Label10", "Label11"};

} // namespace

class DecimalTest : public WindowFixture {
    Q_OBJECT

private slots:
    void switchingEmptiesAndRedrawsTheTable();
    void keying_data();
    void keying();
    void commaKeyFollowsTheKeying();
    void stepsBelowOne_data();
    void stepsBelowOne();
    void stepIsKeptOnlyWhereItExists_data();
    void stepIsKeptOnlyWhereItExists();
    void readingsAndDecomposition_data();
    void readingsAndDecomposition();
    void modeIsKeptAndHeldUnderASeries();
    void headingsStandClear();

private:
    QString announced() const { return window->findChild<QWidget*>("annonce")->accessibleName(); }
    QColor textColour(const char* name) const { return label(name)->palette().color(QPalette::WindowText); }
    void decimal() { type("n"); }
};

void DecimalTest::switchingEmptiesAndRedrawsTheTable()
{
    type("e12v");
    QCOMPARE(action("NombresDecimaux1")->shortcut(), QKeySequence(Qt::Key_N));
    QVERIFY(!action("NombresDecimaux1")->isChecked());
    QVERIFY(button("virgule")->isHidden());
    decimal();
    QVERIFY(action("NombresDecimaux1")->isChecked());
    QCOMPARE(announced(), QString::fromUtf8("Nombres décimaux"));
    // Emptied as "Entrer un nombre" does.
    QCOMPARE(shown(), QString());
    QCOMPARE(label("messagevalid")->text(), QString("Entrer et valider le nombre !"));
    QVERIFY(button("zero")->isEnabled());
    QVERIFY(button("virgule")->isVisible());
    QVERIFY(button("virgule")->isEnabled());
    QCOMPARE(button("virgule")->text(), QString(","));
    QCOMPARE(button("virgule")->accessibleName(), QString("virgule"));
    QVERIFY(label("VirguleDuTableau")->isVisible());
    // Thousands, units, and the decimal part with its columns.
    const std::pair<const char*, const char*> headings[] = {
        {"Milliards", "Mille"}, {"Label1", "Unités simples"}, {"Label2", "Partie décimale"},
        {"Label3", "c"}, {"Label8", "u"}, {"Label9", "1\n10"}, {"Label10", "1\n100"}, {"Label11", "1\n1000"}};
    for (const auto& [name, caption] : headings)
        QCOMPARE(shownLines(label(name)), QString::fromUtf8(caption));
    QCOMPARE(label("Label9")->accessibleName(), QString::fromUtf8("dixièmes"));
    QVERIFY(label("Label11")->toolTip().startsWith(QString::fromUtf8("millièmes")));
    QCOMPARE(textColour("Milliards"), design::kLime);
    QCOMPARE(textColour("Cdemillions"), design::kLime);
    QCOMPARE(textColour("Udemille"), design::kAqua);
    QCOMPARE(textColour("Unites"), design::kPink);
    // The decimal columns' headings stand side by side, and every heading
    // shows its text whole: the fractions, 1 over their denominator, as
    // large as they ask.
    QVERIFY(label("Label9")->geometry().right() < label("Label10")->geometry().left());
    QVERIFY(label("Label10")->geometry().right() < label("Label11")->geometry().left());
    QVERIFY(label("Label2")->width() >= label("Label2")->fontMetrics().horizontalAdvance(label("Label2")->text()));
    for (const char* name : {"Label9", "Label10", "Label11"}) {
        const QSize asked = label(name)->sizeHint();
        QVERIFY2(label(name)->width() >= asked.width() && label(name)->height() >= asked.height(), name);
        QVERIFY2(label(name)->width() >= label(name)->fontMetrics().horizontalAdvance(shownLines(label(name)).section('\n', 1)), name);
    }
    // And back: the whole numbers' table, with no comma.
    type("7v");
    decimal();
    QCOMPARE(announced(), QString("Nombres entiers"));
    QCOMPARE(shown(), QString());
    QCOMPARE(label("Milliards")->text(), QString("Millions"));
    QCOMPARE(label("Label11")->text(), QString("u"));
    QCOMPARE(label("Label11")->accessibleName(), QString());
    QCOMPARE(label("Label11")->font().pixelSize(), window->font().pixelSize());
    QCOMPARE(textColour("Unites"), design::kAqua);
    QVERIFY(button("virgule")->isHidden());
    QVERIFY(label("VirguleDuTableau")->isHidden());
}

void DecimalTest::keying_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shownAfter");
    QTest::addColumn<int>("nombrevalide");
    QTest::newRow("comma first") << "e,5" << "0,5" << 0;
    QTest::newRow("comma then Valider") << "e45,v" << "45" << 1;
    QTest::newRow("full stop") << "e45.2v" << "45,2" << 1;
    QTest::newRow("a fourth decimal") << "e1,2345" << "1,234" << 1;
    QTest::newRow("a seventh whole digit") << "e1234567" << "123456" << 1;
    QTest::newRow("two commas") << "e12,3,4" << "12,34" << 0;
    QTest::newRow("leading zeros") << "e007,50v" << "7,50" << 1;
}

void DecimalTest::keying()
{
    QFETCH(QString, keys);
    QFETCH(QString, shownAfter);
    QFETCH(int, nombrevalide);
    decimal();
    type(keys);
    QCOMPARE(shown(), shownAfter);
    QCOMPARE(window->counter().nombrevalide, nombrevalide);
}

void DecimalTest::commaKeyFollowsTheKeying()
{
    decimal();
    type("e4");
    // The keypad's decimal key is the comma too.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Period, Qt::KeypadModifier);
    QCOMPARE(shown(), QString("4"));
    QVERIFY(!button("virgule")->isEnabled());
    // The key is the screen reader's own echo: nothing more is announced.
    QCOMPARE(announced(), QString::fromUtf8("Nombres décimaux"));
    type("5");
    QCOMPARE(shown(), QString("4,5"));
    QCOMPARE(label("Dizaines")->accessibleName(), QString::fromUtf8("centièmes"));
    QCOMPARE(label("Centaines")->accessibleName(), QString::fromUtf8("dixièmes : 5"));
    QCOMPARE(label("Udemille")->accessibleName(), QString::fromUtf8("unités : 4"));
    type("e");
    QVERIFY(button("virgule")->isEnabled());
    type("3v");
    QVERIFY(!button("virgule")->isEnabled());
    QCOMPARE(announced(), QString("3"));
    // With whole numbers the comma's key is no key: nothing said.
    decimal();
    type("e2");
    type(",");
    QCOMPARE(shown(), QString("2"));
    QCOMPARE(announced(), QString("Nombres entiers"));
}

void DecimalTest::stepsBelowOne_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("after");
    QTest::newRow("0,999 + 0,001") << "0,999" << "DDDa" << "0,001" << "1,000";
    QTest::newRow("9,99 + 0,01") << "9,99" << "DDa" << "0,01" << "10,00";
    QTest::newRow("10 - 0,001") << "10" << "DDDr" << "0,001" << "9,999";
    QTest::newRow("1 000 - 0,1") << "1000" << "Dr" << "0,1" << "999,9";
    QTest::newRow("45,2 + 0,01") << "45,2" << "DDa" << "0,01" << "45,21";
    QTest::newRow("45,29 + 0,01") << "45,29" << "DDa" << "0,01" << "45,30";
    QTest::newRow("45,2 + 1") << "45,2" << "a" << "1" << "46,2";
    QTest::newRow("0,5 + 100") << "0,5" << "UUa" << "100" << "100,5";
    // Page Up stops at the largest step of the mode.
    QTest::newRow("largest step") << "1" << "UUUUUUUa" << "100 000" << "100001";
}

void DecimalTest::stepsBelowOne()
{
    QFETCH(QString, number);
    QFETCH(QString, keys);
    QFETCH(QString, caption);
    QFETCH(QString, after);
    decimal();
    type("e" + number + "v" + keys);
    QCOMPARE(shown(), after);
    QCOMPARE(button("Ajouter")->text(), "&Ajouter " + caption);
    QCOMPARE(button("Retrancher")->text(), "&Retrancher " + caption);
}

void DecimalTest::stepIsKeptOnlyWhereItExists_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("inDecimal");
    QTest::addColumn<QString>("backInWhole");
    QTest::newRow("100 exists in both") << "Pas100" << "100" << "100";
    QTest::newRow("1 000 000 only in whole") << "Pas1000000" << "1" << "1";
}

void DecimalTest::stepIsKeptOnlyWhereItExists()
{
    QFETCH(QString, entry);
    QFETCH(QString, inDecimal);
    QFETCH(QString, backInWhole);
    action(qPrintable(entry))->trigger();
    decimal();
    QCOMPARE(button("Ajouter")->text(), "&Ajouter " + inDecimal);
    // The steps of the mode, and only them, are offered.
    for (const char* name : {"PasMillieme1", "PasCentieme1", "PasDixieme1", "Pas1", "Pas100000"})
        QVERIFY2(action(name)->isVisible(), name);
    for (const char* name : {"Pas1000000", "Pas100000000"})
        QVERIFY2(!action(name)->isVisible(), name);
    QCOMPARE(action("PasCentieme1")->text(), QString("0,01"));
    action("PasCentieme1")->trigger();
    QCOMPARE(announced(), QString("Ajouter et retrancher 0,01"));
    // A click on a decimal column's heading takes its step.
    QTest::mouseClick(label("Label11"), Qt::LeftButton);
    QCOMPARE(button("Ajouter")->text(), QString("&Ajouter 0,001"));
    if (inDecimal != "1")
        action(qPrintable(entry))->trigger();
    decimal();
    QCOMPARE(button("Ajouter")->text(), "&Ajouter " + backInWhole);
    QVERIFY(!action("PasDixieme1")->isVisible());
}

void DecimalTest::readingsAndDecomposition_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("reading");
    QTest::addColumn<QString>("forme");
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("decomposition");
    QTest::newRow("units, fractions") << "45,23" << "LectureUnites1" << "DecompositionFractions1"
                                      << "quarante-cinq unités et vingt-trois centièmes" << "45 + 2/10 + 3/100";
    QTest::newRow("comma, additive") << "45,23" << "LectureVirgule1" << "DecompositionAdditive1"
                                     << "quarante-cinq virgule vingt-trois" << "40 + 5 + 0,2 + 0,03";
    QTest::newRow("under one") << "0,05" << "LectureVirgule1" << "DecompositionUnites1"
                               << "zéro virgule zéro cinq" << "5 centièmes";
    QTest::newRow("feminine units") << "21,001" << "LectureUnites1" << "DecompositionProduits1"
                                    << "vingt-et-une unités et un millième" << "2 × 10 + 1 × 1 + 1 × 0,001";
}

void DecimalTest::readingsAndDecomposition()
{
    QFETCH(QString, number);
    QFETCH(QString, reading);
    QFETCH(QString, forme);
    QFETCH(QString, words);
    QFETCH(QString, decomposition);
    // The readings and the fractions are offered with decimal numbers only.
    QVERIFY(!action("LectureUnites1")->isVisible());
    QVERIFY(!action("DecompositionFractions1")->isVisible());
    decimal();
    QVERIFY(action("LectureVirgule1")->isVisible());
    QVERIFY(action("DecompositionFractions1")->isVisible());
    action(qPrintable(reading))->trigger();
    action(qPrintable(forme))->trigger();
    type("ld");
    type("e" + number + "v");
    QCOMPARE(announced(), number);
    QCOMPARE(label("nombreEnLettres")->accessibleName(), told(words));
    QCOMPARE(told(label("decomposition")->accessibleName()), decomposition);
    type("h");
    QVERIFY(!said.empty());
    QCOMPARE(said.back().text, words);
    // Back to whole numbers, the fractions give way to the additive form.
    decimal();
    QVERIFY(forme != "DecompositionFractions1" || action("DecompositionAdditive1")->isChecked());
}

void DecimalTest::modeIsKeptAndHeldUnderASeries()
{
    action("ExerciceEcrire1")->trigger();
    QVERIFY(!button("Suivant")->isEnabled());
    // The kind of numbers stays put under a series: one slip onto N does nothing.
    QVERIFY(!action("NombresDecimaux1")->isEnabled());
    decimal();
    QVERIFY(!action("NombresDecimaux1")->isChecked());
    QVERIFY(label("consigne")->accessibleName().startsWith("Question 1 sur 10\n"));
    // Stopped, the series' band tells it; the mode changes; once the band
    // is put away, the counter is free.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(action("NombresDecimaux1")->isEnabled());
    decimal();
    QVERIFY(label("consigne")->accessibleName().startsWith(QString::fromUtf8("Exercice arrêté.\n")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    type("e3,5v");
    QCOMPARE(shown(), QString("3,5"));
    QVERIFY(button("Suivant")->isEnabled());
    action("PasCentieme1")->trigger();
    startAgain();
    window->activateWindow();
    QTRY_VERIFY(QApplication::focusWidget());
    QVERIFY(action("NombresDecimaux1")->isChecked());
    QCOMPARE(label("Milliards")->text(), QString("Mille"));
    // The step kept, on its cell of the decimal table.
    QCOMPARE(button("Ajouter")->text(), QString("&Ajouter 0,01"));
    type("e3,5va");
    QCOMPARE(shown(), QString("3,51"));
}

// At the design size the table reads clearly: the fractions' digits as
// tall as the window font's letters with ascenders, no heading over
// another, and the step's box around one heading over no other.
void DecimalTest::headingsStandClear()
{
    decimal();
    QCOMPARE(window->size(), QSize(444, 339));
    std::vector<QLabel*> headings;
    for (const char* name : kHeadingNames)
        headings.push_back(label(name));
    for (std::size_t i = 0; i < headings.size(); ++i)
        for (std::size_t j = i + 1; j < headings.size(); ++j)
            QVERIFY2(!headings[i]->geometry().intersects(headings[j]->geometry()),
                     qPrintable(headings[i]->objectName() + " " + headings[j]->objectName()));
    for (const char* name : {"Label9", "Label10", "Label11"})
        QVERIFY2(QFontMetrics(label(name)->font()).tightBoundingRect("1000").height() >= 9, name);

    // The ground above the cells, in the window's own pixels.
    const qreal density = window->devicePixelRatio();
    const QRect band(0, 0, window->width(), label("Unites")->y());
    auto drawn = [this, band] { return window->grab(band).toImage(); };
    const QImage unboxed = drawn(); // the units' step has no box
    for (QLabel* boxed : headings) {
        if (boxed->cursor().shape() != Qt::PointingHandCursor || boxed == label("Label8"))
            continue;
        QTest::mouseClick(boxed, Qt::LeftButton);
        const QRect found = changed(unboxed, drawn());
        const QRect box(found.topLeft() / density, found.size() / density);
        QVERIFY2(box.contains(boxed->geometry()), qPrintable(boxed->objectName()));
        for (QLabel* other : headings)
            QVERIFY2(other == boxed || !box.intersects(other->geometry()),
                     qPrintable(boxed->objectName() + " " + other->objectName()));
    }
}

QTEST_MAIN(DecimalTest)
#include "decimal_test.moc"
