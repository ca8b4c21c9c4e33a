// SPDX-License-Identifier: GPL-3.0-or-later
#include "sqlite_results_readable.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <algorithm>
#include <limits>

namespace sqlite_results {

namespace {

qint64 count(QSqlDatabase& db, const QString& sql)
{
    QSqlQuery query(db);
    return query.exec(sql) && query.next() ? query.value(0).toLongLong() : 0;
}

// Read from the table alone, an index being perhaps what is damaged. A
// read stops at a page it cannot read; a seek fails only for the ids that
// would be on a lost page, so the next rows are sought one id after
// another, and every row that can be read alone by its id is found.
Table readable(QSqlDatabase& db, const QString& table, const QStringList& columns)
{
    Table found;
    QStringList present;
    {
        QSqlQuery info(db);
        if (!info.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table)))
            return found;
        while (info.next())
            present << info.value(1).toString();
        if (info.lastError().isValid())
            return found;
    }
    found.known = !present.isEmpty();
    if (!found.known)
        return found;
    QStringList select;
    for (const QString& column : columns)
        select << (present.contains(column) ? column : QStringLiteral("NULL"));
    QSqlQuery query(db);
    query.setForwardOnly(true);
    const bool prepared = query.prepare(QStringLiteral("SELECT rowid, %1 FROM %2 NOT INDEXED WHERE rowid >= ? ORDER BY rowid")
                                            .arg(select.join(QStringLiteral(", ")), table));
    QSqlQuery last(db);
    const bool bounded = last.exec(QStringLiteral("SELECT max(rowid) FROM %1").arg(table)) && last.next();
    const qint64 end = bounded ? last.value(0).toLongLong() : std::numeric_limits<qint64>::max();
    qint64 from = std::numeric_limits<qint64>::min();
    found.whole = prepared;
    // With the last id unknown, the pages on the way to it are lost: past
    // a thousand ids that cannot be read, the next are sought further and
    // further apart.
    constexpr int kOneByOne = 1024;
    for (int misses = 0; prepared && from <= end && (bounded || misses < kOneByOne + 48);) {
        query.bindValue(0, from);
        bool failed = !query.exec();
        while (!failed && query.next()) {
            // A copy brought from elsewhere may hold any id.
            const qint64 id = query.value(0).toLongLong();
            from = id < std::numeric_limits<qint64>::max() ? id + 1 : id;
            misses = 0;
            QVariantList row;
            for (int c = 1; c <= columns.size(); ++c)
                row << query.value(c);
            found.rows << row;
        }
        if (!failed && !query.lastError().isValid())
            break;
        found.whole = false;
        // The store's ids begin at 1.
        if (from < 1) {
            from = 1;
            continue;
        }
        ++misses;
        const qint64 step = bounded || misses <= kOneByOne ? 1 : qint64(1) << (misses - kOneByOne);
        if (from > std::numeric_limits<qint64>::max() - step)
            break;
        from += step;
    }
    found.held = std::max({qint64(found.rows.size()), count(db, QStringLiteral("SELECT count(*) FROM %1").arg(table)),
                           count(db, QStringLiteral("SELECT count(*) FROM %1 NOT INDEXED").arg(table))});
    return found;
}

} // namespace

Table readEleves(QSqlDatabase& db)
{
    return readable(db, QStringLiteral("eleves"), {QStringLiteral("nom")});
}

Table readSeries(QSqlDatabase& db)
{
    return readable(db, QStringLiteral("series"),
                    {QStringLiteral("id"), QStringLiteral("eleve"), QStringLiteral("debut"), QStringLiteral("exercice"),
                     QStringLiteral("jusqua"), QStringLiteral("bonnes"), QStringLiteral("repondues"),
                     QStringLiteral("terminee"), QStringLiteral("fin")});
}

Table readReponses(QSqlDatabase& db)
{
    return readable(db, QStringLiteral("reponses"),
                    {QStringLiteral("id"), QStringLiteral("serie"), QStringLiteral("moment"), QStringLiteral("question"),
                     QStringLiteral("donnee"), QStringLiteral("bonne"), QStringLiteral("juste"),
                     QStringLiteral("secondes")});
}

Table readRenommages(QSqlDatabase& db)
{
    return readable(db, QStringLiteral("renommages"),
                    {QStringLiteral("ancien"), QStringLiteral("nouveau"), QStringLiteral("moment")});
}

} // namespace sqlite_results
