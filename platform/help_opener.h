// SPDX-License-Identifier: GPL-3.0-or-later
// Opens the help text with the desktop's own viewer, and tells when it could not.
#pragma once

#include <QString>

#include <functional>

class QObject;

// Asks the desktop to open `file`; runs `failed` (at once or later, and only
// while `context` lives) when nothing opened it.
void openWithDesktop(const QString& file, QObject* context, std::function<void()> failed);
