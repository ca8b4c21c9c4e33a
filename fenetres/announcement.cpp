// SPDX-License-Identifier: GPL-3.0-or-later
#include "announcement.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// Gives a widget of class Announcement the Notification role; for any other class or object it
// returns null, so that Qt asks its other accessibility factories.
QAccessibleInterface* accessibleAnnouncement(const QString& className, QObject* object)
{
    if (className == QLatin1String("Announcement") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    return nullptr;
}

} // namespace

Announcement::Announcement(QWidget* window) : QWidget(window)
{
    // The static's initializer runs once, with the first Announcement made, so the factory is
    // never installed twice.
    static const bool installed = (QAccessible::installFactory(accessibleAnnouncement), true);
    Q_UNUSED(installed);
    setObjectName("annonce");
    // Nothing to see and nothing to click: only a screen reader knows it.
    setGeometry(0, 0, 0, 0);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void Announcement::announce(const QString& text)
{
    // Hidden, renamed, then shown again: even the same text said twice makes a fresh show that
    // carries the new name.
    hide();
    setAccessibleName(text);
    show();
}
