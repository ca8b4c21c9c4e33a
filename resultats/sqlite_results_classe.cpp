// SPDX-License-Identifier: GPL-3.0-or-later
// The class list.
#include "sqlite_results_store.h"

#include "sqlite_results_sql.h"

#include "compteur/groupes.h"
#include "compteur/liste_eleves.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

using sqlite_results::exec;

QStringList SqliteResultsStore::eleves()
{
    QSqlQuery query;
    // When the file cannot be read, the list last read is returned, which is empty if none was
    // read in this run.
    if (!read(query, QStringLiteral("SELECT nom FROM eleves")))
        return classe_;
    QStringList noms;
    while (query.next())
        noms.append(query.value(0).toString());
    // French collation sorts accented names with their base letters rather than by code point.
    std::sort(noms.begin(), noms.end(), QCollator(QLocale(QLocale::French, QLocale::France)));
    classe_ = noms;
    // Records that the class has been read at least once in this run, which classeEnAttente()
    // relies on.
    classeLue_ = true;
    return noms;
}

bool SqliteResultsStore::classeEnAttente() const
{
    // True only while the class has never been read, no stopping reason is recorded and the file
    // is busy.
    return !classeLue_ && stopped_.isEmpty() && busy_;
}

namespace {

// A name the class cannot take, or empty.
QString refusal(const QString& eleve)
{
    // Covers the empty name and "Sans nom"; the second message puts kInsecable before its colon.
    if (eleve.isEmpty())
        return QStringLiteral("nom vide");
    if (compteur::estSansNom(eleve.toStdString()))
        return QString::fromUtf8("« %1 » n'est pas un nom d'élève%2: c'est celui des séries faites sans choisir d'élève")
            .arg(eleve, QString::fromUtf8(compteur::kInsecable));
    return {};
}

} // namespace

bool SqliteResultsStore::ajouterEleve(const QString& nom)
{
    const QString eleve = nom.trimmed();
    if (const QString refused = refusal(eleve); !refused.isEmpty()) {
        error_ = refused;
        return false;
    }
    // The duplicate check is left to the database: INSERT OR IGNORE changes no row for a name
    // already there, and the message given names that case.
    return writeOneRow(QStringLiteral("INSERT OR IGNORE INTO eleves(nom) VALUES (?)"), {eleve},
                       QStringLiteral("« %1 » est déjà dans la classe").arg(eleve));
}

bool SqliteResultsStore::renameRefused(QSqlQuery& query, const QString& ancien, const QString& nouveau,
                                       bool& refused)
{
    // The same query runs twice, first for the new name, then for the old one.
    const QString count = QStringLiteral("SELECT count(*) FROM eleves WHERE nom = ?");
    if (!exec(query, count, {nouveau}) || !query.next())
        return false;
    // Renaming a pupil to the same name is not refused as taken.
    if (nouveau != ancien && query.value(0).toInt() > 0) {
        error_ = QStringLiteral("« %1 » est déjà dans la classe").arg(nouveau);
        refused = true;
        // Returns true because the SQL worked; callers tell a refusal from a failure by `refused`.
        return true;
    }
    if (!exec(query, count, {ancien}) || !query.next())
        return false;
    if (query.value(0).toInt() == 0) {
        error_ = QStringLiteral("« %1 » n'est pas dans la classe").arg(ancien);
        refused = true;
    }
    return true;
}

bool SqliteResultsStore::rename(QSqlQuery& query, const QString& ancien, const QString& nouveau)
{
    // The name changes in both the class and the series, so the results follow the pupil; a
    // renommages row is added only when the names differ.
    return exec(query, QStringLiteral("UPDATE eleves SET nom = ? WHERE nom = ?"), {nouveau, ancien})
        && exec(query, QStringLiteral("UPDATE series SET eleve = ? WHERE eleve = ?"), {nouveau, ancien})
        // Kept so that a copy from another computer under the former name
        // merges under this one.
        && (nouveau == ancien
            || exec(query, QStringLiteral("INSERT INTO renommages(ancien, nouveau, moment) VALUES (?, ?, ?)"),
                    {ancien, nouveau, sqlite_results::now()}));
}

bool SqliteResultsStore::renommerEleve(const QString& ancien, const QString& nouveau)
{
    // Only the new name is trimmed; the old one must match as given.
    const QString eleve = nouveau.trimmed();
    if (const QString refused = refusal(eleve); !refused.isEmpty()) {
        error_ = refused;
        return false;
    }
    bool refused = false;
    return write([&](QSqlQuery& query) {
        // Short-circuit: rename() runs only when the checks passed and nothing was refused.
        return renameRefused(query, ancien, eleve, refused) && (refused || rename(query, ancien, eleve));
    }) && !refused;
}

bool SqliteResultsStore::retirerEleve(const QString& nom, bool effacerResultats)
{
    bool absent = false;
    if (!write([&](QSqlQuery& query) {
            if (!exec(query, QStringLiteral("DELETE FROM eleves WHERE nom = ?"), {nom}))
                return false;
            // No row deleted means the pupil is not in the class; the series are then left alone
            // even when effacerResultats is set.
            absent = query.numRowsAffected() == 0;
            return absent || !effacerResultats
                || exec(query, QStringLiteral("DELETE FROM series WHERE eleve = ?"), {nom});
        }))
        return false;
    // error_ is set only after the write succeeded, so a write failure keeps the reason that
    // write() gave.
    if (absent)
        error_ = QStringLiteral("« %1 » n'est pas dans la classe").arg(nom);
    return !absent;
}
