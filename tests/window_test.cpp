// SPDX-License-Identifier: GPL-3.0-or-later
// The main and author windows driven offscreen through their real buttons,
// mnemonics, menu and labels: keying, counting, refusals, help, the author
// window, and random clicks against the counter's reference.
#include "reference.h"
#include "window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <random>

// Each slot drives the fixture's main and author windows through its click, keyNumber, button,
// label and shown helpers, and checks the message boxes the fixture records in popups.
class WindowTest : public WindowFixture {
    Q_OBJECT

private slots:
    void everyMenuKeyIsInTheHelp();
    void keyingAndValidating();
    void carryAddsACellAndBorrowRemovesIt();
    void refusalsShowTheirPopup_data();
    void refusalsShowTheirPopup();
    void acceleratorsPressTheirButton();
    void disabledButtonDoesNothing();
    void helpOpensTheFileFound();
    void authorWindowShowsAndHides();
    void closingMainWindowEndsTheProgram();
    void randomClicksKeepAValidRegister();
};

void WindowTest::keyingAndValidating()
{
    // Raz opens a number for keying: the digits and Valider become enabled, while the counting
    // buttons stay grey until validation.
    click("Raz");
    QCOMPARE(label("messagevalid")->text(), QString("Entrer et valider le nombre !"));
    QVERIFY(button("sept")->isEnabled() && button("Valider")->isEnabled());
    QVERIFY(!button("Suivant")->isEnabled() && !button("Retrancher")->isEnabled());
    // The digits fill the cells from the right, so "123" puts 1 in Centaines, 2 in Dizaines and 3
    // in Unites, and leaves Udemille empty.
    keyNumber("123");
    QCOMPARE(label("Centaines")->text(), QString("1"));
    QCOMPARE(label("Dizaines")->text(), QString("2"));
    QCOMPARE(label("Unites")->text(), QString("3"));
    QCOMPARE(label("Udemille")->text(), QString());

    click("Raz");
    keyNumber("0450");
    // While keying, a leading zero is kept as typed; validating turns "0450" into "450".
    QCOMPARE(shown(), QString("0450"));
    click("Valider");
    QCOMPARE(shown(), QString("450"));
    QCOMPARE(label("messagevalid")->text(), QString());
    QCOMPARE(label("messagevalid")->size(), QSize(3, 15));
    // Once a number is validated, the four counting buttons are enabled, and the digits (checked
    // at both ends, zero and neuf) and Valider are disabled.
    for (const char* name : {"Suivant", "Ajouter", "Precedent", "Retrancher"})
        QVERIFY(button(name)->isEnabled());
    for (const char* name : {"zero", "neuf", "Valider"})
        QVERIFY(!button(name)->isEnabled());

    click("Raz");
    // Validating with nothing keyed gives its own message, not the one shown after Raz.
    click("Valider");
    QCOMPARE(label("messagevalid")->text(), QString("Entrer un nombre !"));
}

void WindowTest::carryAddsACellAndBorrowRemovesIt()
{
    click("Raz");
    keyNumber("999");
    click("Valider");
    // The carry from 999 to 1000 fills the Udemille cell; stepping back down to 999 empties it
    // again but leaves its size unchanged.
    click("Ajouter");
    QCOMPARE(shown(), QString("1000"));
    QCOMPARE(label("Udemille")->text(), QString("1"));
    click("Retrancher");
    QCOMPARE(shown(), QString("999"));
    QCOMPARE(label("Udemille")->text(), QString());
    QCOMPARE(label("Udemille")->size(), QSize(7, 24));
    // One step up and one step down return to the same number, and no refusal popup appears on the
    // way.
    click("Suivant");
    click("Precedent");
    QCOMPARE(shown(), QString("999"));
    QVERIFY(popups.empty());
}

void WindowTest::refusalsShowTheirPopup_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("number");
    // The counting buttons' flags while the box is open: step-up, step-down.
    QTest::addColumn<bool>("stepUp");
    QTest::addColumn<bool>("stepDown");

    // Each row gives the clicks to make, the refusal text expected, the number shown afterwards,
    // and the counting flags. "no number yet" clicks Precedent before any Raz; "ceiling" keys nine
    // nines, 999999999, and is refused on Ajouter; "floor" goes from 1 to 0 and is refused on
    // Precedent.
    QTest::newRow("no number yet") << QStringList{"Precedent"} << "Entrer un nombre." << ""
                                   << false << false;
    QTest::newRow("empty validated") << QStringList{"Raz", "Valider", "Suivant"}
                                     << "Entrer un nombre." << "" << false << false;
    QTest::newRow("ceiling") << QStringList{"Raz",  "neuf", "neuf", "neuf", "neuf",  "neuf",
                                            "neuf", "neuf", "neuf", "neuf", "Valider",
                                            "Ajouter"}
                             << "Impossible d'augmenter nombre." << "999999999" << false << true;
    QTest::newRow("floor") << QStringList{"Raz", "un", "Valider", "Retrancher", "Precedent"}
                           << "Impossible de diminuer ce nombre." << "0" << true << false;
}

void WindowTest::refusalsShowTheirPopup()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, text);
    QFETCH(QString, number);
    QFETCH(bool, stepUp);
    QFETCH(bool, stepDown);
    for (const QString& name : clicks.mid(0, clicks.size() - 1))
        click(qPrintable(name));
    click(qPrintable(clicks.last()));

    // Across all the row's clicks, exactly one box appears, and it comes from the last click.
    QCOMPARE(popups.size(), std::size_t(1));
    const PopupSeen& seen = popups[0];
    QCOMPARE(seen.text, text);
    QCOMPARE(seen.title, QString("Numerilo"));
    QCOMPARE(seen.buttons, QStringList{"OK"});
    QCOMPARE(seen.icon, QMessageBox::NoIcon);
    QVERIFY(seen.modal);
    // The refusal's button changes are already made while the box is open.
    QCOMPARE(seen.enabled.at("Suivant"), stepUp);
    QCOMPARE(seen.enabled.at("Ajouter"), stepUp);
    QCOMPARE(seen.enabled.at("Precedent"), stepDown);
    QCOMPARE(seen.enabled.at("Retrancher"), stepDown);
    QCOMPARE(shown(), number);
    // Once the box has been answered, no modal widget is left open.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void WindowTest::acceleratorsPressTheirButton()
{
    // A disabled button's accelerator does nothing. At start the digits are
    // grey while a number is open for keying, so a click on 7 would show 7:
    // it does not, once the click of Alt+E, made after it, has ended.
    QTest::keyClick(window.get(), Qt::Key_7, Qt::AltModifier);
    QVERIFY(!button("sept")->isDown());
    QTest::keyClick(window.get(), Qt::Key_E, Qt::AltModifier);
    // Alt+E acts like Raz. The QTRY_ checks poll until each accelerator's click has ended.
    QTRY_COMPARE(label("messagevalid")->text(), QString("Entrer et valider le nombre !"));
    QCOMPARE(shown(), QString());
    QTest::keyClick(window.get(), Qt::Key_4, Qt::AltModifier);
    QTRY_COMPARE(shown(), QString("4"));
    QTest::keyClick(window.get(), Qt::Key_9, Qt::AltModifier);
    QTRY_COMPARE(shown(), QString("49"));
    QTest::keyClick(window.get(), Qt::Key_V, Qt::AltModifier);
    QTRY_VERIFY(!button("Valider")->isEnabled());
    // After validating 49, Alt+A adds one (50), Alt+S steps up (51), Alt+R takes one away (50) and
    // Alt+P steps down (49).
    QTest::keyClick(window.get(), Qt::Key_A, Qt::AltModifier);
    QTRY_COMPARE(shown(), QString("50"));
    QTest::keyClick(window.get(), Qt::Key_S, Qt::AltModifier);
    QTRY_COMPARE(shown(), QString("51"));
    QTest::keyClick(window.get(), Qt::Key_R, Qt::AltModifier);
    QTRY_COMPARE(shown(), QString("50"));
    QTest::keyClick(window.get(), Qt::Key_P, Qt::AltModifier);
    QTRY_COMPARE(shown(), QString("49"));
}

void WindowTest::disabledButtonDoesNothing()
{
    // Before any Raz, sept and Valider are disabled, so clicking them changes neither the display
    // nor the message.
    click("sept");
    click("Valider");
    QCOMPARE(shown(), QString());
    QCOMPARE(label("messagevalid")->text(), QString());
}

void WindowTest::helpOpensTheFileFound()
{
    // The first folder is empty and the second holds Numerilo.txt, so the search must pass over
    // the first folder to find the file.
    QTemporaryDir empty;
    QTemporaryDir withHelp;
    QFile help(withHelp.filePath("Numerilo.txt"));
    QVERIFY(help.open(QIODevice::WriteOnly));
    help.close();
    window->setHelpFolders({empty.path(), withHelp.path()});

    // F1 opens the help once, and the menu's Aide entry opens it a second time; this is why the
    // desktop receives the same URL twice.
    QTest::keyClick(window.get(), Qt::Key_F1);
    QMenu* menu = this->menu();
    // The right-click point is given in window coordinates and, mapped, as a global position, so
    // the window opens its context menu there.
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(20, 300),
                                 window->mapToGlobal(QPoint(20, 300)));
    QApplication::sendEvent(window.get(), &rightClick);
    QTRY_VERIFY(menu->isVisible());
    QAction* aide = window->findChild<QAction*>("Aide1");
    QCOMPARE(aide->text(), QString("Aide"));
    QCOMPARE(aide->shortcut(), QKeySequence(Qt::Key_F1));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(aide).center());

    const QUrl expected = QUrl::fromLocalFile(QFileInfo(help).absoluteFilePath());
    // The desktop's opener runs apart: its answer comes when it exits.
    QTRY_COMPARE(openedByDesktop(), (QList<QUrl>{expected, expected}));
    // The help goes to the desktop's opener; no in-program help form is created.
    QCOMPARE(window->findChild<QWidget*>("FormAide"), nullptr);
}

// The help text's table of keys lists each menu entry's key of one letter
// or function key: a key the class cannot find is no key at all.
void WindowTest::everyMenuKeyIsInTheHelp()
{
    QFile file(QStringLiteral(":/Numerilo.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString help = QString::fromUtf8(file.readAll());
    int keys = 0;
    for (const QAction* action : window->findChildren<QAction*>()) {
        // The help names Escape and Backspace as French keyboards do.
        const QString key = action->shortcut()
                                .toString()
                                .replace("Esc", QString::fromUtf8("Échap"))
                                .replace("Backspace", QString::fromUtf8("Retour arrière"));
        // Actions without a shortcut, and page keys, are left out of the check.
        if (key.isEmpty() || key.startsWith("Pg"))
            continue;
        ++keys;
        // The key must begin a line after two spaces and be followed by at least three spaces and
        // then text, for example "\n  F1   Aide".
        QVERIFY2(help.contains(QRegularExpression("\\n  " + QRegularExpression::escape(key) + " {3,}\\S")),
                 qPrintable(action->objectName() + " " + key));
    }
    // Requiring at least five keys stops the test from passing with nothing checked.
    QVERIFY(keys >= 5);
}

void WindowTest::authorWindowShowsAndHides()
{
    QLabel* image = label("Image1");
    QCOMPARE(image->geometry(), QRect(404, 299, 33, 34));
    QCOMPARE(image->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(!image->pixmap().isNull());

    // A QPointer shows whether the author window is deleted at any point during the test.
    QPointer<TForm3> form = author.get();
    QTest::mouseClick(image, Qt::LeftButton);
    QVERIFY(form->isVisible());
    QCOMPARE(form->windowModality(), Qt::NonModal);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    // Both windows stay usable.
    click("Raz");
    QCOMPARE(label("messagevalid")->text(), QString("Entrer et valider le nombre !"));

    // A second click on the image leaves the window shown; it does not hide it.
    QTest::mouseClick(image, Qt::LeftButton);
    QVERIFY(form->isVisible());

    QTest::mouseClick(form->findChild<QPushButton*>("Button1"), Qt::LeftButton);
    QVERIFY(!form->isVisible());
    QTest::mouseClick(image, Qt::LeftButton);
    QVERIFY(form->isVisible());
    // Closing only hides the author window: the pointer stays set, and the next click shows the
    // same object.
    form->close();
    QVERIFY(form);
    QVERIFY(!form->isVisible());
    QTest::mouseClick(image, Qt::LeftButton);
    QVERIFY(form && form->isVisible());
    QCOMPARE(form.data(), author.get());
}

void WindowTest::closingMainWindowEndsTheProgram()
{
    QTest::mouseClick(label("Image1"), Qt::LeftButton);
    QVERIFY(author->isVisible());
    bool timedOut = false;
    // The close is queued so that it runs inside exec. The program must then end with code 0 even
    // while the author window is still visible.
    QTimer::singleShot(0, window.get(), [this] { window->close(); });
    // If the close does not end the loop, this guard stops it after 5 s with code 1 and sets the
    // flag.
    QTimer::singleShot(5000, this, [&timedOut] {
        timedOut = true;
        QApplication::exit(1);
    });
    const int code = QApplication::exec();
    QVERIFY(!timedOut);
    QCOMPARE(code, 0);
}

void WindowTest::randomClicksKeepAValidRegister()
{
    using compteur::Button;
    // A fixed seed makes the 1500 clicks the same on every run.
    std::mt19937 rng(42);
    compteur::Reference reference;
    std::uniform_int_distribution<int> pick(0, compteur::kButtonCount - 1);
    for (int i = 0; i < 1500; ++i) {
        const auto b = static_cast<Button>(pick(rng));
        QPushButton* target = button(kButtonNames[static_cast<int>(b)]);
        // The reference applies only clicks on enabled buttons, because a click on a disabled
        // button does nothing in the window.
        if (target->isEnabled())
            reference.apply(b);
        QTest::mouseClick(target, Qt::LeftButton);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        const std::string expected = reference.display();
        // After every click, the display, message, each button's enabled state and nombrevalide
        // must all match the reference.
        QCOMPARE(shown(), QString::fromStdString(expected));
        QCOMPARE(label("messagevalid")->text(), QString::fromUtf8(reference.messageLine.c_str()));
        for (int k = 0; k < compteur::kButtonCount; ++k)
            QCOMPARE(button(kButtonNames[k])->isEnabled(), reference.enabled[k]);
        QCOMPARE(window->counter().nombrevalide, reference.nombrevalide);
    }
    // The number of refusal boxes seen must equal the count the reference expected.
    QCOMPARE(popups.size(), reference.popupCount);
}

QTEST_MAIN(WindowTest)
#include "window_test.moc"
