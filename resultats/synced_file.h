// SPDX-License-Identifier: GPL-3.0-or-later
// Files written so that what is said saved is on the disk: every write, the
// flush of Qt's buffer and the system's sync checked. Qt 6.4's
// QSaveFile::commit() misses a failed flush of its buffer (a full disk left
// an empty file, said written) and ignores the sync's answer.
#pragma once

#include <QByteArray>
#include <QString>

class QFileDevice;

// Flushes `file` and has the system put it on the disk: why not, in French
// for the teacher, or empty.
QString syncToDisk(QFileDevice& file);
// `text` as the whole of `file`, written beside it and renamed over it: a
// failure leaves a former file as it was. Why not, or empty.
QString writeWhole(const QString& file, const QByteArray& text);
// `text` added at the end of `file`, made if need be, and synced; a failure
// cuts the file back to what it held. Why not, or empty.
QString appendSynced(const QString& file, const QByteArray& text);
// The folder's entries on the disk too, where the system keeps them apart
// (a file just made in it): false when the system refuses.
bool syncFolder(const QString& folder);
