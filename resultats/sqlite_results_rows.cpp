// SPDX-License-Identifier: GPL-3.0-or-later
// The series and their answers read back for the teacher, exported and
// erased.
#include "sqlite_results_store.h"

#include "sqlite_results_sql.h"
#include "synced_file.h"

#include "compteur/releve.h"

#include "compteur/groupes.h"

#include <QCollator>
#include <QDir>
#include <QLocale>

#include <algorithm>
#include <map>
#include <tuple>

using sqlite_results::csvLine;
using sqlite_results::csvStart;
using sqlite_results::date;
using sqlite_results::exec;
using sqlite_results::pupil;

namespace {

// A series' bonnes and repondues. One that never ended (its program was
// stopped) is scored by the answers it kept.
const QString kScore = QStringLiteral(
    "CASE WHEN fin IS NULL AND repondues = 0"
    " THEN (SELECT count(*) FROM reponses WHERE serie = series.id AND juste) ELSE bonnes END,"
    " CASE WHEN fin IS NULL AND repondues = 0"
    " THEN (SELECT count(*) FROM reponses WHERE serie = series.id) ELSE repondues END");

} // namespace

// Groups every series by pupil, exercise and whether its range is decimal, keeping per group the
// count, the last score, date and ending, and the best finished score. Rows come oldest first (by
// debut, then id), so each row overwrites the "last" fields and the group ends with its latest
// series. A failed read gives an empty list, with the reason left by read().
QList<ResultsStore::Resume> SqliteResultsStore::resumes()
{
    QSqlQuery query;
    // Columns 4 and 5 are kScore's two expressions, bonnes then repondues; terminee is column 6.
    if (!read(query, QStringLiteral("SELECT eleve, exercice, jusqua, debut, %1, terminee FROM series ORDER BY debut, id")
                         .arg(kScore)))
        return {};
    // Read as a date once, at the end: reading 6 000 dates is most of a
    // year's summary.
    QList<QString> dernieres;
    QList<Resume> resumes;
    // Whole and decimal numbers apart: 999 999 and 999,999 are not the
    // same exercise for a pupil.
    using Key = std::tuple<QString, QString, bool>;
    // Maps each key to its position in resumes. try_emplace stores resumes.size() only for a new
    // key, which is the index the following append takes.
    std::map<Key, qsizetype> index;
    while (query.next()) {
        const QString eleve = query.value(0).toString();
        const QString exercice = query.value(1).toString();
        const bool decimaux = enDecimaux(query.value(2).toString());
        const Key key(eleve, exercice, decimaux);
        const auto [at, added] = index.try_emplace(key, resumes.size());
        // resumes and dernieres grow together, so one index serves both.
        if (added) {
            resumes.append({eleve, exercice, decimaux, 0, {}, {}, false, {}});
            dernieres.emplaceBack();
        }
        Resume& resume = resumes[at->second];
        const Score score{query.value(4).toInt(), query.value(5).toInt()};
        const bool terminee = query.value(6).toBool();
        ++resume.series;
        dernieres[at->second] = query.value(3).toString();
        resume.dernier = score;
        resume.derniereTerminee = terminee;
        // Only a finished series is a best: three right out of three
        // stopped is not ten out of ten. Compared as fractions, without
        // rounding; a tie goes to the later.
        const std::optional<Score>& best = resume.meilleur;
        // Compared by cross-multiplying: a best of 7/10 against a new 3/4 gives 3*10 = 30 >= 7*4 =
        // 28, so 3/4 becomes the best. qint64 keeps the products from overflowing int. A 0/0
        // series is left out because 0 * x >= y * 0 would make it beat anything.
        if (terminee && score.repondues > 0
            && (!best || qint64(score.bonnes) * best->repondues >= qint64(best->bonnes) * score.repondues))
            resume.meilleur = score;
    }
    for (qsizetype i = 0; i < resumes.size(); ++i)
        resumes[i].derniere = date(dernieres[i]);
    // French collation orders names and exercises as a French reader expects. Whole ranges come
    // before decimal ones because false < true.
    const QCollator collator(QLocale(QLocale::French, QLocale::France));
    std::sort(resumes.begin(), resumes.end(), [&collator](const Resume& a, const Resume& b) {
        if (const int eleve = collator.compare(a.eleve, b.eleve))
            return eleve < 0;
        if (const int exercice = collator.compare(a.exercice, b.exercice))
            return exercice < 0;
        return a.decimaux < b.decimaux;
    });
    return resumes;
}

// One pupil's series, oldest first, scored as in resumes(). pupil() turns a null name into '' so
// it matches series stored under the column's default.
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

// An id given out while its series waited maps to the id the file later gave it. Any other id is
// looked up as it is.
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

// Every answer, joined to its series for pupil, exercise and range, becomes one CSV line in answer
// id order. The whole text is built in memory and written in one piece. The result is the number
// of answer lines, header excluded, or nullopt with error_ set when the read or the write fails.
std::optional<int> SqliteResultsStore::exporter(const QString& file)
{
    QSqlQuery query;
    if (!read(query,
              QStringLiteral("SELECT s.eleve, r.moment, s.exercice, s.jusqua, r.question, r.donnee, r.bonne, r.juste,"
                             " r.secondes FROM reponses r JOIN series s ON s.id = r.serie ORDER BY r.id")))
        return std::nullopt;
    QByteArray text = csvStart();
    int written = 0;
    // written is incremented after each line, so when the loop ends it equals the number of lines.
    for (; query.next(); ++written) {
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
    // writeWhole reports failure as a non-empty reason.
    if (const QString why = writeWhole(file, text); !why.isEmpty()) {
        error_ = QStringLiteral("impossible d'écrire le fichier %1 : %2").arg(QDir::toNativeSeparators(file), why);
        return std::nullopt;
    }
    return written;
}

// Both paths run in one write() transaction, so they commit or roll back together. A null name
// erases every answer and series. A non-null name, even an empty one, erases only that pupil's
// series.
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
    // Only exactly 1 is singular; every other count, 0 included, takes the plural with its digits
    // grouped.
    return nombre == 1 ? QString::fromUtf8("1 réponse")
                       : QString::fromUtf8("%1 réponses").arg(QString::fromStdString(compteur::groupeParTrois(nombre)));
}

// Counts all answers for a null name, else those whose series belongs to the pupil. -1 means the
// read failed, which a caller can tell from 0.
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
