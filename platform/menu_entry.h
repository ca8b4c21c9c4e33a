// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAction>
#include <QKeySequence>
#include <QMenu>

// An entry of `menu`; with a key, also an action of `window`, so that its
// key works with the menu closed. An entry without one is its menu's alone:
// adding it to the window too would cost start-up and bring nothing.
inline QAction* addMenuEntry(QWidget* window, QMenu* menu, const char* name, const QString& caption,
                             const QKeySequence& key = {})
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    if (key.isEmpty())
        return action;
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    window->addAction(action);
    return action;
}
