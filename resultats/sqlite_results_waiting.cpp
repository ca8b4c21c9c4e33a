// SPDX-License-Identifier: GPL-3.0-or-later
// Series and answers as they are played: written at once, or, while the
// file cannot take them (another program's lock, a full disk, its folder
// gone), kept in memory in order, and in a journal, and written with the
// next that can be.
#include "sqlite_results_store.h"

#include "sqlite_results_sql.h"

#include "compteur/groupes.h"

#include <QDir>
#include <QFileInfo>

#include <iterator>
#include <vector>

using namespace sqlite_results;

namespace {

const QString kNoBreak = QString::fromUtf8(compteur::kInsecable);

QString grouped(qint64 n)
{
    return QString::fromStdString(compteur::groupeParTrois(n));
}

// How the answers of journals waited: all alike, or in more ways than one.
QString passee(const QSet<QString>& why)
{
    for (const Raison& r : kRaisons) {
        if (why == QSet<QString>{QString::fromUtf8(r.cle)})
            return QString::fromUtf8(r.passee);
    }
    return QString::fromUtf8(std::rbegin(kRaisons)->passee);
}

} // namespace

// Gives a series a waiting id first, so its answers can name it before the file has a row for it;
// returns the file's id when written at once, the waiting id while it waits, or kNonGardee when it
// is not kept.
qint64 SqliteResultsStore::commencerSerie(const QString& eleve, const QString& exercice, const QString& jusqua)
{
    // Waiting ids count down, each below the one before; writeWaiting takes any id below
    // kNonGardee as a waiting one.
    const qint64 id = nextWaitingId_--;
    const QString debut = now();
    // Recorded before keep, since keep may write at once and writeWaiting then copies this entry
    // under the file's id; removed again if keep refuses.
    started_.insert(id, {pupil(eleve), exercice, jusqua, debut});
    if (!keep({Waiting::Kind::Serie, id, debut, {pupil(eleve), exercice, jusqua}})) {
        started_.remove(id);
        return kNonGardee;
    }
    // written_ maps the waiting id to the row's id once written; while it still waits, the waiting
    // id itself comes back.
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

// Queues the item behind any already waiting, so their order is kept, and tries to write them all.
bool SqliteResultsStore::keep(Waiting item)
{
    // Only a file known to be ours, or one another program holds, is
    // waited for.
    if (!open() && (!stopped_.isEmpty() || !(wasOpen_ || busy_)))
        return false;
    waiting_.push_back(std::move(item));
    // Set only by a successful writeWaiting; when writing fails the item waits and keep still
    // answers true.
    refusedLast_ = false;
    // With wait true, writeWaiting may wait for another program's lock; on failure the whole
    // queue, this item included, goes to the journal.
    if (!writeWaiting(true))
        journalise();
    // False only when the file took the batch but refused this item, the last queued, such as an
    // answer whose series has no known id.
    return !refusedLast_;
}

bool SqliteResultsStore::writeWaiting(bool wait)
{
    // Nothing waiting counts as written, so callers need not check first.
    if (waiting_.empty())
        return true;
    if (!open())
        return false;
    QHash<qint64, qint64> ids;
    std::vector<bool> refused;
    QSqlError error;
    const bool written = transact(
        [&](QSqlQuery& query) {
            // Emptied at each run of the body, so if transact runs it again it starts with no ids
            // or refusals from a run rolled back.
            ids.clear();
            refused.assign(waiting_.size(), false);
            for (std::size_t i = 0; i < waiting_.size(); ++i) {
                const Waiting& w = waiting_[i];
                // An id below kNonGardee is a waiting one: looked up first among series inserted
                // earlier in this batch, then among those written before, else kNonGardee. A
                // waiting series inserted as row 57 earlier in the batch gives 57 to the answers
                // queued after it.
                const qint64 serie = w.serie < kNonGardee ? ids.value(w.serie, written_.value(w.serie, kNonGardee))
                                                          : w.serie;
                bool done = false;
                bool tried = true;
                switch (w.kind) {
                case Waiting::Kind::Serie: {
                    // What a journal held may be in the file already: its
                    // program stopped between writing it and removing the
                    // journal.
                    qint64 there = kNonGardee;
                    if (w.replayed) {
                        if (!exec(query,
                                  QStringLiteral("SELECT id FROM series WHERE eleve = ? AND debut = ? AND exercice = ?"
                                                 " AND jusqua = ?"),
                                  {w.texts[0], w.moment, w.texts[1], w.texts[2]}))
                            return false;
                        if (query.next())
                            there = query.value(0).toLongLong();
                    }
                    // A row found is reused instead of inserting a second copy; a series not
                    // replayed is inserted without looking.
                    done = there != kNonGardee
                        || exec(query,
                                QStringLiteral("INSERT INTO series(eleve, debut, exercice, jusqua, bonnes, repondues,"
                                               " terminee) VALUES (?, ?, ?, ?, 0, 0, 0)"),
                                {w.texts[0], w.moment, w.texts[1], w.texts[2]});
                    // Maps the waiting id to the row's, for later items of this batch and, after
                    // the commit, for written_.
                    if (done)
                        ids.insert(w.serie, there != kNonGardee ? there : query.lastInsertId().toLongLong());
                    break;
                }
                case Waiting::Kind::Reponse: {
                    // An answer with no known series runs no SQL: it is refused without aborting
                    // the batch.
                    tried = serie != kNonGardee;
                    const QVariantList values{serie,       w.moment, w.texts[0], w.texts[1],
                                              w.texts[2], w.juste ? 1 : 0, w.secondes};
                    // A replayed answer binds serie, moment, question and donnee a second time for
                    // the NOT EXISTS test, so a journal replayed twice adds each answer once.
                    done = tried
                        && (w.replayed
                                ? exec(query,
                                       QStringLiteral("INSERT INTO reponses(serie, moment, question, donnee, bonne,"
                                                      " juste, secondes) SELECT ?, ?, ?, ?, ?, ?, ? WHERE NOT EXISTS"
                                                      " (SELECT 1 FROM reponses WHERE serie = ? AND moment = ?"
                                                      " AND question = ? AND donnee = ?)"),
                                       values + QVariantList{serie, w.moment, w.texts[0], w.texts[1]})
                                : exec(query,
                                       QStringLiteral("INSERT INTO reponses(serie, moment, question, donnee, bonne,"
                                                      " juste, secondes) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                                       values));
                    break;
                }
                case Waiting::Kind::Fin:
                    tried = serie != kNonGardee;
                    done = tried
                        && exec(query,
                                QStringLiteral("UPDATE series SET bonnes = ?, repondues = ?, terminee = ?, fin = ?"
                                               " WHERE id = ?"),
                                {w.bonnes, w.repondues, w.juste ? 1 : 0, w.moment, serie});
                    // An UPDATE matching no row is no error, so a Fin for an id the table lacks is
                    // caught by the count of rows changed and refused.
                    done = done && query.numRowsAffected() == 1;
                    break;
                }
                // A row refused (its series unknown) is the caller's; any
                // other failure is the file's, and everything waits.
                if (!done && tried && query.lastError().isValid() && code(query.lastError()) != Constraint)
                    return false;
                // A refused item stays out of the file, while the rest of the batch is still
                // committed.
                refused[i] = !done;
            }
            return true;
        },
        wait, error);
    // Nothing was committed; waiting_ stays whole, to be tried again or journaled by the caller.
    if (!written) {
        fail(error);
        return false;
    }
    readOnly_.clear();
    for (auto it = ids.cbegin(); it != ids.cend(); ++it) {
        written_.insert(it.key(), it.value());
        // The series' start, stored under its waiting id, is copied under its row id too.
        started_.insert(it.value(), started_.value(it.key()));
    }
    for (std::size_t i = 0; i < waiting_.size(); ++i) {
        const Waiting& w = waiting_[i];
        // Each refused item overwrites error_, so it ends naming the last refused one.
        if (refused[i])
            error_ = QStringLiteral("série inconnue : %1").arg(w.serie);
        else if (w.replayed && w.kind == Waiting::Kind::Reponse) {
            ++replayed_;
            replayedWhy_.insert(w.why);
        }
    }
    // waiting_ is not empty here and refused was sized to it, so back() is the last item queued,
    // the one keep just added.
    refusedLast_ = refused.back();
    waiting_.clear();
    // All of it is in the file now, so the journals holding it are no longer needed.
    dropJournals();
    return true;
}

QString SqliteResultsStore::attente() const
{
    if (waiting_.empty())
        return {};
    return QString::fromUtf8("Réponses pas encore enregistrées") + kNoBreak + QStringLiteral(": ")
        + QString::fromUtf8(raison(failure_, path_).attente) + QLatin1Char('.');
}

// Tries once without waiting for another program's lock; true only when nothing is left waiting.
bool SqliteResultsStore::ecrireEnAttente()
{
    if (writeWaiting(false))
        return true;
    // A journal that could not be written is tried again.
    journalise();
    return false;
}

// The last try before the queue is given up: returns what the teacher must be told, or empty.
// waiting_ is emptied whichever way it goes.
QString SqliteResultsStore::garderEnAttente()
{
    if (writeWaiting(true))
        return {};
    journalise();
    const QString why = attente();
    // Ours past those our journal holds are lost; those of another
    // program's journal are still in it.
    qint64 kept = 0;
    qint64 lost = 0;
    // Only answers count. One below journaled_ is in our journal; a later one not replayed is
    // lost; a later replayed one is still in another program's journal and counts in neither. E.g.
    // [Serie, Reponse, Reponse, replayed Reponse, Fin] with journaled_ 2 gives kept 1, lost 1.
    for (std::size_t i = 0; i < waiting_.size(); ++i) {
        if (waiting_[i].kind != Waiting::Kind::Reponse)
            continue;
        if (i < journaled_)
            ++kept;
        else if (!waiting_[i].replayed)
            ++lost;
    }
    // Read before leaveJournals and the clearing of waiting_, for the message below.
    const QString journal = journaled_ > 0 ? journal_ : QString();
    leaveJournals();
    waiting_.clear();
    QStringList told;
    if (kept > 0 && !journal.isEmpty())
        told << QString::fromUtf8(kept == 1 ? "%1 réponse est gardée dans « %2 » et sera enregistrée au prochain"
                                              " démarrage."
                                            : "%1 réponses sont gardées dans « %2 » et seront enregistrées au"
                                              " prochain démarrage.")
                    .arg(grouped(kept), QDir::toNativeSeparators(journal));
    if (lost > 0)
        told << QString::fromUtf8(lost == 1 ? "%1 réponse est perdue\u00a0: aucun fichier n'a pu la garder."
                                            : "%1 réponses sont perdues\u00a0: aucun fichier n'a pu les garder.")
                    .arg(grouped(lost));
    // Empty also when the write failed but nothing was kept or lost, as when only series and ends
    // waited.
    return told.isEmpty() ? QString() : why + QLatin1Char(' ') + told.join(QLatin1Char(' '));
}

// Everything still standing, one per line: the recovery note, a file that takes nothing new,
// answers waiting; empty when none holds.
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

// Tells each thing once: the recovery note the first time only, and the answers replayed since the
// last call, whose count and reasons are then reset.
QString SqliteResultsStore::prendreAvertissement()
{
    QStringList told;
    if (!recoveredTold_ && !recovered_.isEmpty()) {
        told << recovered_;
        recoveredTold_ = true;
    }
    if (replayed_ > 0) {
        told << QString::fromUtf8(replayed_ == 1 ? "%1 réponse gardée pendant que %2 a été enregistrée."
                                                 : "%1 réponses gardées pendant que %2 ont été enregistrées.")
                    .arg(grouped(replayed_), passee(replayedWhy_));
        replayed_ = 0;
        replayedWhy_.clear();
    }
    return told.join(QLatin1Char('\n'));
}
