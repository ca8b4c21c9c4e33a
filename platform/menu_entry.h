// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAction>
#include <QKeySequence>
#include <QMenu>

// An entry of `menu` without a key, its menu's alone.
inline QAction* addMenuEntry(QMenu* menu, const char* name, const QString& caption)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
}

// An action of `window` with its key, which works whether the menu that
// shows it has been made or not; the menu adds it when it is made.
inline QAction* addKeyedAction(QWidget* window, const char* name, const QString& caption, const QKeySequence& key)
{
    auto* action = new QAction(caption, window);
    action->setObjectName(name);
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    window->addAction(action);
    return action;
}
