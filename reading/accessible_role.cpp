// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessible_role.h"

#include <QAccessibleWidget>
#include <QWidget>

#include <map>

namespace {

std::map<QString, QAccessible::Role>& roles()
{
    static std::map<QString, QAccessible::Role> byClass;
    return byClass;
}

// Qt asks this factory for each object's interface; it returns null, so Qt makes its own, unless
// the class was given a role and the object is a widget.
QAccessibleInterface* withRole(const QString& className, QObject* object)
{
    const auto found = roles().find(className);
    if (found == roles().end() || !object || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), found->second);
}

} // namespace

void giveAccessibleRole(const char* className, QAccessible::Role role)
{
    // The factory is installed with the first role only; later calls add or replace a class's
    // role.
    if (roles().empty())
        QAccessible::installFactory(withRole);
    roles()[QString::fromLatin1(className)] = role;
}
