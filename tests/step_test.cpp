// SPDX-License-Identifier: GPL-3.0-or-later
// The step of Ajouter and Retrancher, chosen by column on the real window: from
// the menu, a heading letter or Page Up and Page Down; the buttons' captions
// and the heading's box follow, and the number steps by it.
#include "window_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QtTest>

// Every slot drives the real window only through WindowFixture's helpers (click, type, keyNumber,
// action, button, label, shown, popups) and checks what the user would see or hear. The heading
// labels count leftwards from the units: Label11 is the units column, Label10 the tens, Label5 the
// millions and Label3 the hundreds of millions.
class StepTest : public WindowFixture {
    Q_OBJECT

private slots:
    void menuOffersEveryColumn();
    void choosingTheStep_data();
    void choosingTheStep();
    void stepsByTheChosenColumn();
    void captionsFit_data();
    void captionsFit();
    void headingIsBoxedAboveOne();
    void stepIsKept();
    void refusalBelongsToItsStep_data();
    void refusalBelongsToItsStep();
    void spaceNeverErasesAfterARefusal_data();
    void spaceNeverErasesAfterARefusal();
    void stepChangeIsAnnounced();
    void greyedKeyIsAnnounced();

private:
    // Reads the accessible name of the widget named "annonce", which the tests treat as the text
    // last given to a screen reader.
    QString announced() const { return window->findChild<QWidget*>("annonce")->accessibleName(); }
    // Pixels of `colour` around the heading letter `name`, outside its text.
    int boxPixels(const char* name, QColor colour) const;
};

// The entry names are built by appending '0' to "Pas1" on each turn, so Pas1 to Pas100000000 pair
// up with the nine captions in order. Only Pas1 may start checked, which matches the initial
// caption "&Ajouter 1".
void StepTest::menuOffersEveryColumn()
{
    auto* steps = menu()->findChild<QMenu*>("AjouterEtRetrancher1");
    QVERIFY(steps);
    QCOMPARE(steps->title(), QString("Ajouter et retrancher"));
    const QStringList captions = {"1", "10", "100", "1 000", "10 000", "100 000", "1 000 000",
                                  "10 000 000", "100 000 000"};
    QString name = "Pas1";
    for (const QString& caption : captions) {
        QAction* entry = action(qPrintable(name));
        QVERIFY2(entry && steps->actions().contains(entry), qPrintable(name));
        QCOMPARE(entry->text(), caption);
        QVERIFY(entry->isCheckable());
        QCOMPARE(entry->isChecked(), name == "Pas1");
        name += '0';
    }
    QCOMPARE(button("Ajouter")->text(), QString("&Ajouter 1"));
}

// The "how" column is read as pairs of words: "menu X" triggers action X and "heading Y" clicks
// label Y. "keys" turns every remaining word into a Page Up or Page Down press.
void StepTest::choosingTheStep_data()
{
    // How the step is chosen, and the caption's step after it.
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("step");
    QTest::newRow("menu") << "menu Pas1000" << "1 000";
    QTest::newRow("heading letter") << "heading Label10" << "10";
    QTest::newRow("millions' hundreds") << "heading Label3" << "100 000 000";
    QTest::newRow("Page Up") << "keys PageUp PageUp" << "100";
    // Starting from step 1, PageUp gives 10 and PageDown gives 1. The second PageDown stays at 1
    // because the step never goes below one.
    QTest::newRow("Page Down below one") << "keys PageUp PageDown PageDown" << "1";
    // Label3 already selects the top column, so the PageUp that follows leaves the step at 100 000
    // 000.
    QTest::newRow("Page Up past the top") << "heading Label3 keys PageUp" << "100 000 000";
}

// Enters and validates 37, then records every button's enabled state. The checks at the end prove
// that changing the step alters only the captions and the checked menu entry, never the number or
// the buttons.
void StepTest::choosingTheStep()
{
    QFETCH(QString, how);
    QFETCH(QString, step);
    click("Raz");
    keyNumber("37");
    click("Valider");
    std::map<QString, bool> flags;
    for (const char* name : kButtonNames)
        flags[name] = button(name)->isEnabled();
    const QStringList words = how.split(' ');
    // i advances two words at a time. The keys branch consumes all the remaining words and then
    // breaks.
    for (qsizetype i = 0; i + 1 < words.size(); i += 2) {
        if (words[i] == "menu") {
            action(qPrintable(words[i + 1]))->trigger();
        } else if (words[i] == "heading") {
            QTest::mouseClick(label(qPrintable(words[i + 1])), Qt::LeftButton);
        } else {
            for (qsizetype k = i + 1; k < words.size(); ++k)
                QTest::keyClick(QApplication::focusWidget(),
                                words[k] == "PageUp" ? Qt::Key_PageUp : Qt::Key_PageDown);
            break;
        }
    }
    QCOMPARE(button("Ajouter")->text(), "&Ajouter " + step);
    QCOMPARE(button("Retrancher")->text(), "&Retrancher " + step);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button("Retrancher"));
    QCOMPARE(face->text(QAccessible::Name), "Retrancher " + step);
    // The menu entry's name is the caption without its spaces, so "1 000" becomes Pas1000.
    QString entry = "Pas" + QString(step).remove(' ');
    QVERIFY(action(qPrintable(entry))->isChecked());
    // The number and every button as they were.
    QCOMPARE(shown(), QString("37"));
    for (const char* name : kButtonNames)
        QCOMPARE(button(name)->isEnabled(), flags[name]);
}

// 95 plus 10 gives 105, and the words label is empty until Lettres1 is triggered. 105 minus 100
// then gives 5, spelled "cinq".
void StepTest::stepsByTheChosenColumn()
{
    click("Raz");
    keyNumber("95");
    click("Valider");
    action("Pas10")->trigger();
    click("Ajouter");
    QCOMPARE(shown(), QString("105"));
    QCOMPARE(label("nombreEnLettres")->accessibleName(), QString());
    action("Lettres1")->trigger();
    action("Pas100")->trigger();
    click("Retrancher");
    QCOMPARE(shown(), QString("5"));
    QCOMPARE(label("nombreEnLettres")->accessibleName(), QString("cinq"));
    // Below the step: refused, and Retrancher alone goes grey.
    click("Retrancher");
    QCOMPARE(popups.size(), std::size_t(1));
    QCOMPARE(popups[0].text, QString("Impossible de diminuer ce nombre."));
    QVERIFY(!button("Retrancher")->isEnabled());
    QVERIFY(button("Precedent")->isEnabled());
    click("Suivant");
    QCOMPARE(shown(), QString("6"));
}

void StepTest::captionsFit_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("design") << QSize(444, 339);
    QTest::newRow("twice") << QSize(888, 678);
}

// For each of the nine steps, both captions are measured without their '&' mnemonic in the
// button's own font and must be narrower than the button. This is checked at the design size and
// at twice that size.
void StepTest::captionsFit()
{
    QFETCH(QSize, size);
    window->resize(size);
    QString name = "Pas1";
    for (int column = 1; column <= 9; ++column, name += '0') {
        action(qPrintable(name))->trigger();
        for (const char* b : {"Ajouter", "Retrancher"}) {
            QPushButton* stepButton = button(b);
            const QString caption = stepButton->text().remove('&');
            const int width = QFontMetrics(stepButton->font()).horizontalAdvance(caption);
            QVERIFY2(width < stepButton->width(), qPrintable(caption));
            // No smaller than it needs: a short caption keeps the window's font.
            if (column == 1)
                QCOMPARE(stepButton->font().pixelSize(), window->font().pixelSize());
        }
    }
}

// Grabs the window and scans the label's rectangle widened by 6 pixels to each side and 2 above
// and below, skipping pixels inside the label. Only exact colour matches are counted. Logical
// coordinates are scaled by the device pixel ratio, so at a ratio of 2 the logical point (10,5)
// reads image pixel (20,10).
int StepTest::boxPixels(const char* name, QColor colour) const
{
    const QImage picture = window->grab().toImage();
    const qreal density = picture.devicePixelRatio();
    const QRect letter = label(name)->geometry();
    const QRect around = letter.adjusted(-6, -2, 6, 2);
    int count = 0;
    for (int y = around.top(); y <= around.bottom(); ++y) {
        for (int x = around.left(); x <= around.right(); ++x) {
            if (!letter.contains(x, y) && picture.pixelColor(QPoint(x, y) * density) == colour)
                ++count;
        }
    }
    return count;
}

// Step 1 boxes no heading. Step 10 boxes the tens in cyan, step 1 000 000 boxes the millions in
// yellow and removes the tens' box, and going back to step 1 clears every box.
void StepTest::headingIsBoxedAboveOne()
{
    QCOMPARE(boxPixels("Label11", Qt::cyan), 0);
    action("Pas10")->trigger();
    QVERIFY(boxPixels("Label10", Qt::cyan) > 0);
    QCOMPARE(boxPixels("Label11", Qt::cyan), 0);
    action("Pas1000000")->trigger();
    QVERIFY(boxPixels("Label5", Qt::yellow) > 0);
    QCOMPARE(boxPixels("Label10", Qt::cyan), 0);
    action("Pas1")->trigger();
    QCOMPARE(boxPixels("Label5", Qt::yellow), 0);
    QCOMPARE(boxPixels("Label11", Qt::cyan), 0);
}

void StepTest::stepIsKept()
{
    action("Pas10000")->trigger();
    // The chosen step survives startAgain: 1 plus the kept step of 10 000 shows 10001.
    startAgain();
    QVERIFY(action("Pas10000")->isChecked());
    QCOMPARE(button("Ajouter")->text(), QString("&Ajouter 10 000"));
    click("Raz");
    keyNumber("1");
    click("Valider");
    click("Ajouter");
    QCOMPARE(shown(), QString("10001"));
}

// In both rows "U" is typed twice to raise the step from 1 to 100, and "D" later lowers it to 10.
// 50 minus 100 and 999 999 950 plus 100 both leave the allowed range, but the same move by 10
// gives 40 and 999 999 960.
void StepTest::refusalBelongsToItsStep_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("refused");
    QTest::addColumn<QString>("after");
    QTest::newRow("50 - 100, then - 10") << "e50\nUU-" << "Retrancher" << "D-";
    QTest::newRow("999 999 950 + 100, then + 10") << "e999999950\nUU+" << "Ajouter" << "D+";
}

// At 50 with step 100, "Retrancher 100" is refused; with step 10 it works.
void StepTest::refusalBelongsToItsStep()
{
    QFETCH(QString, keys);
    QFETCH(QString, refused);
    QFETCH(QString, after);
    type(keys);
    const QString number = shown();
    QCOMPARE(popups.size(), std::size_t(1));
    QVERIFY(!button(qPrintable(refused))->isEnabled());
    // Lowering the step must re-enable the refused button by itself, before any press.
    type(after.left(1));
    QVERIFY(button(qPrintable(refused))->isEnabled());
    type(after.mid(1));
    // The count stays at one: the press by 10 raises no new popup.
    QCOMPARE(popups.size(), std::size_t(1));
    QCOMPARE(shown().toLongLong(), number.toLongLong() + (refused == "Ajouter" ? 10 : -10));
}

void StepTest::spaceNeverErasesAfterARefusal_data()
{
    // Counting with the space bar on the focused button until it refuses;
    // the focus then stands on the other direction's button, whose next
    // space steps back.
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QString>("then");
    QTest::addColumn<QString>("back");
    // The first space reaches 999 999 999 and the second is refused. The space on Retrancher then
    // gives back 999 999 998.
    QTest::newRow("Ajouter to the top") << "e999999998\n" << "Ajouter" << "Retrancher" << "999999998";
    QTest::newRow("Suivant to the top") << "e999999998\n" << "Suivant" << "Precedent" << "999999998";
    QTest::newRow("Retrancher to zero") << "e1\n" << "Retrancher" << "Ajouter" << "1";
    QTest::newRow("Precedent to zero") << "e1\n" << "Precedent" << "Suivant" << "1";
    // With step 100, 999 999 899 plus 100 reaches the top. Retrancher 100 then returns to the
    // start.
    QTest::newRow("Ajouter 100 to the top") << "e999999899\nUU" << "Ajouter" << "Retrancher" << "999999899";
}

void StepTest::spaceNeverErasesAfterARefusal()
{
    QFETCH(QString, start);
    QFETCH(QString, focused);
    QFETCH(QString, then);
    QFETCH(QString, back);
    type(start);
    button(qPrintable(focused))->setFocus();
    // Two spaces: the first reaches the limit and the second is refused, which gives the single
    // popup.
    type("  ");
    QCOMPARE(popups.size(), std::size_t(1));
    QVERIFY(!button(qPrintable(focused))->isEnabled());
    QCOMPARE(window->focusWidget(), button(qPrintable(then)));
    type(" ");
    QCOMPARE(shown(), back);
}

void StepTest::stepChangeIsAnnounced()
{
    type("U");
    QCOMPARE(announced(), QString("Ajouter et retrancher 10"));
    QTest::mouseClick(label("Label3"), Qt::LeftButton);
    QCOMPARE(announced(), QString("Ajouter et retrancher 100 000 000"));
    action("Pas1000")->trigger();
    QCOMPARE(announced(), QString("Ajouter et retrancher 1 000"));
    // Three "D" presses take the step from 1 000 through 100 and 10 down to 1.
    type("DDD");
    QCOMPARE(announced(), QString("Ajouter et retrancher 1"));
}

// A key whose button is grey does nothing, and says so to a screen reader.
void StepTest::greyedKeyIsAnnounced()
{
    // With nothing entered, the 7 key is grey, so the display stays empty. After 0 is entered, "p"
    // at zero is grey too. Both are announced and neither raises a popup.
    type("7");
    QCOMPARE(shown(), QString());
    QCOMPARE(announced(), QString("7 indisponible"));
    type("e0\np");
    QCOMPARE(shown(), QString("0"));
    QCOMPARE(announced(), QString::fromUtf8("Nombre qui précède indisponible"));
    QVERIFY(popups.empty());
}

// QTEST_MAIN, not the GUI-less variant, because these tests grab, click and focus real widgets.
QTEST_MAIN(StepTest)
#include "step_test.moc"
