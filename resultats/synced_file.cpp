// SPDX-License-Identifier: GPL-3.0-or-later
#include "synced_file.h"

#include "erreur_fichier.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

// Why a file could not be made: Qt says only that opening failed.
QString notMade(const QString& file)
{
    return QFileInfo(file).absoluteDir().exists() ? QStringLiteral("écriture refusée dans ce dossier")
                                                  : QStringLiteral("dossier introuvable");
}

} // namespace

QString syncToDisk(QFileDevice& file)
{
    if (!file.flush())
        return erreurFichier(file);
#ifdef Q_OS_WIN
    const bool synced = _commit(file.handle()) == 0;
#else
    const bool synced = ::fsync(file.handle()) == 0;
#endif
    return synced ? QString() : QStringLiteral("écriture sur le disque impossible");
}

QString writeWhole(const QString& file, const QByteArray& text)
{
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return notMade(file);
    QString why = out.write(text) == text.size() ? syncToDisk(out) : erreurFichier(out);
    if (!why.isEmpty()) {
        // The file beside goes; a former one stays as it was.
        out.cancelWriting();
        return why;
    }
    return out.commit() ? QString() : erreurFichier(out);
}

QString appendSynced(const QString& file, const QByteArray& text)
{
    QFile out(file);
    // Unbuffered: nothing of a failed write is left to be flushed later,
    // after the file is cut back.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return notMade(file);
    const qint64 held = out.size();
    const QString why = out.write(text) == text.size() ? syncToDisk(out) : erreurFichier(out);
    if (!why.isEmpty())
        out.resize(held);
    return why;
}

bool syncFolder(const QString& folder)
{
#ifdef Q_OS_WIN
    // NTFS journals a folder's entries itself.
    Q_UNUSED(folder);
    return true;
#else
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
#endif
}
