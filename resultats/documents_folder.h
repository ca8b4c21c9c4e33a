// SPDX-License-Identifier: GPL-3.0-or-later
// Where a file dialog opens: the user's Documents folder, or their home
// when it has none.
#pragma once

#include <QDir>
#include <QStandardPaths>

inline QString documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}
