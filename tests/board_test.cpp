// SPDX-License-Identifier: GPL-3.0-or-later
// The program on the classroom board, offscreen: pop-ups and menu at the
// panel's scale, full screen in and out, the author window from the menu
// and its keys, and the help window when the desktop cannot show the help.
#include "window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QLayout>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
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
    void helpWindowInsideTheScreen_data();
    void helpWindowInsideTheScreen();
    void layoutWhateverTheOrder_data();
    void layoutWhateverTheOrder();
    void bandsNeverGrowPastTheScreen();

private:
    BoxSize popupAt(QSize windowSize);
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
    QMenu* menu = this->menu();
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
    QVERIFY(menu()->actions().contains(entry));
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
    QVERIFY(menu()->actions().contains(entry));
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

void BoardTest::helpWindowInsideTheScreen_data()
{
    QTest::addColumn<QSize>("panel");
    QTest::newRow("design size") << QSize(444, 339);
    QTest::newRow("larger than the screen's help") << QSize(1600, 1200);
}

// Placed by the program, centred on the panel's screen and never past it.
void BoardTest::helpWindowInsideTheScreen()
{
    QFETCH(QSize, panel);
    QTemporaryDir empty;
    window->setHelpFolders({empty.path()});
    window->resize(panel);
    QTest::keyClick(window.get(), Qt::Key_F1);
    QWidget* help = helpWindow();
    QVERIFY(help && help->isVisible());
    const QRect area = window->screen()->availableGeometry();
    QVERIFY2(area.contains(help->frameGeometry()), qPrintable(QString("%1,%2 %3x%4")
                                                                  .arg(help->frameGeometry().x())
                                                                  .arg(help->frameGeometry().y())
                                                                  .arg(help->frameGeometry().width())
                                                                  .arg(help->frameGeometry().height())));
    QVERIFY((help->frameGeometry().center() - area.center()).manhattanLength() <= 2);
    help->close();
}

void BoardTest::layoutWhateverTheOrder_data()
{
    // F: full screen in or out, L: the words band on or off, 9 and 1: the
    // step of the top column or of one. Then the window's size once normal.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QSize>("normal");
    QTest::newRow("band in full screen") << "FLF" << QSize(444, 403);
    QTest::newRow("band off in full screen") << "LFLF" << QSize(444, 339);
    QTest::newRow("band, then full screen") << "LFF" << QSize(444, 403);
    QTest::newRow("long step, band in full screen") << "9FLF" << QSize(444, 403);
    QTest::newRow("band, long step in full screen") << "F9LL1LF" << QSize(444, 403);
    QTest::newRow("band twice in full screen") << "FLLLF" << QSize(444, 403);
    QTest::newRow("band in a normal window") << "LLL" << QSize(444, 403);
}

// Full screen, the words band and the step in any order: every caption keeps
// the window's font unless it must shrink to fit, and fits whole; back to
// a normal window, its size follows the band.
void BoardTest::layoutWhateverTheOrder()
{
    QFETCH(QString, steps);
    QFETCH(QSize, normal);
    auto isFull = [this] { return bool(window->windowState() & Qt::WindowFullScreen); };
    const auto checkCaptions = [this](const QString& after) {
        const int windowPixels = window->font().pixelSize();
        for (const char* name : kButtonNames) {
            QPushButton* b = button(name);
            const QString caption = b->text().remove('&');
            const int room = b->width();
            QVERIFY2(QFontMetrics(b->font()).horizontalAdvance(caption) < room,
                     qPrintable(after + ": " + caption));
            // Only the step's captions are fitted, with a margin each side.
            const bool step = QByteArray(name) == "Ajouter" || QByteArray(name) == "Retrancher";
            const int margins = qRound(2 * 6 * window->scale());
            if (step && QFontMetrics(window->font()).horizontalAdvance(caption) > room - margins)
                QVERIFY2(b->font().pixelSize() < windowPixels, qPrintable(after + ": " + caption));
            // The comma is in the digits' font, to be seen; Effacer's sign
            // larger than the keypad's captions.
            else if (QByteArray(name) == "virgule")
                QCOMPARE(b->font().pixelSize(), label("Unites")->font().pixelSize());
            else if (QByteArray(name) == "Effacer")
                QVERIFY2(b->font().pixelSize() > windowPixels, qPrintable(after + ": " + caption));
            else
                QVERIFY2(b->font().pixelSize() == windowPixels, qPrintable(after + ": " + caption));
        }
    };
    for (qsizetype i = 0; i < steps.size(); ++i) {
        const QChar step = steps[i];
        if (step == 'F') {
            const bool wasFull = isFull();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F11);
            QTRY_VERIFY(isFull() != wasFull);
            QTRY_COMPARE(window->size(), wasFull ? normal : window->screen()->geometry().size());
        } else if (step == 'L') {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_L);
        } else {
            action(step == '9' ? "Pas100000000" : "Pas1")->trigger();
        }
        checkCaptions(steps.left(i + 1));
    }
    QVERIFY(!isFull());
    QCOMPARE(window->size(), normal);
}

// The help file is found, but the desktop has nothing to open it with. On
// Windows that cannot be: the shell opens any text file, with Notepad at the
// least, and the program's own window stays closed.
void BoardTest::helpWindowWhenTheDesktopCannotOpenIt()
{
    QTemporaryDir withHelp;
    QFile file(withHelp.filePath("Numerilo.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    window->setHelpFolders({withHelp.path()});
#if defined(Q_OS_WIN)
    window->findChild<QAction*>("Aide1")->trigger();
    QCOMPARE(openedByDesktop(), QList<QUrl>{QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath())});
    QVERIFY(!helpWindow());
    return;
#endif
    // xdg-open starts, and exits 3: no viewer for the file.
    setOpenerStatus(3);
    window->findChild<QAction*>("Aide1")->trigger();
    QTRY_VERIFY(helpWindow() && helpWindow()->isVisible());
    QCOMPARE(openedByDesktop().size(), 1);
    QCOMPARE(qobject_cast<QPlainTextEdit*>(helpWindow())->font().pixelSize(), 13);
}

// A window almost as high as the screen: the words and the decomposition
// would take it past the screen's bottom. It stops there, the panel smaller;
// without them, it is as it was.
void BoardTest::bandsNeverGrowPastTheScreen()
{
    const QRect available = window->screen()->availableGeometry();
    const double scale = (available.height() - 80) / 339.0;
    const QSize panel = (QSizeF(444, 339) * scale).toSize();
    window->resize(panel);
    window->move(window->x(), available.top() + 20);
    QTRY_COMPARE(window->size(), panel);
    type("ld");
    const QRect frame = window->frameGeometry();
    QVERIFY2(frame.top() >= available.top() && frame.bottom() <= available.bottom(),
             qPrintable(QString("%1-%2 in %3-%4").arg(frame.top()).arg(frame.bottom()).arg(available.top()).arg(available.bottom())));
    QVERIFY(window->scale() < scale - 0.1);
    QVERIFY(label("decomposition")->geometry().bottom() <= window->height());
    type("ld");
    QCOMPARE(window->size(), panel);
    QVERIFY(qAbs(window->scale() - scale) < 0.01);
}

QTEST_MAIN(BoardTest)
#include "board_test.moc"
