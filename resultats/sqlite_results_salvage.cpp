// SPDX-License-Identifier: GPL-3.0-or-later
// A damaged file: kept aside, its bytes unchanged, and every row that can
// still be read of it copied into the new file.
#include "sqlite_results_store.h"

#include "sqlite_results_readable.h"
#include "sqlite_results_sql.h"

#include "compteur/groupes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlDatabase>

#include <algorithm>

using namespace sqlite_results;

namespace {

// Formats a count with groupeParTrois for the recovery message.
QString grouped(qint64 n)
{
    return QString::fromStdString(compteur::groupeParTrois(n));
}

} // namespace

// Renames path_ in place to <base>-abime-<stamp><suffix>. If that name is taken it tries -2, -3
// and so on after the stamp. completeBaseName keeps every dot but the last, so "a.b.db" becomes
// "a.b-abime-<stamp>.db".
bool SqliteResultsStore::keepAside()
{
    const QFileInfo file(path_);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    // With no extension nothing is appended, not even a dot.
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
        // A rename that failed while the target is free is not a name clash, so trying further
        // numbers would not help.
        if (!QFileInfo::exists(aside))
            break;
    }
    error_ = QStringLiteral("fichier des résultats abîmé, impossible à mettre de côté : %1")
                 .arg(QDir::toNativeSeparators(path_));
    return false;
}

// Reads the four tables from the file kept aside and copies them into the new file in one
// transaction. It then sets lost_ and the message stored in recovered_.
void SqliteResultsStore::salvage()
{
    Table eleves;
    Table series;
    Table reponses;
    Table renommages;
    {
        const QString name = connection_ + QStringLiteral("-abime");
        {
            QSqlDatabase damaged = QSqlDatabase::addDatabase(driver(), name);
            damaged.setDatabaseName(keptAside_);
            // Read alone: the file kept aside stays as it was found.
            damaged.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            // If the file cannot be opened, the tables stay empty and the message below reports
            // that no answer was read.
            if (damaged.open()) {
                eleves = readEleves(damaged);
                series = readSeries(damaged);
                reponses = readReponses(damaged);
                renommages = readRenommages(damaged);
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
            // INSERT OR IGNORE skips a row that clashes with one already in the new file, instead
            // of failing the whole copy.
            for (const QVariantList& row : std::as_const(eleves.rows))
                if (!exec(query, QStringLiteral("INSERT OR IGNORE INTO eleves(nom) VALUES (?)"), row))
                    return false;
            for (const QVariantList& row : std::as_const(series.rows)) {
                // coalesce turns a NULL pupil into '', since the column refuses NULL. Each row
                // must hold its values in the column order listed, with the series id first.
                if (!exec(query,
                          QStringLiteral("INSERT OR IGNORE INTO series(id, eleve, debut, exercice, jusqua, bonnes,"
                                         " repondues, terminee, fin) VALUES (?, coalesce(?, ''), ?, ?, ?, ?, ?, ?, ?)"),
                          row))
                    return false;
                ids.insert(row[0].toLongLong());
            }
            for (const QVariantList& row : std::as_const(reponses.rows)) {
                // row[1] is the answer's series. An answer whose series was not copied is dropped,
                // since nothing would say whose it is.
                if (!ids.contains(row[1].toLongLong()))
                    continue;
                if (!exec(query,
                          QStringLiteral("INSERT OR IGNORE INTO reponses(id, serie, moment, question, donnee, bonne,"
                                         " juste, secondes) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                          row))
                    return false;
                // An ignored duplicate affects 0 rows, so kept counts only the answers actually
                // inserted.
                kept += query.numRowsAffected();
            }
            // Renames still say under which name another computer's copy merges.
            for (const QVariantList& row : std::as_const(renommages.rows))
                if (!exec(query, QStringLiteral("INSERT OR IGNORE INTO renommages(ancien, nouveau, moment)"
                                                " VALUES (?, ?, ?)"), row))
                    return false;
            return true;
        },
        true, error);
    // The transaction was rolled back, so nothing was kept.
    if (!written)
        kept = 0;
    // Any loss sets lost_. Examples are a failed copy, a table not read whole, or fewer rows than
    // held. For instance, 120 answers held with 100 kept sets it.
    lost_ = !written || !eleves.whole || !series.whole || !reponses.whole || eleves.rows.size() < eleves.held
        || series.rows.size() < series.held || kept < reponses.held;
    const QString aside = QDir::toNativeSeparators(keptAside_);
    // The total is never below the recovered count. With 5 kept and 0 held, the message reads 5
    // out of 5.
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
