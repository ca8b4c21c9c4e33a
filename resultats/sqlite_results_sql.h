// SPDX-License-Identifier: GPL-3.0-or-later
// What the SQLite store's files share: statements run with their values,
// SQLite's result codes, the forms dates and pupils take in the file, and
// the CSV lines of the export.
#pragma once

#include "compteur/releve.h"

#include <QByteArray>
#include <QDateTime>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <span>
#include <string>

namespace sqlite_results {

inline QString driver()
{
    return QStringLiteral("QSQLITE");
}

// The schema's version this program writes, its files' user_version.
int schemaVersion();
// The statements that take a file from `version` to the next, for
// 0 <= version < schemaVersion().
std::span<const char* const> migration(int version);

// Why a file of a later version is left alone: it may hold what this one
// cannot read.
inline QString newerVersion()
{
    return QStringLiteral("résultats écrits par une version plus récente de Numerilo");
}

// SQLite's primary result codes, as Qt's driver reports them.
enum Code { Perm = 3, Busy = 5, Locked = 6, ReadOnly = 8, IoErr = 10, Corrupt = 11, NotFound = 12, Full = 13,
            CantOpen = 14, Constraint = 19, NotADatabase = 26 };

inline int code(const QSqlError& error)
{
    return error.nativeErrorCode().toInt() & 0xff;
}

// Why answers wait: the key a journal keeps, as the band says it, and as
// it is said once they are written.
struct Raison {
    const char* cle;
    const char* attente;
    const char* passee;
};
inline constexpr Raison kRaisons[] = {
    {"occupe", "fichier occupé", "le fichier était occupé"},
    {"plein", "disque plein", "le disque était plein"},
    {"introuvable", "dossier introuvable", "le dossier était introuvable"},
    {"lecture-seule", "fichier en lecture seule", "le fichier était en lecture seule"},
    {"inaccessible", "fichier inaccessible", "le fichier était inaccessible"},
};

// The last failure's, for the results file `path`.
inline const Raison& raison(int failure, const QString& path)
{
    if (failure == Busy || failure == Locked)
        return kRaisons[0];
    if (failure == Full)
        return kRaisons[1];
    if (!QFileInfo::exists(QFileInfo(path).absolutePath()))
        return kRaisons[2];
    if (failure == ReadOnly || failure == Perm)
        return kRaisons[3];
    return kRaisons[4];
}

inline QString now()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

inline QDateTime date(const QVariant& text)
{
    return QDateTime::fromString(text.toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// A null QString binds as NULL, which the pupil's column refuses.
inline QString pupil(const QString& eleve)
{
    return eleve.isNull() ? QStringLiteral("") : eleve;
}

inline bool exec(QSqlQuery& query, const QString& sql, const QVariantList& values = {})
{
    if (!query.prepare(sql))
        return false;
    for (const QVariant& value : values)
        query.addBindValue(value);
    return query.exec();
}

// Sets how long the connection waits for another program's lock: the wait
// SQLite took, in milliseconds, or -1.
inline int setLockWait(QSqlQuery& query, int ms)
{
    return query.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(ms)) && query.next() ? query.value(0).toInt()
                                                                                         : -1;
}

// Windows' spreadsheets take the file for UTF-8 and its lines for lines
// only with the byte-order mark and CR LF.
inline QByteArray csvLine(const std::string& text)
{
    return QByteArray::fromStdString(text) + "\r\n";
}

inline QByteArray csvStart()
{
    return "\xEF\xBB\xBF" + csvLine(compteur::enTeteCsv());
}

} // namespace sqlite_results
