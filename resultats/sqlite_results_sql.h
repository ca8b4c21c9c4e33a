// SPDX-License-Identifier: GPL-3.0-or-later
// What the SQLite store's files share: statements run with their values,
// and the forms dates and pupils take in the file.
#pragma once

#include <QDateTime>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

namespace sqlite_results {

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

} // namespace sqlite_results
