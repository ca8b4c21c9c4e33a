// SPDX-License-Identifier: GPL-3.0-or-later
// A class list added, or taken back, in one transaction: a list of thirty
// is one wait for the file, and a failure leaves the class as it was.
#include "sqlite_results_store.h"

#include "sqlite_results_sql.h"

#include "compteur/liste_eleves.h"

#include <QSqlQuery>

using sqlite_results::exec;

bool SqliteResultsStore::ajouterEleves(const QStringList& noms, QStringList& ajoutes, const QList<Renommage>& renommes)
{
    QStringList nouveaux;
    bool refused = false;
    const bool ecrit = write([&](QSqlQuery& query) {
        // Every rename checked before anything is written.
        for (const Renommage& r : renommes) {
            // Every rename is checked before anything is inserted. renameRefused() returns true
            // while setting `refused` when a rename is refused, and the lambda then stops without
            // writing anything.
            if (!renameRefused(query, r.ancien, r.nouveau, refused))
                return false;
            if (refused)
                return true;
        }
        for (const QString& nom : noms) {
            // Names are trimmed. Empty names and "Sans nom" are skipped silently, where
            // ajouterEleve() reports them.
            const QString eleve = nom.trimmed();
            if (eleve.isEmpty() || compteur::estSansNom(eleve.toStdString()))
                continue;
            // INSERT OR IGNORE leaves a name already in the class as it is, so a row counts as
            // added only when it is new; a name given twice in `noms` is listed once.
            if (!exec(query, QStringLiteral("INSERT OR IGNORE INTO eleves(nom) VALUES (?)"), {eleve}))
                return false;
            if (query.numRowsAffected() == 1)
                nouveaux.append(eleve);
        }
        // The renames run only after all inserts, and only once all of them passed the checks
        // above.
        for (const Renommage& r : renommes) {
            if (!rename(query, r.ancien, r.nouveau))
                return false;
        }
        return true;
    });
    // `ajoutes` is replaced only on success; otherwise it keeps what the caller passed.
    if (ecrit && !refused)
        ajoutes = nouveaux;
    return ecrit && !refused;
}

bool SqliteResultsStore::annulerImportation(const QStringList& noms, const QList<Renommage>& renommes)
{
    QStringList avecResultats;
    bool refused = false;
    const bool ecrit = write([&](QSqlQuery& query) {
        for (const QString& nom : noms) {
            // Every name is checked for series before anything is deleted, and all of those with
            // results are collected, not just the first.
            if (!exec(query, QStringLiteral("SELECT count(*) FROM series WHERE eleve = ?"), {nom}) || !query.next())
                return false;
            if (query.value(0).toInt() > 0)
                avecResultats.append(nom);
        }
        // Returning true here writes nothing more, and error_ is then set below.
        if (!avecResultats.isEmpty())
            return true;
        // Those renamed take their old names back, which none has taken since.
        for (const Renommage& r : renommes) {
            // The renames are checked the other way round: each current name back to its former
            // one.
            if (!renameRefused(query, r.nouveau, r.ancien, refused))
                return false;
            if (refused)
                return true;
        }
        for (const QString& nom : noms) {
            if (!exec(query, QStringLiteral("DELETE FROM eleves WHERE nom = ?"), {nom}))
                return false;
        }
        for (const Renommage& r : renommes) {
            if (!rename(query, r.nouveau, r.ancien))
                return false;
        }
        return true;
    });
    // One name takes the singular verb; several are joined by commas and take the plural.
    if (ecrit && !avecResultats.isEmpty())
        error_ = (avecResultats.size() == 1 ? QStringLiteral("%1 a déjà des résultats")
                                            : QStringLiteral("%1 ont déjà des résultats"))
                     .arg(avecResultats.join(QStringLiteral(", ")));
    // A refused rename leaves its reason in error_, set by renameRefused().
    return ecrit && avecResultats.isEmpty() && !refused;
}
