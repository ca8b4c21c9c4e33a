// SPDX-License-Identifier: GPL-3.0-or-later
#include "announcement.h"

#include "accessible_role.h"
#include "grouped_by_three.h"

Announcement::Announcement(QWidget* window) : QWidget(window)
{
    giveAccessibleRole("Announcement", QAccessible::Notification);
    setObjectName("annonce");
    // Nothing to see and nothing to click: only a screen reader knows it.
    setGeometry(0, 0, 0, 0);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void Announcement::announce(const QString& text)
{
    // Named while still shown, so that the screen reader's copy of the name
    // is brought up to date before the notification shows again.
    setAccessibleName(spoken(text));
    hide();
    show();
}
