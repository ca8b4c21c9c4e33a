// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the file: its schema made or migrated, a damaged one kept aside;
// and the reads and writes every other call goes through.
#include "sqlite_results_store.h"

#include "sqlite_results_sql.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QStandardPaths>

#include <atomic>
#include <span>

using sqlite_results::exec;

namespace {

const QString kDriver = QStringLiteral("QSQLITE");
// Long enough for another program's commit, short enough for a pupil.
constexpr int kBusyTimeoutMs = 5000;

// The statements that take the schema from version i to i + 1. A released
// step never changes: a new schema is a new step.
constexpr const char* kVersion1[] = {
    "CREATE TABLE eleves(id INTEGER PRIMARY KEY, nom TEXT UNIQUE NOT NULL)",
    "CREATE TABLE series(id INTEGER PRIMARY KEY, eleve TEXT NOT NULL DEFAULT '', debut TEXT, exercice TEXT,"
    " jusqua TEXT, bonnes INT, repondues INT, terminee INT)",
    "CREATE TABLE reponses(id INTEGER PRIMARY KEY, serie INTEGER REFERENCES series(id) ON DELETE CASCADE,"
    " moment TEXT, question TEXT, donnee TEXT, bonne TEXT, juste INT, secondes REAL)",
};
constexpr const char* kVersion2[] = {
    "CREATE INDEX reponses_serie ON reponses(serie)",
    "CREATE INDEX series_eleve ON series(eleve)",
    "ALTER TABLE series ADD COLUMN fin TEXT",
};
constexpr std::span<const char* const> kMigrations[] = {kVersion1, kVersion2};
constexpr int kVersion = static_cast<int>(std::size(kMigrations));

// SQLite's primary result codes, as Qt's driver reports them.
enum Code { Perm = 3, Busy = 5, Locked = 6, ReadOnly = 8, Corrupt = 11, Full = 13, CantOpen = 14, Constraint = 19,
            NotADatabase = 26 };

int code(const QSqlError& error)
{
    return error.nativeErrorCode().toInt() & 0xff;
}

QString reason(const QSqlError& error, const QString& path)
{
    const QString file = QDir::toNativeSeparators(path);
    switch (code(error)) {
    case Busy:
    case Locked:
        return QStringLiteral("fichier des résultats occupé trop longtemps par un autre programme : %1").arg(file);
    case Perm:
    case ReadOnly:
        // Also what SQLite says when the folder refuses the file's journal.
        return QStringLiteral("fichier des résultats ou son dossier en lecture seule : %1").arg(file);
    case Full:
        return QStringLiteral("disque plein : les résultats ne sont plus gardés");
    case CantOpen:
        return QStringLiteral("fichier des résultats impossible à créer ou à écrire : %1").arg(file);
    case Constraint:
        return QStringLiteral("enregistrement refusé (%1)").arg(error.databaseText());
    default:
        return QStringLiteral("erreur du fichier des résultats %1 (%2)").arg(file, error.text());
    }
}

enum class Health { Sound, Damaged, Failed };

// Opens the file and checks its pages; `error` says why it failed (locked,
// unreadable), which is no damage.
Health check(QSqlDatabase& db, QSqlError& error)
{
    if (!db.open()) {
        error = db.lastError();
        return Health::Failed;
    }
    QSqlQuery query(db);
    if (!exec(query, QStringLiteral("PRAGMA busy_timeout = %1").arg(kBusyTimeoutMs))
        || !exec(query, QStringLiteral("PRAGMA foreign_keys = ON"))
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

QString ResultsStore::defaultPath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/resultats.sqlite");
}

bool SqliteResultsStore::open()
{
    if (tried_)
        return open_;
    tried_ = true;
    if (!QSqlDatabase::isDriverAvailable(kDriver)) {
        error_ = QStringLiteral("le module SQLite de Qt manque : les résultats ne sont pas gardés");
        return false;
    }
    if (path_.isEmpty()) {
        error_ = QStringLiteral("aucun dossier où garder les résultats");
        return false;
    }
    const QString folder = QFileInfo(path_).absolutePath();
    if (!QDir().mkpath(folder)) {
        error_ = QStringLiteral("dossier des résultats impossible à créer : %1").arg(QDir::toNativeSeparators(folder));
        return false;
    }
    if (QFileInfo::exists(path_)) {
        bool sqlite = false;
        {
            // Closed before it is renamed, which Windows requires.
            QFile file(path_);
            if (!file.open(QIODevice::ReadOnly)) {
                error_ = QStringLiteral("fichier des résultats illisible : %1").arg(QDir::toNativeSeparators(path_));
                return false;
            }
            sqlite = looksLikeSqlite(file);
        }
        if (!sqlite && !keepAside())
            return false;
    }

    QSqlDatabase db = QSqlDatabase::addDatabase(kDriver, connection_);
    db.setDatabaseName(path_);
    QSqlError error;
    Health health = check(db, error);
    if (health == Health::Damaged) {
        db.close();
        if (!keepAside())
            return false;
        health = check(db, error);
    }
    if (health != Health::Sound) {
        error_ = health == Health::Failed
            ? reason(error, path_)
            : QStringLiteral("fichier des résultats abîmé : %1").arg(QDir::toNativeSeparators(path_));
        db.close();
        return false;
    }

    // Read before any write: a newer program's file is left as it is.
    int version = 0;
    {
        QSqlQuery query(db);
        if (!exec(query, QStringLiteral("PRAGMA user_version")) || !query.next()) {
            error_ = reason(query.lastError(), path_);
            db.close();
            return false;
        }
        version = query.value(0).toInt();
    }
    open_ = version <= kVersion;
    // One step a transaction, each reading the version again: another
    // program may be migrating the same file. At the current version the
    // version is written again, which proves before the first answer that
    // the file and its folder take writing.
    for (bool current = !open_; !current;) {
        const bool written = write([&](QSqlQuery& step) {
            if (!exec(step, QStringLiteral("PRAGMA user_version")) || !step.next())
                return false;
            version = step.value(0).toInt();
            current = version >= kVersion;
            if (version > kVersion)
                return true;
            if (version < kVersion) {
                for (const char* sql : kMigrations[version])
                    if (!exec(step, QString::fromLatin1(sql)))
                        return false;
                ++version;
            }
            return exec(step, QStringLiteral("PRAGMA user_version = %1").arg(version));
        });
        if (!written)
            return false;
    }
    if (version > kVersion) {
        error_ = QStringLiteral("résultats écrits par une version plus récente de Numerilo");
        open_ = false;
        db.close();
    }
    return open_;
}

bool SqliteResultsStore::keepAside()
{
    const QFileInfo file(path_);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString suffix = file.suffix().isEmpty() ? QString() : QLatin1Char('.') + file.suffix();
    for (int n = 1;; ++n) {
        const QString aside = file.absolutePath() + QLatin1Char('/') + file.completeBaseName()
            + QStringLiteral("-abime-") + stamp + (n > 1 ? QStringLiteral("-%1").arg(n) : QString()) + suffix;
        // QFile::rename never replaces an existing file.
        if (QFile::rename(path_, aside)) {
            keptAside_ = aside;
            // A journal left beside it belongs to it, and would otherwise be
            // played back into the new file.
            const QString journal = QStringLiteral("-journal");
            if (QFile::exists(path_ + journal) && !QFile::rename(path_ + journal, aside + journal)) {
                error_ = QStringLiteral("journal du fichier abîmé impossible à mettre de côté : %1")
                             .arg(QDir::toNativeSeparators(path_ + journal));
                return false;
            }
            return true;
        }
        if (!QFileInfo::exists(aside))
            break;
    }
    error_ = QStringLiteral("fichier des résultats abîmé, impossible à mettre de côté : %1")
                 .arg(QDir::toNativeSeparators(path_));
    return false;
}

void SqliteResultsStore::fail(const QSqlError& error)
{
    error_ = reason(error, path_);
    // A refused row is the caller's: the file is sound.
    if (code(error) == Constraint)
        return;
    open_ = false;
    QSqlDatabase::database(connection_, false).close();
}

bool SqliteResultsStore::write(const std::function<bool(QSqlQuery&)>& steps)
{
    if (!open())
        return false;
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    // IMMEDIATE takes the write lock at once, waiting for it: a transaction
    // that reads first could not wait for another program's to end.
    if (query.exec(QStringLiteral("BEGIN IMMEDIATE")) && steps(query) && query.exec(QStringLiteral("COMMIT")))
        return true;
    const QSqlError error = query.lastError();
    // Also after a failed COMMIT, which leaves the transaction open.
    query.exec(QStringLiteral("ROLLBACK"));
    fail(error);
    return false;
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
