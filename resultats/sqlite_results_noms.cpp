// SPDX-License-Identifier: GPL-3.0-or-later
// A pupil renamed on one computer keeps her answers when another's copy
// still has her former name: this file's renames are followed first; then
// a name it never had, whose answers are here under another pupil's, is
// taken for that pupil's.
#include "sqlite_results_noms.h"

#include "compteur/releve_formes.h"

#include <QSet>
#include <QSqlQuery>

namespace {

struct Renommage {
    QString ancien;
    QString nouveau;
    QString moment;
};

QString forme(const QString& texte)
{
    return QString::fromStdString(compteur::formeComparee(texte.toStdString()));
}

// The renames here, in their order, that the copy's name went through:
// each one followed, unless its former name was given to someone else here
// since and the copy's series began after it.
QString renomme(QString nom, const QString& debut, const QList<Renommage>& renommages, const QSet<QString>& classe)
{
    for (const Renommage& r : renommages) {
        if (r.ancien == nom && !(classe.contains(nom) && debut >= r.moment))
            nom = r.nouveau;
    }
    return nom;
}

bool lire(QSqlQuery& query, const char* sql)
{
    return query.prepare(QString::fromLatin1(sql)) && query.exec();
}

} // namespace

QString cle(const SerieImportee& serie, const ReponseImportee& reponse)
{
    const QChar separateur(0x1F); // the unit separator, which no one types
    return reponse.moment + separateur + serie.exercice + separateur + forme(reponse.question) + separateur
        + forme(reponse.donnee);
}

bool nomsIci(QSqlQuery& query, const QList<SerieImportee>& series, const QMultiHash<QString, Gardee>& gardees,
             QHash<const SerieImportee*, QString>& noms, QStringList& dits)
{
    QList<Renommage> renommages;
    QSet<QString> classe;
    if (!lire(query, "SELECT ancien, nouveau, moment FROM renommages ORDER BY moment, id"))
        return false;
    while (query.next())
        renommages.append({query.value(0).toString(), query.value(1).toString(), query.value(2).toString()});
    if (!lire(query, "SELECT nom FROM eleves"))
        return false;
    while (query.next())
        classe.insert(query.value(0).toString());
    if (!lire(query, "SELECT DISTINCT eleve FROM series"))
        return false;
    QSet<QString> ici = classe;
    while (query.next())
        ici.insert(query.value(0).toString());

    QSet<QString> siens;
    for (const SerieImportee& serie : series) {
        const QString nom = renomme(serie.eleve, serie.debut, renommages, classe);
        noms.insert(&serie, nom);
        siens.insert(nom);
    }
    // Whose answers here the answers of each name new here are.
    QHash<QString, QHash<QString, int>> deQui;
    for (const SerieImportee& serie : series) {
        const QString& nom = noms[&serie];
        if (nom.isEmpty() || ici.contains(nom))
            continue;
        QHash<QString, int>& trouves = deQui[nom];
        for (const ReponseImportee& reponse : serie.reponses) {
            const auto [debut, fin] = gardees.equal_range(cle(serie, reponse));
            for (auto g = debut; g != fin; ++g) {
                if (g->serie >= 0 && !g->eleve.isEmpty())
                    ++trouves[g->eleve];
            }
        }
    }
    QHash<QString, QString> trouve;
    for (auto n = deQui.constBegin(); n != deQui.constEnd(); ++n) {
        if (n->size() == 1 && n->constBegin().value() >= 2 && !siens.contains(n->constBegin().key()))
            trouve.insert(n.key(), n->constBegin().key());
    }
    QSet<QString> ditsDeja;
    for (const SerieImportee& serie : series) {
        QString& nom = noms[&serie];
        nom = trouve.value(nom, nom);
        const QString dit = QStringLiteral("« %1 » de la copie est « %2 » ici").arg(serie.eleve, nom);
        if (nom != serie.eleve && !ditsDeja.contains(dit)) {
            ditsDeja.insert(dit);
            dits.append(dit);
        }
    }
    return true;
}
