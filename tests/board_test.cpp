// SPDX-License-Identifier: GPL-3.0-or-later
// The program on the classroom board, offscreen: pop-ups and menu at the
// panel's scale, full screen in and out, the author window from the menu
// and its keys, and the help window when the desktop cannot show the help.
#include "window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QLayout>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct BoxSize {
    qreal fontPixels;
    QSize okButton;
    int leftMargin;
};

qreal pixelsOf(const QFont& font)
{
    return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
}

} // namespace

class BoardTest : public WindowFixture {
    Q_OBJECT

private slots:
    void popupAndMenuScaleWithThePanel();
    void fullScreenInAndOut();
    void authorWindowFromTheMenu();
    void authorWindowAtThePanelsScale_data();
    void authorWindowAtThePanelsScale();
    void helpWindowWhenNoFileIsFound();
    void helpWindowWhenTheDesktopCannotOpenIt();

private:
    BoxSize popupAt(QSize windowSize);
    QAction* action(const char* name) const { return window->findChild<QAction*>(name); }
    QWidget* helpWindow() const;
};

// The box that "Entrer un nombre." opens, measured while it is open.
BoxSize BoardTest::popupAt(QSize windowSize)
{
    window->resize(windowSize);
    BoxSize size{};
    whilePopupOpen = [&size] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        size = {pixelsOf(box->font()), box->button(QMessageBox::Ok)->size(),
                box->layout()->contentsMargins().left()};
    };
    // An empty register validated: its first step is refused.
    click("Raz");
    click("Valider");
    popups.clear();
    click("Ajouter");
    return size;
}

void BoardTest::popupAndMenuScaleWithThePanel()
{
    auto* menu = window->findChild<QMenu*>("PopupMenu1");
    const qreal menuAtDesign = pixelsOf(menu->font());
    const BoxSize design = popupAt(QSize(444, 339));
    QCOMPARE(popups.size(), std::size_t(1));
    // At the design size the box is Qt's own, untouched.
    QCOMPARE(design.fontPixels, pixelsOf(QApplication::font("QMessageBox")));

    const BoxSize twice = popupAt(QSize(888, 678));
    QCOMPARE(popups.size(), std::size_t(1));
    QCOMPARE(popups[0].title, QString("Numerilo"));
    QCOMPARE(popups[0].buttons, QStringList{"OK"});
    QVERIFY(popups[0].modal);
    // A dialog of the main window's, with no minimise or maximise button,
    // wider than its title and centred on the main window's screen.
    QCOMPARE(popups[0].owner, static_cast<QWidget*>(window.get()));
    QVERIFY(popups[0].flags.testFlag(Qt::Dialog));
    QVERIFY(!popups[0].flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!popups[0].flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(popups[0].width > QFontMetrics(QApplication::font()).horizontalAdvance("Numerilo"));
    QCOMPARE(popups[0].centre, window->screen()->availableGeometry().center());
    qInfo("pop-up at the design size: text %.0f px, OK %dx%d, margin %d; at twice: %.0f px, "
          "%dx%d, %d",
          design.fontPixels, design.okButton.width(), design.okButton.height(), design.leftMargin,
          twice.fontPixels, twice.okButton.width(), twice.okButton.height(), twice.leftMargin);
    auto aboutTwice = [](qreal big, qreal small) { return big >= 1.8 * small && big <= 2.2 * small; };
    QVERIFY(aboutTwice(twice.fontPixels, design.fontPixels));
    QVERIFY(aboutTwice(twice.okButton.height(), design.okButton.height()));
    QVERIFY(aboutTwice(twice.leftMargin, design.leftMargin));
    QVERIFY(aboutTwice(pixelsOf(menu->font()), menuAtDesign));

    window->resize(444, 339);
    QCOMPARE(pixelsOf(menu->font()), menuAtDesign);
}

void BoardTest::fullScreenInAndOut()
{
    QAction* entry = action("PleinEcran1");
    QVERIFY(entry && entry->isCheckable());
    QVERIFY(window->findChild<QMenu*>("PopupMenu1")->actions().contains(entry));
    QCOMPARE(entry->text(), QString::fromUtf8("Plein écran"));
    auto isFull = [this] { return bool(window->windowState() & Qt::WindowFullScreen); };

    // Escape out of full screen does nothing at all.
    click("Raz");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!isFull());
    QCOMPARE(label("messagevalid")->text(), QString("Entrer et valider le nombre !"));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F11);
    QTRY_VERIFY(isFull());
    QVERIFY(entry->isChecked());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!isFull());
    QVERIFY(!entry->isChecked());

    entry->trigger();
    QTRY_VERIFY(isFull());
    QVERIFY(entry->isChecked());
    entry->trigger();
    QTRY_VERIFY(!isFull());
    QVERIFY(!entry->isChecked());
}

void BoardTest::authorWindowFromTheMenu()
{
    QAction* entry = action("Auteur1");
    QVERIFY(entry);
    QVERIFY(window->findChild<QMenu*>("PopupMenu1")->actions().contains(entry));
    // Form3 belongs to the main window, so it stays above it.
    QCOMPARE(author->parentWidget(), window.get());
    QVERIFY(author->isWindow());

    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
        entry->trigger();
        QVERIFY(author->isVisible());
        QTest::keyClick(author->focusWidget(), key);
        QVERIFY2(!author->isVisible(), qPrintable(QKeySequence(key).toString()));
    }
}

// The author window opens at the panel's scale, centred on the main window.
void BoardTest::authorWindowAtThePanelsScale_data()
{
    QTest::addColumn<QSize>("panel");
    QTest::newRow("design") << QSize(444, 339);
    QTest::newRow("twice") << QSize(888, 678);
}

void BoardTest::authorWindowAtThePanelsScale()
{
    QFETCH(QSize, panel);
    window->resize(panel);
    const double scale = window->scale();
    action("Auteur1")->trigger();
    QVERIFY(author->isVisible());
    QCOMPARE(author->size(), QSize(191, 181) * scale);
    // Centred to the pixel, halves rounding either way.
    QVERIFY((author->frameGeometry().center() - window->frameGeometry().center()).manhattanLength() <= 2);
    auto* credit = author->findChild<QLabel*>("Label2");
    QCOMPARE(credit->font().pixelSize(), qRound(11 * scale));
    QCOMPARE(author->findChild<QPushButton*>("Button1")->size(), QSize(75, 25) * scale);
}

QWidget* BoardTest::helpWindow() const
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == "FormAide")
            return w;
    }
    return nullptr;
}

void BoardTest::helpWindowWhenNoFileIsFound()
{
    QTemporaryDir empty;
    window->setHelpFolders({empty.path()});
    window->resize(888, 678);
    QTest::keyClick(window.get(), Qt::Key_F1);
    QVERIFY(opened.isEmpty());
    QWidget* help = helpWindow();
    QVERIFY(help && help->isVisible());
    QCOMPARE(help->windowTitle(), QString("Aide de Numerilo"));
    auto* text = qobject_cast<QPlainTextEdit*>(help);
    QVERIFY(text && text->isReadOnly());
    QVERIFY(text->toPlainText().startsWith("NUMERILO"));
    // Scaled for the board like the panel: 13 px at the design size.
    QCOMPARE(text->font().pixelSize(), 26);

    QTest::keyClick(help, Qt::Key_Escape);
    QVERIFY(!help->isVisible());
}

// The help file is found, but the desktop has nothing to open it with.
void BoardTest::helpWindowWhenTheDesktopCannotOpenIt()
{
    QTemporaryDir withHelp;
    QFile file(withHelp.filePath("Numerilo.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    window->setHelpFolders({withHelp.path()});
#if defined(Q_OS_WIN)
    QSKIP("Windows' shell opens any text file, with Notepad at the least");
#endif
    // xdg-open starts, and exits 3: no viewer for the file.
    setOpenerStatus(3);
    window->findChild<QAction*>("Aide1")->trigger();
    QTRY_VERIFY(helpWindow() && helpWindow()->isVisible());
    QCOMPARE(openedByDesktop().size(), 1);
    QCOMPARE(qobject_cast<QPlainTextEdit*>(helpWindow())->font().pixelSize(), 13);
}

QTEST_MAIN(BoardTest)
#include "board_test.moc"
