// SPDX-License-Identifier: GPL-3.0-or-later
// What waits, on the disk as soon as it waits: a journal of this program's,
// a line an item, synced, beside the results file or else in the documents
// folder, held by a lock while the program runs. The journals of programs
// that stopped (killed, the power cut, quit while the file was busy) are
// written into the file by the next one to open it.
#include "sqlite_results_store.h"

#include "sqlite_results_sql.h"
#include "synced_file.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>

#include <algorithm>
#include <iterator>

using namespace sqlite_results;

namespace {

// The first line's key: the results file the journal is for.
const QString kResultats = QStringLiteral("resultats");
// The kinds of item, in the order of Waiting::Kind.
const QString kKinds[] = {QStringLiteral("serie"), QStringLiteral("reponse"), QStringLiteral("fin")};

// Held for as long as its program runs, however long: never taken for
// stale while it does.
std::unique_ptr<QLockFile> lockFor(const QString& journal)
{
    auto lock = std::make_unique<QLockFile>(journal + QStringLiteral(".lock"));
    lock->setStaleLockTime(0);
    return lock;
}

QByteArray line(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

QJsonObject item(const QString& kind, qint64 serie, const QString& moment, const QString (&texts)[3])
{
    return {{QStringLiteral("k"), kind},
            {QStringLiteral("serie"), serie},
            {QStringLiteral("moment"), moment},
            {QStringLiteral("textes"), QJsonArray{texts[0], texts[1], texts[2]}}};
}

} // namespace

QByteArray SqliteResultsStore::journalLines(std::size_t from, QSet<qint64>& series)
{
    const QString why = QString::fromUtf8(raison(failure_, path_).cle);
    QByteArray lines;
    for (std::size_t i = from; i < waiting_.size(); ++i) {
        Waiting& w = waiting_[i];
        if (w.why.isEmpty())
            w.why = why;
        // A series already in the file is named before its first answer
        // here: the journal then stands alone, whatever the file becomes.
        const qint64 serie = w.serie < kNonGardee ? written_.value(w.serie, w.serie) : w.serie;
        if (w.kind != Waiting::Kind::Serie && serie > kNonGardee && started_.contains(serie)
            && !series.contains(serie)) {
            const Started& s = started_[serie];
            lines += line(item(kKinds[0], serie, s.debut, {s.eleve, s.exercice, s.jusqua}));
        }
        series.insert(serie);
        QJsonObject o = item(kKinds[static_cast<int>(w.kind)], serie, w.moment, w.texts);
        o.insert(QStringLiteral("juste"), w.juste);
        o.insert(QStringLiteral("secondes"), w.secondes);
        o.insert(QStringLiteral("bonnes"), w.bonnes);
        o.insert(QStringLiteral("repondues"), w.repondues);
        o.insert(QStringLiteral("pourquoi"), w.why);
        lines += line(o);
    }
    return lines;
}

void SqliteResultsStore::journalise()
{
    if (journaled_ == waiting_.size())
        return;
    // Ours, unless it went (a teacher removed it): then a new one, whole.
    if (!journal_.isEmpty() && QFileInfo::exists(journal_)) {
        QSet<qint64> series = journalSeries_;
        if (appendSynced(journal_, journalLines(journaled_, series)).isEmpty()) {
            journaled_ = waiting_.size();
            journalSeries_ = series;
            dropAdopted();
            return;
        }
    }
    // A new journal with all that waits: beside the file, where the
    // teacher keeps it; else in the documents folder.
    QSet<qint64> series;
    const QByteArray text = line({{kResultats, QFileInfo(path_).absoluteFilePath()}}) + journalLines(0, series);
    const QFileInfo results(path_);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (const QString& folder : {results.absolutePath(), documentsFolder()}) {
        for (int n = 1; n < 100; ++n) {
            const QString file = QDir(folder).filePath(results.completeBaseName() + QStringLiteral("-en-attente-")
                                                       + stamp + (n > 1 ? QStringLiteral("-%1").arg(n) : QString())
                                                       + QStringLiteral(".journal"));
            if (file == journal_ || QFileInfo::exists(file))
                continue;
            std::unique_ptr<QLockFile> lock = lockFor(file);
            if (!lock->tryLock(0)) {
                // Another program's of the same second, or a folder that
                // takes no file.
                if (lock->error() == QLockFile::LockFailedError)
                    continue;
                break;
            }
            if (appendSynced(file, text).isEmpty() && syncFolder(folder)) {
                if (!journal_.isEmpty())
                    QFile::remove(journal_);
                journal_ = file;
                journalLock_ = std::move(lock);
                journaled_ = waiting_.size();
                journalSeries_ = series;
                dropAdopted();
                return;
            }
            QFile::remove(file);
            break;
        }
    }
}

void SqliteResultsStore::readJournal(const QByteArray& text)
{
    // The journal's series ids, as given out here.
    QHash<qint64, qint64> ids;
    const QList<QByteArray> lines = text.split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QJsonObject o = QJsonDocument::fromJson(lines[i]).object();
        const auto kind = std::find(std::begin(kKinds), std::end(kKinds), o.value(QStringLiteral("k")).toString());
        // A line cut short when the power went.
        if (kind == std::end(kKinds))
            continue;
        const QJsonArray texts = o.value(QStringLiteral("textes")).toArray();
        Waiting w{static_cast<Waiting::Kind>(kind - std::begin(kKinds)),
                  o.value(QStringLiteral("serie")).toInteger(),
                  o.value(QStringLiteral("moment")).toString(),
                  {texts.at(0).toString(), texts.at(1).toString(), texts.at(2).toString()},
                  o.value(QStringLiteral("juste")).toBool(),
                  o.value(QStringLiteral("secondes")).toDouble(),
                  o.value(QStringLiteral("bonnes")).toInt(),
                  o.value(QStringLiteral("repondues")).toInt(),
                  true,
                  o.value(QStringLiteral("pourquoi")).toString()};
        if (w.kind == Waiting::Kind::Serie) {
            const qint64 id = nextWaitingId_--;
            ids.insert(w.serie, id);
            w.serie = id;
            started_.insert(id, {w.texts[0], w.texts[1], w.texts[2], w.moment});
        } else if (ids.contains(w.serie)) {
            w.serie = ids.value(w.serie);
        } else if (w.serie < kNonGardee) {
            // Its series' line was lost: refused when written.
            w.serie = kNonGardee;
        }
        waiting_.push_back(std::move(w));
    }
}

void SqliteResultsStore::adopt()
{
    const std::size_t before = waiting_.size();
    const QFileInfo results(path_);
    for (const QString& file : journaux(path_)) {
        if (file == journal_
            || std::any_of(adopted_.begin(), adopted_.end(), [&file](const Adopted& a) { return a.file == file; }))
            continue;
        std::unique_ptr<QLockFile> lock = lockFor(file);
        // Its program runs, and writes it itself.
        if (!lock->tryLock(0))
            continue;
        QFile in(file);
        const QByteArray text = in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
        // One elsewhere is for the file it names; one beside the file is
        // its own, even in a folder moved since.
        const QString named = QJsonDocument::fromJson(text.left(text.indexOf('\n'))).object().value(kResultats).toString();
        if (named.isEmpty()
            || (QFileInfo(file).absolutePath() != results.absolutePath() && named != results.absoluteFilePath()))
            continue;
        readJournal(text);
        adopted_.push_back({file, std::move(lock)});
    }
    if (waiting_.size() > before && !writeWaiting(true))
        journalise();
}

void SqliteResultsStore::dropAdopted()
{
    for (const Adopted& a : adopted_)
        QFile::remove(a.file);
    // Their locks go with them.
    adopted_.clear();
}

void SqliteResultsStore::dropJournals()
{
    dropAdopted();
    if (!journal_.isEmpty())
        QFile::remove(journal_);
    leaveJournals();
}

void SqliteResultsStore::leaveJournals()
{
    journal_.clear();
    journalLock_.reset();
    journaled_ = 0;
    journalSeries_.clear();
    adopted_.clear();
}
