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

// With no handler for file URLs the offscreen desktop opens nothing, and
// says so: openUrl returns false.
void BoardTest::helpWindowWhenTheDesktopCannotOpenIt()
{
    QTemporaryDir withHelp;
    QFile file(withHelp.filePath("Numerilo.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    window->setHelpFolders({withHelp.path()});
    QDesktopServices::unsetUrlHandler("file");
    QVERIFY(!QDesktopServices::openUrl(QUrl::fromLocalFile(file.fileName())));

    window->findChild<QAction*>("Aide1")->trigger();
    QWidget* help = helpWindow();
    QVERIFY(help && help->isVisible());
    QCOMPARE(qobject_cast<QPlainTextEdit*>(help)->font().pixelSize(), 13);
}

QTEST_MAIN(BoardTest)
#include "board_test.moc"
