// SPDX-License-Identifier: GPL-3.0-or-later
// A role for screen readers that Qt does not give a widget class by itself.
#pragma once

#include <QAccessible>

// Widgets of class `className` (its C++ name, as moc knows it) are reported
// with `role`. Call before the first such widget is shown; again is harmless.
void giveAccessibleRole(const char* className, QAccessible::Role role);
