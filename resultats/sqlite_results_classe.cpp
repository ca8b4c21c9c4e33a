// SPDX-License-Identifier: GPL-3.0-or-later
// The class list.
#include "sqlite_results_store.h"

#include "sqlite_results_sql.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

using sqlite_results::exec;

QStringList SqliteResultsStore::eleves()
{
    QSqlQuery query;
    if (!read(query, QStringLiteral("SELECT nom FROM eleves")))
        return classe_;
    QStringList noms;
    while (query.next())
        noms.append(query.value(0).toString());
    std::sort(noms.begin(), noms.end(), QCollator(QLocale(QLocale::French, QLocale::France)));
    classe_ = noms;
    classeLue_ = true;
    return noms;
}

bool SqliteResultsStore::classeEnAttente() const
{
    return !classeLue_ && stopped_.isEmpty() && busy_;
}

bool SqliteResultsStore::ajouterEleve(const QString& nom)
{
    const QString eleve = nom.trimmed();
    if (eleve.isEmpty()) {
        error_ = QStringLiteral("nom vide");
        return false;
    }
    return writeOneRow(QStringLiteral("INSERT OR IGNORE INTO eleves(nom) VALUES (?)"), {eleve},
                       QStringLiteral("« %1 » est déjà dans la classe").arg(eleve));
}

bool SqliteResultsStore::renommerEleve(const QString& ancien, const QString& nouveau)
{
    const QString eleve = nouveau.trimmed();
    if (eleve.isEmpty()) {
        error_ = QStringLiteral("nom vide");
        return false;
    }
    bool pris = false;
    bool absent = false;
    if (!write([&](QSqlQuery& query) {
            if (!exec(query, QStringLiteral("SELECT count(*) FROM eleves WHERE nom = ?"), {eleve}) || !query.next())
                return false;
            pris = eleve != ancien && query.value(0).toInt() > 0;
            if (pris)
                return true;
            if (!exec(query, QStringLiteral("UPDATE eleves SET nom = ? WHERE nom = ?"), {eleve, ancien}))
                return false;
            absent = query.numRowsAffected() == 0;
            return absent
                || exec(query, QStringLiteral("UPDATE series SET eleve = ? WHERE eleve = ?"), {eleve, ancien});
        }))
        return false;
    if (pris)
        error_ = QStringLiteral("« %1 » est déjà dans la classe").arg(eleve);
    else if (absent)
        error_ = QStringLiteral("« %1 » n'est pas dans la classe").arg(ancien);
    return !pris && !absent;
}

bool SqliteResultsStore::retirerEleve(const QString& nom, bool effacerResultats)
{
    bool absent = false;
    if (!write([&](QSqlQuery& query) {
            if (!exec(query, QStringLiteral("DELETE FROM eleves WHERE nom = ?"), {nom}))
                return false;
            absent = query.numRowsAffected() == 0;
            return absent || !effacerResultats
                || exec(query, QStringLiteral("DELETE FROM series WHERE eleve = ?"), {nom});
        }))
        return false;
    if (absent)
        error_ = QStringLiteral("« %1 » n'est pas dans la classe").arg(nom);
    return !absent;
}
