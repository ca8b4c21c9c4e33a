// SPDX-License-Identifier: GPL-3.0-or-later
// Series and answers as they are played: written at once, or, while the
// file cannot take them (another program's lock, a full disk, its folder
// gone), kept in memory in order and written with the next that can be; at
// quitting, what still waits goes to a CSV file of its own.
#include "sqlite_results_store.h"

#include "sqlite_results_sql.h"

#include "compteur/groupes.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <vector>

using namespace sqlite_results;

namespace {

const QString kNoBreak = QString::fromUtf8(compteur::kInsecable);

} // namespace

qint64 SqliteResultsStore::commencerSerie(const QString& eleve, const QString& exercice, const QString& jusqua)
{
    const qint64 id = nextWaitingId_--;
    started_.insert(id, {pupil(eleve), exercice, jusqua});
    if (!keep({Waiting::Kind::Serie, id, now(), {pupil(eleve), exercice, jusqua}})) {
        started_.remove(id);
        return kNonGardee;
    }
    return written_.value(id, id);
}

bool SqliteResultsStore::garderReponse(qint64 serie, const QString& question, const QString& donnee,
                                       const QString& bonne, bool juste, double secondes)
{
    return keep({Waiting::Kind::Reponse, serie, now(), {question, donnee, bonne}, juste, secondes});
}

bool SqliteResultsStore::finirSerie(qint64 serie, int bonnes, int repondues, bool terminee)
{
    return keep({Waiting::Kind::Fin, serie, now(), {}, terminee, 0, bonnes, repondues});
}

bool SqliteResultsStore::keep(Waiting item)
{
    // Only a file known to be ours, or one another program holds, is
    // waited for.
    if (!open() && (!stopped_.isEmpty() || !(wasOpen_ || busy_)))
        return false;
    waiting_.push_back(std::move(item));
    refusedLast_ = false;
    writeWaiting(true);
    return !refusedLast_;
}

bool SqliteResultsStore::writeWaiting(bool wait)
{
    if (waiting_.empty())
        return true;
    if (!open())
        return false;
    QHash<qint64, qint64> ids;
    std::vector<bool> refused;
    QSqlError error;
    const bool written = transact(
        [&](QSqlQuery& query) {
            ids.clear();
            refused.assign(waiting_.size(), false);
            for (std::size_t i = 0; i < waiting_.size(); ++i) {
                const Waiting& w = waiting_[i];
                const qint64 serie = w.serie < kNonGardee ? ids.value(w.serie, written_.value(w.serie, kNonGardee))
                                                          : w.serie;
                bool done = false;
                bool tried = true;
                switch (w.kind) {
                case Waiting::Kind::Serie:
                    done = exec(query,
                                QStringLiteral("INSERT INTO series(eleve, debut, exercice, jusqua, bonnes, repondues,"
                                               " terminee) VALUES (?, ?, ?, ?, 0, 0, 0)"),
                                {w.texts[0], w.moment, w.texts[1], w.texts[2]});
                    if (done)
                        ids.insert(w.serie, query.lastInsertId().toLongLong());
                    break;
                case Waiting::Kind::Reponse:
                    tried = serie != kNonGardee;
                    done = tried
                        && exec(query,
                                QStringLiteral("INSERT INTO reponses(serie, moment, question, donnee, bonne, juste,"
                                               " secondes) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                                {serie, w.moment, w.texts[0], w.texts[1], w.texts[2], w.juste ? 1 : 0, w.secondes});
                    break;
                case Waiting::Kind::Fin:
                    tried = serie != kNonGardee;
                    done = tried
                        && exec(query,
                                QStringLiteral("UPDATE series SET bonnes = ?, repondues = ?, terminee = ?, fin = ?"
                                               " WHERE id = ?"),
                                {w.bonnes, w.repondues, w.juste ? 1 : 0, w.moment, serie});
                    done = done && query.numRowsAffected() == 1;
                    break;
                }
                // A row refused (its series unknown) is the caller's; any
                // other failure is the file's, and everything waits.
                if (!done && tried && query.lastError().isValid() && code(query.lastError()) != Constraint)
                    return false;
                refused[i] = !done;
            }
            return true;
        },
        wait, error);
    if (!written) {
        fail(error);
        return false;
    }
    readOnly_.clear();
    for (auto it = ids.cbegin(); it != ids.cend(); ++it) {
        written_.insert(it.key(), it.value());
        started_.insert(it.value(), started_.value(it.key()));
    }
    for (std::size_t i = 0; i < waiting_.size(); ++i) {
        if (refused[i])
            error_ = QStringLiteral("série inconnue : %1").arg(waiting_[i].serie);
    }
    refusedLast_ = refused.back();
    waiting_.clear();
    return true;
}

QString SqliteResultsStore::attente() const
{
    if (waiting_.empty())
        return {};
    QString why;
    if (failure_ == Busy || failure_ == Locked)
        why = QStringLiteral("fichier occupé");
    else if (failure_ == Full)
        why = QStringLiteral("disque plein");
    else if (!QFileInfo::exists(QFileInfo(path_).absolutePath()))
        why = QStringLiteral("dossier introuvable");
    else if (failure_ == ReadOnly || failure_ == Perm)
        why = QStringLiteral("fichier en lecture seule");
    else
        why = QStringLiteral("fichier inaccessible");
    return QString::fromUtf8("Réponses pas encore enregistrées") + kNoBreak + QStringLiteral(": ") + why
        + QLatin1Char('.');
}

bool SqliteResultsStore::ecrireEnAttente()
{
    return writeWaiting(false);
}

QString SqliteResultsStore::garderEnAttente()
{
    if (writeWaiting(true))
        return {};
    const auto answers = std::count_if(waiting_.begin(), waiting_.end(),
                                       [](const Waiting& w) { return w.kind == Waiting::Kind::Reponse; });
    const QString why = attente();
    const QString file = answers > 0 ? writeWaitingCsv() : QString();
    waiting_.clear();
    if (answers == 0)
        return {};
    const QString n = QString::fromStdString(compteur::groupeParTrois(static_cast<std::int64_t>(answers)));
    if (file.isEmpty())
        return why + QLatin1Char(' ')
            + QString::fromUtf8(answers == 1 ? "%1 réponse est perdue\u00a0: aucun fichier n'a pu la garder."
                                             : "%1 réponses sont perdues\u00a0: aucun fichier n'a pu les garder.")
                  .arg(n);
    return why + QLatin1Char(' ')
        + QString::fromUtf8(answers == 1 ? "%1 réponse est gardée dans « %2 »." : "%1 réponses sont gardées dans « %2 ».")
              .arg(n, QDir::toNativeSeparators(file));
}

QString SqliteResultsStore::writeWaitingCsv() const
{
    QByteArray text = csvStart();
    for (const Waiting& w : waiting_) {
        if (w.kind != Waiting::Kind::Reponse)
            continue;
        const Started serie = started_.value(w.serie);
        compteur::ReponseGardee reponse;
        reponse.eleve = serie.eleve.toStdString();
        reponse.date = w.moment.toStdString();
        reponse.exercice = serie.exercice.toStdString();
        reponse.jusqua = serie.jusqua.toStdString();
        reponse.question = w.texts[0].toStdString();
        reponse.reponseDonnee = w.texts[1].toStdString();
        reponse.bonneReponse = w.texts[2].toStdString();
        reponse.juste = w.juste;
        reponse.secondes = w.secondes;
        text += csvLine(compteur::ligneCsv(reponse));
    }
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QFileInfo results(path_);
    // Beside the results, where the teacher looks; else where they keep
    // their documents.
    for (const QString& folder :
         {results.absolutePath(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)}) {
        for (int n = 1; n < 100; ++n) {
            const QString file = QDir(folder).filePath(results.completeBaseName() + QStringLiteral("-en-attente-")
                                                       + stamp + (n > 1 ? QStringLiteral("-%1").arg(n) : QString())
                                                       + QStringLiteral(".csv"));
            if (QFileInfo::exists(file))
                continue;
            if (writeFile(file, text))
                return file;
            break;
        }
    }
    return {};
}

QString SqliteResultsStore::avis() const
{
    QStringList lines;
    if (!recovered_.isEmpty())
        lines << recovered_;
    if (!readOnly_.isEmpty())
        lines << QString::fromUtf8("Rien de nouveau ne peut être gardé") + kNoBreak + QStringLiteral(": ") + readOnly_
                + QLatin1Char('.');
    if (!waiting_.empty())
        lines << attente();
    return lines.join(QLatin1Char('\n'));
}

QString SqliteResultsStore::prendreAvertissement()
{
    if (recoveredTold_ || recovered_.isEmpty())
        return {};
    recoveredTold_ = true;
    return recovered_;
}
