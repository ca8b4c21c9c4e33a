// SPDX-License-Identifier: GPL-3.0-or-later
// A damaged file: kept aside, its bytes unchanged, and every row that can
// still be read of it copied into the new file.
#include "sqlite_results_store.h"

#include "sqlite_results_sql.h"

#include "compteur/groupes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlDatabase>

#include <algorithm>
#include <limits>

using namespace sqlite_results;

namespace {

const QStringList kEleves = {QStringLiteral("nom")};
const QStringList kSeries = {QStringLiteral("id"),        QStringLiteral("eleve"),     QStringLiteral("debut"),
                             QStringLiteral("exercice"),  QStringLiteral("jusqua"),    QStringLiteral("bonnes"),
                             QStringLiteral("repondues"), QStringLiteral("terminee"),  QStringLiteral("fin")};
const QStringList kReponses = {QStringLiteral("id"),       QStringLiteral("serie"),  QStringLiteral("moment"),
                               QStringLiteral("question"), QStringLiteral("donnee"), QStringLiteral("bonne"),
                               QStringLiteral("juste"),    QStringLiteral("secondes")};

struct Table {
    QList<QVariantList> rows;
    // How many it held, as far as anything tells: its rows, or a count
    // through an index when pages of the table itself are lost.
    qint64 held = 0;
    // Its columns could be read.
    bool known = false;
};

qint64 count(QSqlDatabase& db, const QString& sql)
{
    QSqlQuery query(db);
    return query.exec(sql) && query.next() ? query.value(0).toLongLong() : 0;
}

// The rows of `table` that can be read, `columns` of each (null where the
// file has no such column), in the order they were written. Read from the
// table alone, an index being perhaps what is damaged; past a page that
// cannot be read, the next rows are sought one id after another.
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
    }
    found.known = !present.isEmpty();
    if (!found.known)
        return found;
    QStringList select;
    for (const QString& column : columns)
        select << (present.contains(column) ? column : QStringLiteral("NULL"));
    const QString sql = QStringLiteral("SELECT rowid, %1 FROM %2 NOT INDEXED WHERE rowid >= ? ORDER BY rowid")
                            .arg(select.join(QStringLiteral(", ")), table);
    QSqlQuery last(db);
    const bool bounded = last.exec(QStringLiteral("SELECT max(rowid) FROM %1").arg(table)) && last.next();
    const qint64 end = bounded ? last.value(0).toLongLong() : std::numeric_limits<qint64>::max();
    qint64 from = std::numeric_limits<qint64>::min();
    // A lost page holds a few hundred rows at most; past that the ids are
    // sought further and further apart.
    constexpr int kOneByOne = 1024;
    for (int misses = 0; misses < kOneByOne + 48 && from <= end;) {
        QSqlQuery query(db);
        query.setForwardOnly(true);
        bool failed = !exec(query, sql, {from});
        while (!failed && query.next()) {
            from = query.value(0).toLongLong() + 1;
            misses = 0;
            QVariantList row;
            for (int c = 1; c <= columns.size(); ++c)
                row << query.value(c);
            found.rows << row;
        }
        if (!failed && !query.lastError().isValid())
            break;
        ++misses;
        const qint64 step = misses <= kOneByOne ? 1 : qint64(1) << (misses - kOneByOne);
        if (from > std::numeric_limits<qint64>::max() - step)
            break;
        from += step;
    }
    found.held = std::max({qint64(found.rows.size()), count(db, QStringLiteral("SELECT count(*) FROM %1").arg(table)),
                           count(db, QStringLiteral("SELECT count(*) FROM %1 NOT INDEXED").arg(table))});
    return found;
}

QString grouped(qint64 n)
{
    return QString::fromStdString(compteur::groupeParTrois(n));
}

} // namespace

bool SqliteResultsStore::keepAside()
{
    const QFileInfo file(path_);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString suffix = file.suffix().isEmpty() ? QString() : QLatin1Char('.') + file.suffix();
    for (int n = 1;; ++n) {
        const QString aside = file.absolutePath() + QLatin1Char('/') + file.completeBaseName()
            + QStringLiteral("-abime-") + stamp + (n > 1 ? QStringLiteral("-%1").arg(n) : QString()) + suffix;
        // QFile::rename never replaces an existing file.
        if (QFile::rename(path_, aside)) {
            keptAside_ = aside;
            // A journal left beside it belongs to it, and would otherwise be
            // played back into the new file.
            const QString journal = QStringLiteral("-journal");
            if (QFile::exists(path_ + journal) && !QFile::rename(path_ + journal, aside + journal)) {
                error_ = QStringLiteral("journal du fichier abîmé impossible à mettre de côté : %1")
                             .arg(QDir::toNativeSeparators(path_ + journal));
                return false;
            }
            return true;
        }
        if (!QFileInfo::exists(aside))
            break;
    }
    error_ = QStringLiteral("fichier des résultats abîmé, impossible à mettre de côté : %1")
                 .arg(QDir::toNativeSeparators(path_));
    return false;
}

void SqliteResultsStore::salvage()
{
    Table eleves;
    Table series;
    Table reponses;
    {
        const QString name = connection_ + QStringLiteral("-abime");
        {
            QSqlDatabase damaged = QSqlDatabase::addDatabase(driver(), name);
            damaged.setDatabaseName(keptAside_);
            // Read alone: the file kept aside stays as it was found.
            damaged.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            if (damaged.open()) {
                eleves = readable(damaged, QStringLiteral("eleves"), kEleves);
                series = readable(damaged, QStringLiteral("series"), kSeries);
                reponses = readable(damaged, QStringLiteral("reponses"), kReponses);
            }
            damaged.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
    // An answer is back with its series, which says whose it is.
    qint64 kept = 0;
    QSqlError error;
    const bool written = transact(
        [&](QSqlQuery& query) {
            kept = 0;
            QSet<qint64> ids;
            for (const QVariantList& row : std::as_const(eleves.rows))
                if (!exec(query, QStringLiteral("INSERT OR IGNORE INTO eleves(nom) VALUES (?)"), row))
                    return false;
            for (const QVariantList& row : std::as_const(series.rows)) {
                if (!exec(query,
                          QStringLiteral("INSERT OR IGNORE INTO series(id, eleve, debut, exercice, jusqua, bonnes,"
                                         " repondues, terminee, fin) VALUES (?, coalesce(?, ''), ?, ?, ?, ?, ?, ?, ?)"),
                          row))
                    return false;
                ids.insert(row[0].toLongLong());
            }
            for (const QVariantList& row : std::as_const(reponses.rows)) {
                if (!ids.contains(row[1].toLongLong()))
                    continue;
                if (!exec(query,
                          QStringLiteral("INSERT OR IGNORE INTO reponses(id, serie, moment, question, donnee, bonne,"
                                         " juste, secondes) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                          row))
                    return false;
                kept += query.numRowsAffected();
            }
            return true;
        },
        true, error);
    if (!written)
        kept = 0;
    lost_ = !written || !eleves.known || !series.known || !reponses.known || eleves.rows.size() < eleves.held
        || series.rows.size() < series.held || kept < reponses.held;
    const QString aside = QDir::toNativeSeparators(keptAside_);
    const qint64 held = std::max(kept, reponses.held);
    if (held == 0) {
        recovered_ = QString::fromUtf8("Le fichier des résultats était abîmé\u00a0: aucune réponse n'a pu y être lue ;"
                                       " l'original est gardé sous « %1 ».")
                         .arg(aside);
        return;
    }
    recovered_ = QString::fromUtf8(held == 1 ? "Le fichier des résultats était abîmé\u00a0: %1 réponse sur %2 récupérée ;"
                                               " l'original est gardé sous « %3 »."
                                             : "Le fichier des résultats était abîmé\u00a0: %1 réponses sur %2 récupérées ;"
                                               " l'original est gardé sous « %3 ».")
                     .arg(grouped(kept), grouped(held), aside);
}
