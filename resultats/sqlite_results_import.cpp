// SPDX-License-Identifier: GPL-3.0-or-later
// Another computer's results merged into this one's file.
#include "results_import_sources.h"
#include "sqlite_results_noms.h"
#include "sqlite_results_store.h"

#include "compteur/groupes.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

namespace {

// Each statement prepared once, and run for every row.
bool prepare(QSqlQuery& query, const char* sql)
{
    return query.prepare(QString::fromLatin1(sql));
}

// Binds by position from 0, so the values must come in the order of the statement's question
// marks; the statement must already be prepared.
bool run(QSqlQuery& query, const QVariantList& values)
{
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i, values[i]);
    return query.exec();
}

// The new answers of one series of the file, and the series of this
// computer that already holds some of its answers, if any.
struct Ajout {
    // Points into the list given to fusionner, which must outlive the Ajout.
    const SerieImportee* serie = nullptr;
    QString eleve; // as it is named here
    // The id of the series here that takes the new answers: -1 until a kept answer names one or a
    // new series is inserted.
    qint64 vers = -1;
    // True when vers came from an answer already kept here: no series is inserted, and that series
    // is scored again at the end.
    bool existante = false;
    QList<const ReponseImportee*> reponses;
};

// The answers kept between the file's first and last moments, the only
// ones that can be the file's: their series by what makes them the same.
bool dejaGardees(QSqlQuery& query, const QList<SerieImportee>& series, QMultiHash<QString, Gardee>& gardees)
{
    // Null until the first answer; moments are compared as strings, so the window runs from the
    // smallest to the largest of them.
    QString premier, dernier;
    for (const SerieImportee& serie : series) {
        for (const ReponseImportee& r : serie.reponses) {
            if (premier.isNull() || r.moment < premier)
                premier = r.moment;
            if (dernier.isNull() || r.moment > dernier)
                dernier = r.moment;
        }
    }
    // A file with no answers has nothing to compare: gardees stays empty and the merge goes on.
    if (premier.isNull())
        return true;
    if (!prepare(query, "SELECT s.eleve, r.moment, s.exercice, r.question, r.donnee, r.serie FROM reponses r"
                        " JOIN series s ON s.id = r.serie WHERE r.moment BETWEEN ? AND ?")
        || !run(query, {premier, dernier}))
        return false;
    while (query.next()) {
        SerieImportee serie;
        serie.eleve = query.value(0).toString();
        serie.exercice = query.value(2).toString();
        ReponseImportee reponse;
        reponse.moment = query.value(1).toString();
        reponse.question = query.value(3).toString();
        reponse.donnee = query.value(4).toString();
        // The key is built from the fields cle reads (moment, exercice, question, donnee); the
        // pupil and the series id here are kept beside it, since whose an answer is, is compared
        // apart.
        gardees.insert(cle(serie, reponse), {serie.eleve, query.value(5).toLongLong()});
    }
    // A read that stops short would take answers kept for new ones.
    return !query.lastError().isValid();
}

bool fusionner(QSqlQuery& query, const QList<SerieImportee>& series, ResultsStore::Importation& importation)
{
    QMultiHash<QString, Gardee> gardees;
    QHash<const SerieImportee*, QString> noms;
    // gardees must be filled before nomsIci, which counts the file's answers already kept under
    // other pupils.
    if (!dejaGardees(query, series, gardees) || !nomsIci(query, series, gardees, noms, importation.noms))
        return false;
    QList<Ajout> ajouts;
    QSet<QString> eleves;
    for (const SerieImportee& serie : series) {
        Ajout ajout{&serie, noms.value(&serie), -1, false, {}};
        for (const ReponseImportee& reponse : serie.reponses) {
            const QString c = cle(serie, reponse);
            const auto [debut, fin] = gardees.equal_range(c);
            // An answer is already there only when the key matches under the same name here; the
            // same key under another pupil does not count.
            const auto gardee = std::find_if(debut, fin, [&ajout](const Gardee& g) { return g.eleve == ajout.eleve; });
            if (gardee == fin) {
                ajout.reponses.append(&reponse);
                // Twice in the file: kept once too.
                gardees.insert(c, {ajout.eleve, -1});
            } else {
                ++importation.dejaLa;
                // The first kept answer with a real series decides where the others go: of a
                // series' three answers, two kept in series 17, dejaLa grows by 2 and the third
                // joins series 17.
                if (!ajout.existante && gardee->serie >= 0) {
                    ajout.vers = gardee->serie;
                    ajout.existante = true;
                }
            }
        }
        // Every answer already here: no series is inserted for it.
        if (ajout.reponses.isEmpty())
            continue;
        importation.ajoutees += static_cast<int>(ajout.reponses.size());
        if (!ajout.eleve.isEmpty())
            eleves.insert(ajout.eleve);
        ajouts.append(ajout);
    }

    // A pupil already in eleves keeps her row.
    if (!prepare(query, "INSERT OR IGNORE INTO eleves(nom) VALUES (?)"))
        return false;
    for (const QString& eleve : eleves) {
        if (!run(query, {eleve}))
            return false;
    }
    if (!prepare(query, "INSERT INTO series(eleve, debut, exercice, jusqua, bonnes, repondues, terminee, fin)"
                        " VALUES (?, ?, ?, ?, ?, ?, ?, ?)"))
        return false;
    for (Ajout& ajout : ajouts) {
        const SerieImportee& s = *ajout.serie;
        if (ajout.existante)
            continue;
        if (!run(query, {ajout.eleve, s.debut, s.exercice, s.jusqua, s.bonnes, s.repondues, s.terminee ? 1 : 0, s.fin}))
            return false;
        // The new series' id, needed by the answers inserted below, so this loop must run first.
        ajout.vers = query.lastInsertId().toLongLong();
    }
    if (!prepare(query, "INSERT INTO reponses(serie, moment, question, donnee, bonne, juste, secondes)"
                        " VALUES (?, ?, ?, ?, ?, ?, ?)"))
        return false;
    for (const Ajout& ajout : ajouts) {
        for (const ReponseImportee* r : ajout.reponses) {
            if (!run(query, {ajout.vers, r->moment, r->question, r->donnee, r->bonne, r->juste ? 1 : 0, r->secondes}))
                return false;
        }
    }
    // A series of this computer that took answers is scored by all it holds.
    if (!prepare(query, "UPDATE series SET bonnes = (SELECT count(*) FROM reponses WHERE serie = series.id AND juste),"
                        " repondues = (SELECT count(*) FROM reponses WHERE serie = series.id),"
                        " terminee = max(terminee, ?), fin = coalesce(fin, ?) WHERE id = ?"))
        return false;
    for (const Ajout& ajout : ajouts) {
        // max keeps a finished series finished; coalesce keeps an end this computer already has.
        if (ajout.existante && !run(query, {ajout.serie->terminee ? 1 : 0, ajout.serie->fin, ajout.vers}))
            return false;
    }
    return true;
}

} // namespace

bool SqliteResultsStore::importer(const QString& file, Importation& importation)
{
    // Cleared first, so any failure returns with all counts at zero.
    importation = {};
    if (!open())
        return false;
    // Both paths are resolved through links and relative parts, so the same file reached another
    // way is refused too.
    if (QFileInfo(file).canonicalFilePath() == QFileInfo(path_).canonicalFilePath()) {
        error_ = QStringLiteral("« %1 » est le fichier des résultats de cet ordinateur : rien à importer")
                     .arg(QDir::toNativeSeparators(file));
        return false;
    }
    QString refusal;
    const std::optional<Importee> lue = lireImportation(file, refusal);
    if (!lue) {
        error_ = refusal;
        return false;
    }
    Importation merged;
    if (!write([&](QSqlQuery& query) {
            // Reset at each run of the lambda, and copied out only once the write succeeds, so
            // importation never holds half a merge.
            merged = {};
            return fusionner(query, lue->series, merged);
        }))
        return false;
    importation = merged;
    importation.abimee = lue->abimee;
    // Never fewer than the answers read: with 10 held, 7 added and 5 already there, tenues is 12.
    importation.tenues = static_cast<int>(std::max<qint64>(lue->tenues, merged.ajoutees + merged.dejaLa));
    return true;
}

QString ResultsStore::importationEnTexte(const Importation& importation)
{
    const auto nombre = [](int n) { return QString::fromStdString(compteur::groupeParTrois(n)); };
    // The singular only for exactly one answer added; "déjà là" takes none.
    QString fusion = (importation.ajoutees == 1 ? QStringLiteral("%1 réponse ajoutée, %2 déjà là")
                                                : QStringLiteral("%1 réponses ajoutées, %2 déjà là"))
                         .arg(nombre(importation.ajoutees), nombre(importation.dejaLa));
    // Each rename the teacher is told of follows, after " ; ".
    for (const QString& nom : importation.noms)
        fusion += QStringLiteral(" ; ") + nom;
    if (!importation.abimee)
        return fusion;
    // The answers read are those added and those found already there, shown against how many the
    // copy held.
    const int lues = importation.ajoutees + importation.dejaLa;
    // The no-break space keeps the colon on the number's line, as French typography sets it.
    return QString::fromUtf8(lues == 1 ? "%1 réponse lue sur %2\u00a0: la copie est abîmée ; %3"
                                       : "%1 réponses lues sur %2\u00a0: la copie est abîmée ; %3")
        .arg(nombre(lues), nombre(importation.tenues), fusion);
}
