// SPDX-License-Identifier: GPL-3.0-or-later
// The window's context menu, made the first time it opens: a session that
// never opens it pays nothing for its entries. An entry with a key is an
// action of the window from the start (addKeyedAction), so that its key
// works before the menu is ever made; each part of the window puts its
// entries in when the menu is made, in the order the parts were added.
#pragma once

#include <QFont>
#include <QList>
#include <QObject>
#include <QPoint>

#include <functional>
#include <vector>

class QAction;
class QMenu;
class QWidget;

class ContextMenu : public QObject {
public:
    explicit ContextMenu(QWidget* window);

    // `fill` puts a part's entries into the menu when it is made.
    void addPart(std::function<void(QMenu*)> fill);
    // The menu, PopupMenu1, made now with every part if it was not.
    QMenu* menu();
    // Opens the menu, or the submenu of its entry `entry`, at `at`, every
    // menu in one column of whole entries on that screen.
    void popup(QPoint at, QAction* entry = nullptr);
    // The menu's and its submenus' font, which follows the panel's scale.
    void setFont(const QFont& font);

private:
    // The panel's font, or a smaller one where a menu would be taller or
    // wider than `room`: QMenu would then show several columns, cut.
    void fitInto(const QRect& room);
    void applyFont(const QFont& font);
    // The menu and its submenus.
    QList<QMenu*> menus() const;

    QWidget* window_;
    QMenu* menu_ = nullptr;
    std::vector<std::function<void(QMenu*)>> parts_;
    QFont font_;
};
