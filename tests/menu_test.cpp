// SPDX-License-Identifier: GPL-3.0-or-later
// The context menu on the classroom board, offscreen: in full screen and
// past the screen's size, the menu and each submenu one column of whole
// entries inside the screen, all in one font, the panel's where it fits.
#include "window_fixture.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QImage>
#include <QMenu>
#include <QScreen>
#include <QtTest>

#include <vector>

namespace {

// The entries `menu` shows, separators and hidden ones left out.
QList<QAction*> shownEntries(const QMenu* menu)
{
    QList<QAction*> shown;
    for (QAction* action : menu->actions()) {
        if (action->isVisible() && !action->isSeparator())
            shown.append(action);
    }
    return shown;
}

// Each entry's text as drawn, as wide as its whole text from the entry's
// left: an entry cut short shows an ellipsis there.
std::vector<QImage> drawnTexts(QMenu* menu)
{
    const QImage drawn = menu->grab().toImage();
    const QFontMetrics metrics(menu->font());
    std::vector<QImage> texts;
    for (QAction* action : shownEntries(menu)) {
        QRect rect = menu->actionGeometry(action);
        rect.setWidth(metrics.horizontalAdvance(action->text()));
        texts.push_back(drawn.copy(rect));
    }
    return texts;
}

} // namespace

class MenuTest : public WindowFixture {
    Q_OBJECT

private slots:
    void oneColumnOfWholeEntries_data();
    void oneColumnOfWholeEntries();
};

void MenuTest::oneColumnOfWholeEntries_data()
{
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<int>("times"); // the window's size, in design sizes, when not full screen
    QTest::addColumn<bool>("shrunk");
    QTest::newRow("full screen") << true << 0 << false;
    // The panel's font would make the menu taller than the screen.
    QTest::newRow("four times the design") << false << 4 << true;
}

void MenuTest::oneColumnOfWholeEntries()
{
    QFETCH(bool, fullScreen);
    QFETCH(int, times);
    QFETCH(bool, shrunk);
    // Decimal numbers give the menu its most entries.
    action("NombresDecimaux1")->trigger();
    if (fullScreen) {
        action("PleinEcran1")->trigger();
        QTRY_COMPARE(window->size(), window->screen()->size());
    } else {
        window->resize(QSize(444, 339) * times);
    }
    const QRect room = window->screen()->availableGeometry();
    const qreal panelPoints = QApplication::font("QMenu").pointSizeF() * window->scale();
    QMenu* menu = this->menu();
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(20, 300), window->mapToGlobal(QPoint(20, 300)));
    QApplication::sendEvent(window.get(), &rightClick);
    QTRY_VERIFY(menu->isVisible());
    qInfo("screen %dx%d, panel's menu font %.1f pt, menu's %.1f pt, %d px high", room.width(), room.height(),
          panelPoints, menu->font().pointSizeF(), menu->height());
    if (!shrunk)
        QCOMPARE(menu->font().pointSizeF(), panelPoints);
    else
        QVERIFY(menu->font().pointSizeF() < panelPoints);

    QList<QMenu*> menus{menu};
    menus += menu->findChildren<QMenu*>();
    QCOMPARE(menus.size(), 5);
    QSize largest;
    for (QMenu* m : menus) {
        const QString name = m->objectName();
        if (m != menu) {
            m->popup(room.topLeft());
            QTRY_VERIFY(m->isVisible());
        }
        QCOMPARE(m->font(), menu->font());
        QVERIFY2(room.contains(m->geometry()), qPrintable(name));
        largest = largest.expandedTo(m->size());
        const QList<QAction*> entries = shownEntries(m);
        const QFontMetrics metrics(m->font());
        for (QAction* entry : entries) {
            const QRect rect = m->actionGeometry(entry);
            QVERIFY2(rect.x() == m->actionGeometry(entries.front()).x(), qPrintable(name + ": " + entry->text()));
            const int needed = metrics.horizontalAdvance(entry->text())
                               + metrics.horizontalAdvance(entry->shortcut().toString(QKeySequence::NativeText));
            QVERIFY2(needed < rect.width(), qPrintable(name + ": " + entry->text()));
        }
        // A wider menu draws every entry's text the same: none was cut.
        const std::vector<QImage> drawn = drawnTexts(m);
        const int least = m->minimumWidth();
        m->setMinimumWidth(m->width() + 200);
        m->resize(m->sizeHint());
        const std::vector<QImage> wide = drawnTexts(m);
        m->setMinimumWidth(least);
        for (qsizetype i = 0; i < entries.size(); ++i)
            QVERIFY2(drawn[static_cast<std::size_t>(i)] == wide[static_cast<std::size_t>(i)],
                     qPrintable(name + ": " + entries[i]->text()));
        if (m != menu)
            m->close();
    }
    menu->close();
    // Shrunk no more than it needs: the tallest menu fills most of the
    // screen's height, or the widest most of its width.
    if (shrunk)
        QVERIFY(largest.height() > room.height() * 8 / 10 || largest.width() > room.width() * 8 / 10);
}

QTEST_MAIN(MenuTest)
#include "menu_test.moc"
