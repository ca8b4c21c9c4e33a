// SPDX-License-Identifier: GPL-3.0-or-later
// The series and their answers read back for the teacher, exported and
// erased.
#include "sqlite_results_store.h"

#include "sqlite_results_sql.h"

#include "compteur/releve.h"

#include <QCollator>
#include <QDir>
#include <QHash>
#include <QLocale>

#include <algorithm>

using sqlite_results::csvLine;
using sqlite_results::csvStart;
using sqlite_results::date;
using sqlite_results::exec;
using sqlite_results::pupil;
using sqlite_results::writeFile;

namespace {

// A series' bonnes and repondues. One that never ended (its program was
// stopped) is scored by the answers it kept.
const QString kScore = QStringLiteral(
    "CASE WHEN fin IS NULL AND repondues = 0"
    " THEN (SELECT count(*) FROM reponses WHERE serie = series.id AND juste) ELSE bonnes END,"
    " CASE WHEN fin IS NULL AND repondues = 0"
    " THEN (SELECT count(*) FROM reponses WHERE serie = series.id) ELSE repondues END");

} // namespace

QList<ResultsStore::Resume> SqliteResultsStore::resumes()
{
    QSqlQuery query;
    if (!read(query, QStringLiteral("SELECT eleve, exercice, debut, %1 FROM series ORDER BY debut, id").arg(kScore)))
        return {};
    struct Best {
        int bonnes = 0;
        int repondues = 0;
        // Read as a date once, at the end: reading 6 000 dates is most of
        // a year's summary.
        QString derniere;
    };
    QList<Resume> resumes;
    QList<Best> bests;
    QHash<QPair<QString, QString>, qsizetype> index;
    while (query.next()) {
        const QString eleve = query.value(0).toString();
        const QString exercice = query.value(1).toString();
        const QPair<QString, QString> key(eleve, exercice);
        if (!index.contains(key)) {
            index.insert(key, resumes.size());
            resumes.append({eleve, exercice, 0, {}, {}, {}});
            bests.emplaceBack();
        }
        Resume& resume = resumes[index.value(key)];
        Best& best = bests[index.value(key)];
        const int bonnes = query.value(3).toInt();
        const int repondues = query.value(4).toInt();
        const QString score = QStringLiteral("%1/%2").arg(bonnes).arg(repondues);
        ++resume.series;
        best.derniere = query.value(2).toString();
        resume.dernierScore = score;
        // Compared as fractions, without rounding; a tie goes to the later.
        if (repondues > 0
            && (best.repondues == 0 || qint64(bonnes) * best.repondues >= qint64(best.bonnes) * repondues)) {
            best.bonnes = bonnes;
            best.repondues = repondues;
            resume.meilleurScore = score;
        }
    }
    for (qsizetype i = 0; i < resumes.size(); ++i)
        resumes[i].derniere = date(bests[i].derniere);
    const QCollator collator(QLocale(QLocale::French, QLocale::France));
    std::sort(resumes.begin(), resumes.end(), [&collator](const Resume& a, const Resume& b) {
        const int eleve = collator.compare(a.eleve, b.eleve);
        return eleve != 0 ? eleve < 0 : collator.compare(a.exercice, b.exercice) < 0;
    });
    return resumes;
}

QList<ResultsStore::Serie> SqliteResultsStore::series(const QString& eleve)
{
    QSqlQuery query;
    if (!read(query,
              QStringLiteral("SELECT id, debut, exercice, jusqua, %1, terminee FROM series"
                             " WHERE eleve = ? ORDER BY debut, id")
                  .arg(kScore),
              {pupil(eleve)}))
        return {};
    QList<Serie> series;
    while (query.next())
        series.append({query.value(0).toLongLong(), date(query.value(1)), query.value(2).toString(),
                       query.value(3).toString(), query.value(4).toInt(), query.value(5).toInt(),
                       query.value(6).toBool()});
    return series;
}

QList<ResultsStore::Reponse> SqliteResultsStore::reponses(qint64 serie)
{
    QSqlQuery query;
    if (!read(query,
              QStringLiteral("SELECT moment, question, donnee, bonne, juste, secondes FROM reponses"
                             " WHERE serie = ? ORDER BY id"),
              {written_.value(serie, serie)}))
        return {};
    QList<Reponse> reponses;
    while (query.next())
        reponses.append({date(query.value(0)), query.value(1).toString(), query.value(2).toString(),
                         query.value(3).toString(), query.value(4).toBool(), query.value(5).toDouble()});
    return reponses;
}

bool SqliteResultsStore::exporter(const QString& file)
{
    QSqlQuery query;
    if (!read(query,
              QStringLiteral("SELECT s.eleve, r.moment, s.exercice, s.jusqua, r.question, r.donnee, r.bonne, r.juste,"
                             " r.secondes FROM reponses r JOIN series s ON s.id = r.serie ORDER BY r.id")))
        return false;
    QByteArray text = csvStart();
    while (query.next()) {
        compteur::ReponseGardee reponse;
        reponse.eleve = query.value(0).toString().toStdString();
        reponse.date = query.value(1).toString().toStdString();
        reponse.exercice = query.value(2).toString().toStdString();
        reponse.jusqua = query.value(3).toString().toStdString();
        reponse.question = query.value(4).toString().toStdString();
        reponse.reponseDonnee = query.value(5).toString().toStdString();
        reponse.bonneReponse = query.value(6).toString().toStdString();
        reponse.juste = query.value(7).toBool();
        reponse.secondes = query.value(8).toDouble();
        text += csvLine(compteur::ligneCsv(reponse));
    }
    if (writeFile(file, text))
        return true;
    error_ = QStringLiteral("impossible d'écrire le fichier %1").arg(QDir::toNativeSeparators(file));
    return false;
}

bool SqliteResultsStore::effacer(const QString& eleve)
{
    return write([&eleve](QSqlQuery& query) {
        if (eleve.isNull())
            return exec(query, QStringLiteral("DELETE FROM reponses"))
                && exec(query, QStringLiteral("DELETE FROM series"));
        // The answers go with their series (ON DELETE CASCADE).
        return exec(query, QStringLiteral("DELETE FROM series WHERE eleve = ?"), {eleve});
    });
}

QString ResultsStore::reponsesEnTexte(int nombre)
{
    return nombre == 1 ? QString::fromUtf8("1 réponse") : QString::fromUtf8("%1 réponses").arg(nombre);
}

int SqliteResultsStore::nombreDeReponses(const QString& eleve)
{
    QSqlQuery query;
    const bool lu = eleve.isNull()
        ? read(query, QStringLiteral("SELECT count(*) FROM reponses"))
        : read(query,
               QStringLiteral("SELECT count(*) FROM reponses r JOIN series s ON s.id = r.serie WHERE s.eleve = ?"),
               {eleve});
    return lu && query.next() ? query.value(0).toInt() : -1;
}
