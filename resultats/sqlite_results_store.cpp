// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the file: its schema made or migrated, a damaged one kept aside;
// and the reads and writes every other call goes through.
#include "sqlite_results_store.h"

#include "sqlite_results_sql.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QStandardPaths>

#include <atomic>

using namespace sqlite_results;

namespace {

// Long enough for another program's commit, short enough for the window's
// thread: what cannot be written then waits, tried again later.
constexpr int kBusyTimeoutMs = 500;


QString reason(const QSqlError& error, const QString& path)
{
    const QString file = QDir::toNativeSeparators(path);
    switch (code(error)) {
    case Busy:
    case Locked:
        return QStringLiteral("fichier des résultats occupé par un autre programme : %1").arg(file);
    case Perm:
    case ReadOnly:
        // Also what SQLite says when the folder refuses the file's journal.
        return QStringLiteral("fichier des résultats ou son dossier en lecture seule : %1").arg(file);
    case Full:
        return QStringLiteral("disque plein : %1").arg(file);
    case CantOpen:
        return QStringLiteral("fichier des résultats impossible à créer ou à écrire : %1").arg(file);
    case Constraint:
        return QStringLiteral("enregistrement refusé (%1)").arg(error.databaseText());
    default:
        return QStringLiteral("erreur du fichier des résultats %1 (%2)").arg(file, error.text());
    }
}

bool busy(int failure)
{
    return failure == Busy || failure == Locked;
}

// What stops writing but lets the file be read.
bool readOnly(int failure)
{
    return failure == ReadOnly || failure == Perm || failure == CantOpen;
}

enum class Health { Sound, Damaged, Failed };

// Opens the file and checks its pages; `error` says why it failed (locked,
// unreadable), which is no damage. `lockWait` is the wait set.
Health check(QSqlDatabase& db, QSqlError& error, int& lockWait)
{
    if (!db.open()) {
        error = db.lastError();
        return Health::Failed;
    }
    QSqlQuery query(db);
    lockWait = setLockWait(query, kBusyTimeoutMs);
    if (lockWait < 0 || !exec(query, QStringLiteral("PRAGMA foreign_keys = ON"))
        || !exec(query, QStringLiteral("PRAGMA quick_check")) || !query.next()) {
        error = query.lastError();
        return code(error) == Corrupt || code(error) == NotADatabase ? Health::Damaged : Health::Failed;
    }
    return query.value(0).toString() == QLatin1String("ok") ? Health::Sound : Health::Damaged;
}

// An empty file is a new database; anything else must begin as SQLite's do.
bool looksLikeSqlite(QFile& file)
{
    const QByteArray head = file.read(16);
    return head.isEmpty() || head == QByteArray("SQLite format 3", 16);
}

} // namespace

SqliteResultsStore::SqliteResultsStore(QString path)
    : path_(path.isEmpty() ? defaultPath() : std::move(path))
{
    static std::atomic<quint64> stores;
    connection_ = QStringLiteral("resultats-%1").arg(++stores);
}

SqliteResultsStore::~SqliteResultsStore()
{
    if (!QSqlDatabase::contains(connection_))
        return;
    QSqlDatabase::database(connection_, false).close();
    QSqlDatabase::removeDatabase(connection_);
}

bool SqliteResultsStore::open()
{
    if (open_)
        return true;
    if (!stopped_.isEmpty()) {
        error_ = stopped_;
        return false;
    }
    open_ = openFile();
    wasOpen_ = wasOpen_ || open_;
    // What programs that stopped left waiting, where it can be written.
    if (open_ && readOnly_.isEmpty())
        adopt();
    return open_;
}

void SqliteResultsStore::stop(const QString& why)
{
    stopped_ = why;
    error_ = why;
}

bool SqliteResultsStore::openFile()
{
    if (!QSqlDatabase::isDriverAvailable(driver())) {
        stop(QStringLiteral("le module SQLite de Qt manque : les résultats ne sont pas gardés"));
        return false;
    }
    if (path_.isEmpty()) {
        stop(QStringLiteral("aucun dossier où garder les résultats"));
        return false;
    }
    busy_ = false;
    const QString folder = QFileInfo(path_).absolutePath();
    if (wasOpen_) {
        // Never made again once it was open: its folder may be on a key
        // taken out, and a new file would part the results.
        if (!QFileInfo::exists(path_)) {
            failure_ = NotFound;
            error_ = QStringLiteral("fichier des résultats introuvable : %1").arg(QDir::toNativeSeparators(path_));
            return false;
        }
    } else if (!QDir().mkpath(folder)) {
        error_ = QStringLiteral("dossier des résultats impossible à créer : %1").arg(QDir::toNativeSeparators(folder));
        return false;
    }
    bool damaged = false;
    if (QFileInfo::exists(path_)) {
        {
            // Closed before it is renamed, which Windows requires.
            QFile file(path_);
            if (!file.open(QIODevice::ReadOnly)) {
                error_ = QStringLiteral("fichier des résultats illisible : %1").arg(QDir::toNativeSeparators(path_));
                return false;
            }
            damaged = !looksLikeSqlite(file);
        }
        if (damaged && !keepAside())
            return false;
    }

    QSqlDatabase db = QSqlDatabase::contains(connection_) ? QSqlDatabase::database(connection_, false)
                                                          : QSqlDatabase::addDatabase(driver(), connection_);
    db.setDatabaseName(path_);
    QSqlError error;
    Health health = check(db, error, lockWaitMs_);
    if (health == Health::Damaged) {
        db.close();
        if (!keepAside())
            return false;
        damaged = true;
        health = check(db, error, lockWaitMs_);
    }
    if (health != Health::Sound) {
        if (health == Health::Damaged)
            stop(QStringLiteral("fichier des résultats abîmé : %1").arg(QDir::toNativeSeparators(path_)));
        else {
            error_ = reason(error, path_);
            failure_ = code(error);
            busy_ = busy(failure_);
        }
        db.close();
        return false;
    }
    if (!migrate(db)) {
        db.close();
        return false;
    }
    if (damaged)
        salvage();
    return true;
}

bool SqliteResultsStore::migrate(QSqlDatabase& db)
{
    // Read before any write: another program's file is left as it is.
    const int kVersion = schemaVersion();
    int version = 0;
    {
        QSqlQuery query(db);
        if (!exec(query, QStringLiteral("PRAGMA user_version")) || !query.next()) {
            error_ = reason(query.lastError(), path_);
            failure_ = code(query.lastError());
            busy_ = busy(failure_);
            return false;
        }
        version = query.value(0).toInt();
    }
    // One step a transaction, each reading the version again: another
    // program may be migrating the same file. At the current version the
    // version is written again, which proves before the first answer that
    // the file and its folder take writing.
    readOnly_.clear();
    for (bool current = false; !current && version >= 0 && version <= kVersion;) {
        QSqlError error;
        const bool written = transact(
            [&](QSqlQuery& step) {
                if (!exec(step, QStringLiteral("PRAGMA user_version")) || !step.next())
                    return false;
                version = step.value(0).toInt();
                current = version >= kVersion;
                if (version < 0 || version > kVersion)
                    return true;
                if (version < kVersion) {
                    for (const char* sql : migration(version))
                        if (!exec(step, QString::fromLatin1(sql)))
                            return false;
                    ++version;
                }
                return exec(step, QStringLiteral("PRAGMA user_version = %1").arg(version));
            },
            true, error);
        if (written)
            continue;
        // At the current version a file that takes no writing is read.
        failure_ = code(error);
        if (version == kVersion && (busy(failure_) || readOnly(failure_))) {
            if (readOnly(failure_))
                readOnly_ = reason(error, path_);
            return true;
        }
        busy_ = busy(failure_);
        if (busy_ || readOnly(failure_) || failure_ == Full || failure_ == IoErr)
            error_ = reason(error, path_);
        else
            stop(QStringLiteral("fichier des résultats impossible à mettre à jour : %1 (%2)")
                     .arg(QDir::toNativeSeparators(path_), error.text()));
        return false;
    }
    if (version > kVersion)
        stop(newerVersion());
    else if (version < 0)
        stop(QStringLiteral("fichier des résultats d'un autre programme (version %1), laissé tel quel : %2")
                 .arg(version)
                 .arg(QDir::toNativeSeparators(path_)));
    return version >= 0 && version <= kVersion;
}

void SqliteResultsStore::fail(const QSqlError& error)
{
    error_ = reason(error, path_);
    const int failure = code(error);
    // A refused row is the caller's: the file is sound.
    if (failure == Constraint)
        return;
    failure_ = failure;
    busy_ = busy(failure);
    if (busy_)
        return;
    open_ = false;
    QSqlDatabase::database(connection_, false).close();
}

bool SqliteResultsStore::transact(const std::function<bool(QSqlQuery&)>& steps, bool wait, QSqlError& error)
{
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    lockWaitMs_ = setLockWait(query, wait ? kBusyTimeoutMs : 0);
    // IMMEDIATE takes the write lock at once, waiting for it: a transaction
    // that reads first could not wait for another program's to end.
    const bool done =
        query.exec(QStringLiteral("BEGIN IMMEDIATE")) && steps(query) && query.exec(QStringLiteral("COMMIT"));
    if (!done) {
        error = query.lastError();
        // Also after a failed COMMIT, which leaves the transaction open.
        query.exec(QStringLiteral("ROLLBACK"));
    }
    if (!wait)
        setLockWait(query, kBusyTimeoutMs);
    return done;
}

bool SqliteResultsStore::write(const std::function<bool(QSqlQuery&)>& steps, bool wait)
{
    if (!open())
        return false;
    QSqlError error;
    if (!transact(steps, wait, error)) {
        fail(error);
        return false;
    }
    readOnly_.clear();
    return true;
}

bool SqliteResultsStore::writeOneRow(const QString& sql, const QVariantList& values, const QString& refusal)
{
    bool one = false;
    if (!write([&](QSqlQuery& query) {
            if (!exec(query, sql, values))
                return false;
            one = query.numRowsAffected() == 1;
            return true;
        }))
        return false;
    if (!one)
        error_ = refusal;
    return one;
}

bool SqliteResultsStore::read(QSqlQuery& query, const QString& sql, const QVariantList& values)
{
    if (!open())
        return false;
    query = QSqlQuery(QSqlDatabase::database(connection_, false));
    if (exec(query, sql, values))
        return true;
    fail(query.lastError());
    return false;
}
