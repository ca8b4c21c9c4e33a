// SPDX-License-Identifier: GPL-3.0-or-later
// A class list added, or taken back, in one transaction: a list of thirty
// is one wait for the file, and a failure leaves the class as it was.
#include "sqlite_results_store.h"

#include <QSqlQuery>

bool SqliteResultsStore::ajouterEleves(const QStringList& noms, QStringList& ajoutes)
{
    QStringList nouveaux;
    const bool ecrit = write([&](QSqlQuery& query) {
        if (!query.prepare(QStringLiteral("INSERT OR IGNORE INTO eleves(nom) VALUES (?)")))
            return false;
        for (const QString& nom : noms) {
            const QString eleve = nom.trimmed();
            if (eleve.isEmpty())
                continue;
            query.bindValue(0, eleve);
            if (!query.exec())
                return false;
            if (query.numRowsAffected() == 1)
                nouveaux.append(eleve);
        }
        return true;
    });
    if (ecrit)
        ajoutes = nouveaux;
    return ecrit;
}

bool SqliteResultsStore::annulerImportation(const QStringList& noms)
{
    QStringList avecResultats;
    const bool ecrit = write([&](QSqlQuery& query) {
        if (!query.prepare(QStringLiteral("SELECT count(*) FROM series WHERE eleve = ?")))
            return false;
        for (const QString& nom : noms) {
            query.bindValue(0, nom);
            if (!query.exec() || !query.next())
                return false;
            if (query.value(0).toInt() > 0)
                avecResultats.append(nom);
        }
        if (!avecResultats.isEmpty())
            return true;
        if (!query.prepare(QStringLiteral("DELETE FROM eleves WHERE nom = ?")))
            return false;
        for (const QString& nom : noms) {
            query.bindValue(0, nom);
            if (!query.exec())
                return false;
        }
        return true;
    });
    if (ecrit && !avecResultats.isEmpty())
        error_ = (avecResultats.size() == 1 ? QStringLiteral("%1 a déjà des résultats")
                                            : QStringLiteral("%1 ont déjà des résultats"))
                     .arg(avecResultats.join(QStringLiteral(", ")));
    return ecrit && avecResultats.isEmpty();
}
