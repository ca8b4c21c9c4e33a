// SPDX-License-Identifier: GPL-3.0-or-later
// The window's context menu, made the first time it opens: a session that
// never opens it pays nothing for its entries. An entry with a key is an
// action of the window from the start (addKeyedAction), so that its key
// works before the menu is ever made; each part of the window puts its
// entries in when the menu is made, in the order the parts were added.
#pragma once

#include <QFont>
#include <QObject>
#include <QPoint>

#include <functional>
#include <vector>

class QMenu;
class QWidget;

class ContextMenu : public QObject {
public:
    explicit ContextMenu(QWidget* window);

    // `fill` puts a part's entries into the menu when it is made.
    void addPart(std::function<void(QMenu*)> fill);
    // The menu, PopupMenu1, made now with every part if it was not.
    QMenu* menu();
    void popup(QPoint at);
    // The menu's font, which follows the panel's scale.
    void setFont(const QFont& font);

private:
    QWidget* window_;
    QMenu* menu_ = nullptr;
    std::vector<std::function<void(QMenu*)>> parts_;
    QFont font_;
};
