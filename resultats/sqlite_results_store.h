// SPDX-License-Identifier: GPL-3.0-or-later
// The pupils' results in an SQLite file through Qt SQL. A damaged file is
// kept aside under another name and what can still be read of it copied
// into a new one.
#pragma once

#include "results_store.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

class QLockFile;
class QSqlDatabase;
class QSqlError;
class QSqlQuery;

class SqliteResultsStore final : public ResultsStore {
public:
    // `path` empty: defaultPath().
    explicit SqliteResultsStore(QString path = {});
    ~SqliteResultsStore() override;

    QString path() const override { return path_; }
    // Rows of a damaged file that could not be read back.
    bool lost() const { return lost_; }
    bool open() override;
    // How long the last opening or write could wait for another program's
    // lock, in milliseconds, as SQLite took it; -1 before the first.
    int lockWaitMs() const { return lockWaitMs_; }
    QString error() const override { return error_; }
    QString keptAside() const override { return keptAside_; }
    QString prendreAvertissement() override;
    QString avis() const override;
    int enAttente() const override { return static_cast<int>(waiting_.size()); }
    QString attente() const override;
    bool ecrireEnAttente() override;
    QString garderEnAttente() override;
    QStringList eleves() override;
    bool classeEnAttente() const override;
    bool ajouterEleve(const QString& nom) override;
    bool ajouterEleves(const QStringList& noms, QStringList& ajoutes, const QList<Renommage>& renommes = {}) override;
    bool annulerImportation(const QStringList& noms, const QList<Renommage>& renommes = {}) override;
    bool renommerEleve(const QString& ancien, const QString& nouveau) override;
    bool retirerEleve(const QString& nom, bool effacerResultats) override;
    qint64 commencerSerie(const QString& eleve, const QString& exercice, const QString& jusqua) override;
    bool garderReponse(qint64 serie, const QString& question, const QString& donnee, const QString& bonne,
                       bool juste, double secondes) override;
    bool finirSerie(qint64 serie, int bonnes, int repondues, bool terminee) override;
    QList<Resume> resumes() override;
    QList<Serie> series(const QString& eleve) override;
    QList<Reponse> reponses(qint64 serie) override;
    std::optional<int> exporter(const QString& file) override;
    bool importer(const QString& file, Importation& importation) override;
    bool effacer(const QString& eleve) override;
    int nombreDeReponses(const QString& eleve) override;
    bool effacer(const QString& eleve, const QString& exercice, bool decimaux) override;
    int nombreDeReponses(const QString& eleve, const QString& exercice, bool decimaux) override;

private:
    // A series' start, an answer or a series' end, as it was given.
    struct Waiting {
        enum class Kind { Serie, Reponse, Fin } kind;
        qint64 serie;
        QString moment;
        // The series' pupil, exercise and range; or the answer's question,
        // answer given and right answer.
        QString texts[3];
        bool juste = false; // or the series ended
        double secondes = 0;
        int bonnes = 0;
        int repondues = 0;
        // Read back from a journal: it may be in the file already.
        bool replayed = false;
        // Why it waited, once in a journal ("occupe", "plein"…).
        QString why{};
    };
    // A series begun here, as a journal names it for the answers that wait.
    struct Started {
        QString eleve;
        QString exercice;
        QString jusqua;
        QString debut;
    };
    // A journal of another program, which stopped: held until what it
    // holds is written, or in a journal of ours.
    struct Adopted {
        QString file;
        std::unique_ptr<QLockFile> lock;
    };

    // open()'s work: false, with error_, when the file cannot be read.
    bool openFile();
    // Makes or migrates the schema; false, with error_, when it cannot.
    bool migrate(QSqlDatabase& db);
    // Runs `steps` in a transaction of its own, committed at once; it waits
    // for another program's writing up to a timeout, or not at all when
    // `wait` is false. False, with `error`, when a statement or the commit
    // fails.
    bool transact(const std::function<bool(QSqlQuery&)>& steps, bool wait, QSqlError& error);
    // Opens the file and runs `steps` so; a failure goes to fail().
    bool write(const std::function<bool(QSqlQuery&)>& steps, bool wait = true);
    // Runs one statement so; false, with `refusal` as the error, when it
    // touched no row (or more than one).
    bool writeOneRow(const QString& sql, const QVariantList& values, const QString& refusal);
    // In a write's transaction: `refused`, with error_, when `ancien` is not
    // in the class or `nouveau` is taken; false when a statement fails.
    bool renameRefused(QSqlQuery& query, const QString& ancien, const QString& nouveau, bool& refused);
    // Renames a pupil with their results, in a write's transaction.
    static bool rename(QSqlQuery& query, const QString& ancien, const QString& nouveau);
    // Runs a read, its rows left in `query`.
    bool read(QSqlQuery& query, const QString& sql, const QVariantList& values = {});
    // Records why. A refused row is the caller's and a lock another
    // program's; anything else closes the file, opened again by the next
    // call: its folder may be back, its disk emptied.
    void fail(const QSqlError& error);
    // Why results cannot be kept at all, for good: every call then fails at
    // once with it.
    void stop(const QString& why);
    // Renames a damaged file out of the way, never over another one.
    bool keepAside();
    // Copies what can be read of the damaged file kept aside into the new one.
    void salvage();
    // `item` waits behind the others, then all are written if they can be:
    // false when `item` is refused or cannot be kept.
    bool keep(Waiting item);
    // Writes what waits, in one transaction; the journals go once it is.
    bool writeWaiting(bool wait);
    // In sqlite_results_journal.cpp. What waits and is not yet in the
    // journal is added to it, synced, or to a new journal with everything
    // that waits, beside the file, else in the documents folder.
    void journalise();
    // The journals of programs that stopped, read into what waits and
    // written, or journalised.
    void adopt();
    // Removes the journals once what they held is written or in ours.
    void dropAdopted();
    void dropJournals();
    // Leaves the journals for the next program to open the file: only
    // their locks go.
    void leaveJournals();
    // What waits, from waiting_[from] on, as a journal's lines.
    QByteArray journalLines(std::size_t from, QSet<qint64>& series);
    // Reads a journal's lines into what waits.
    void readJournal(const QByteArray& text);

    QString path_;
    QString connection_;
    QString error_;
    QString keptAside_;
    QString recovered_;
    bool lost_ = false;
    bool recoveredTold_ = false;
    // Why results cannot be kept, for good.
    QString stopped_;
    // Why nothing new can be kept (read-only), or empty.
    QString readOnly_;
    bool open_ = false;
    // Open once in this run: the file is ours, and what cannot be written
    // waits for it.
    bool wasOpen_ = false;
    // The last failure was another program's lock, which passes.
    bool busy_ = false;
    std::deque<Waiting> waiting_;
    // keep()'s item was refused.
    bool refusedLast_ = false;
    // SQLite's code for the last failure to write: why they wait.
    int failure_ = 0;
    int lockWaitMs_ = -1;
    // The series begun here, by the ids given out, and the ids in the file
    // of those that waited.
    QHash<qint64, Started> started_;
    QHash<qint64, qint64> written_;
    qint64 nextWaitingId_ = kNonGardee - 1;
    // The class as last read, while another program holds the file.
    QStringList classe_;
    bool classeLue_ = false;
    // Our journal, its lock, how many of waiting_ it holds and the series
    // it names.
    QString journal_;
    std::unique_ptr<QLockFile> journalLock_;
    std::size_t journaled_ = 0;
    QSet<qint64> journalSeries_;
    std::vector<Adopted> adopted_;
    // The answers of journals written since last told, and why they waited.
    int replayed_ = 0;
    QSet<QString> replayedWhy_;
};
