// SPDX-License-Identifier: GPL-3.0-or-later
#include "announcement.h"

#include "accessible_role.h"
#include "grouped_by_three.h"

#include <QGuiApplication>
#include <QWindow>

Announcement::Announcement(QWidget* window) : QWidget(window)
{
    giveAccessibleRole("Announcement", QAccessible::Notification);
    setObjectName("annonce");
    // Nothing to see and nothing to click: only a screen reader knows it.
    setGeometry(0, 0, 0, 0);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this] {
        if (!waiting_.isEmpty() && hasFocusWindow())
            show(std::exchange(waiting_, QString()));
    });
}

void Announcement::announce(const QString& text)
{
    // Chosen from a menu, the text would reach the screen reader before the
    // window has the focus back, and the screen reader drops it as it
    // reads the window anew: it waits for the window's focus.
    if (hasFocusWindow()) {
        waiting_.clear();
        show(spoken(text));
    } else {
        waiting_ = spoken(text);
    }
}

void Announcement::announceNow(const QString& text)
{
    waiting_.clear();
    show(spoken(text));
}

bool Announcement::hasFocusWindow() const
{
    const QWindow* focus = QGuiApplication::focusWindow();
    return focus && focus == window()->windowHandle();
}

void Announcement::show(const QString& text)
{
    // Named while still shown, so that the screen reader's copy of the name
    // is brought up to date before the notification shows again.
    setAccessibleName(text);
    hide();
    QWidget::show();
}
