// SPDX-License-Identifier: GPL-3.0-or-later
#include "context_menu.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QProxyStyle>
#include <QScreen>

namespace {

// The smallest font a menu shrinks to, in points: below it the board is
// unreadable anyway.
constexpr qreal kSmallestPoints = 6;

// The size `menu` takes in one column, whatever its screen: its visible
// entries one under the other, with its margins above and below.
QSize oneColumnSize(QMenu* menu)
{
    int height = 0;
    int top = -1;
    for (QAction* action : menu->actions()) {
        const QRect rect = menu->actionGeometry(action);
        if (rect.isEmpty())
            continue;
        if (top < 0)
            top = rect.top();
        height += rect.height();
    }
    return {menu->sizeHint().width(), height + 2 * std::max(top, 0)};
}

// Qt's Fusion style draws an entry's check column wider as the entry grows
// taller, beyond the room it asks for, and cuts the entry's text by as
// much: each entry asks for three quarters of its height more.
class RoomyEntries : public QProxyStyle {
public:
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override
    {
        QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
        if (type == CT_MenuItem)
            size.rwidth() += size.height() * 3 / 4;
        return size;
    }
};

} // namespace

ContextMenu::ContextMenu(QWidget* window)
    : QObject(window), window_(window), font_(QApplication::font("QMenu"))
{
}

void ContextMenu::addPart(std::function<void(QMenu*)> fill)
{
    parts_.push_back(std::move(fill));
}

QMenu* ContextMenu::menu()
{
    if (menu_)
        return menu_;
    menu_ = new QMenu(window_);
    menu_->setObjectName("PopupMenu1");
    for (const std::function<void(QMenu*)>& fill : parts_)
        fill(menu_);
    auto* style = new RoomyEntries;
    style->setParent(menu_);
    for (QMenu* each : menus())
        each->setStyle(style);
    applyFont(font_);
    return menu_;
}

void ContextMenu::popup(QPoint at, QAction* entry)
{
    menu();
    const QScreen* screen = QGuiApplication::screenAt(at);
    fitInto((screen ? screen : window_->screen())->availableGeometry());
    (entry ? entry->menu<QMenu*>() : menu_)->popup(at);
}

void ContextMenu::setFont(const QFont& font)
{
    font_ = font;
    if (menu_)
        applyFont(font_);
}

QList<QMenu*> ContextMenu::menus() const
{
    return QList<QMenu*>{menu_} + menu_->findChildren<QMenu*>();
}

// A submenu is a window of its own, which takes no font from its parent.
void ContextMenu::applyFont(const QFont& font)
{
    for (QMenu* each : menus())
        each->setFont(font);
}

void ContextMenu::fitInto(const QRect& room)
{
    QFont font = font_;
    for (;;) {
        applyFont(font);
        QSize needed;
        for (QMenu* each : menus())
            needed = needed.expandedTo(oneColumnSize(each));
        const qreal points = font.pointSizeF();
        if ((needed.height() <= room.height() && needed.width() <= room.width()) || points <= kSmallestPoints)
            return;
        // About in proportion, the margins apart; a step at the least.
        const qreal ratio = std::min(qreal(room.height()) / needed.height(), qreal(room.width()) / needed.width());
        font.setPointSizeF(std::max(kSmallestPoints, std::min(points * ratio, points - 0.5)));
    }
}
