// SPDX-License-Identifier: GPL-3.0-or-later
#include "sqlite_results_store.h"

#include "compteur/groupes.h"
#include "compteur/releve.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>

#include <algorithm>
#include <atomic>
#include <map>
#include <span>
#include <tuple>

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

// A series' bonnes and repondues. One that never ended (its program was
// stopped) is scored by the answers it kept.
const QString kScore = QStringLiteral(
    "CASE WHEN fin IS NULL AND repondues = 0"
    " THEN (SELECT count(*) FROM reponses WHERE serie = series.id AND juste) ELSE bonnes END,"
    " CASE WHEN fin IS NULL AND repondues = 0"
    " THEN (SELECT count(*) FROM reponses WHERE serie = series.id) ELSE repondues END");

// SQLite's primary result codes, as Qt's driver reports them.
enum Code { Perm = 3, Busy = 5, Locked = 6, ReadOnly = 8, Corrupt = 11, Full = 13, CantOpen = 14, Constraint = 19,
            NotADatabase = 26 };

int code(const QSqlError& error)
{
    return error.nativeErrorCode().toInt() & 0xff;
}

QString now()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QDateTime date(const QVariant& text)
{
    return QDateTime::fromString(text.toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// A null QString binds as NULL, which the pupil's column refuses.
QString pupil(const QString& eleve)
{
    return eleve.isNull() ? QStringLiteral("") : eleve;
}

bool exec(QSqlQuery& query, const QString& sql, const QVariantList& values = {})
{
    if (!query.prepare(sql))
        return false;
    for (const QVariant& value : values)
        query.addBindValue(value);
    return query.exec();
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

QStringList SqliteResultsStore::eleves()
{
    QSqlQuery query;
    if (!read(query, QStringLiteral("SELECT nom FROM eleves")))
        return {};
    QStringList noms;
    while (query.next())
        noms.append(query.value(0).toString());
    std::sort(noms.begin(), noms.end(), QCollator(QLocale(QLocale::French, QLocale::France)));
    return noms;
}

bool SqliteResultsStore::ajouterEleve(const QString& nom)
{
    const QString eleve = nom.trimmed();
    if (eleve.isEmpty()) {
        error_ = QStringLiteral("nom vide");
        return false;
    }
    return writeOneRow(QStringLiteral("INSERT OR IGNORE INTO eleves(nom) VALUES (?)"), {eleve},
                       QStringLiteral("« %1 » est déjà dans la classe").arg(eleve));
}

bool SqliteResultsStore::renommerEleve(const QString& ancien, const QString& nouveau)
{
    const QString eleve = nouveau.trimmed();
    if (eleve.isEmpty()) {
        error_ = QStringLiteral("nom vide");
        return false;
    }
    bool pris = false;
    bool absent = false;
    if (!write([&](QSqlQuery& query) {
            if (!exec(query, QStringLiteral("SELECT count(*) FROM eleves WHERE nom = ?"), {eleve}) || !query.next())
                return false;
            pris = eleve != ancien && query.value(0).toInt() > 0;
            if (pris)
                return true;
            if (!exec(query, QStringLiteral("UPDATE eleves SET nom = ? WHERE nom = ?"), {eleve, ancien}))
                return false;
            absent = query.numRowsAffected() == 0;
            return absent
                || exec(query, QStringLiteral("UPDATE series SET eleve = ? WHERE eleve = ?"), {eleve, ancien});
        }))
        return false;
    if (pris)
        error_ = QStringLiteral("« %1 » est déjà dans la classe").arg(eleve);
    else if (absent)
        error_ = QStringLiteral("« %1 » n'est pas dans la classe").arg(ancien);
    return !pris && !absent;
}

bool SqliteResultsStore::retirerEleve(const QString& nom, bool effacerResultats)
{
    bool absent = false;
    if (!write([&](QSqlQuery& query) {
            if (!exec(query, QStringLiteral("DELETE FROM eleves WHERE nom = ?"), {nom}))
                return false;
            absent = query.numRowsAffected() == 0;
            return absent || !effacerResultats
                || exec(query, QStringLiteral("DELETE FROM series WHERE eleve = ?"), {nom});
        }))
        return false;
    if (absent)
        error_ = QStringLiteral("« %1 » n'est pas dans la classe").arg(nom);
    return !absent;
}

qint64 SqliteResultsStore::commencerSerie(const QString& eleve, const QString& exercice, const QString& jusqua)
{
    qint64 id = -1;
    if (!write([&](QSqlQuery& query) {
            if (!exec(query,
                      QStringLiteral("INSERT INTO series(eleve, debut, exercice, jusqua, bonnes, repondues, terminee)"
                                     " VALUES (?, ?, ?, ?, 0, 0, 0)"),
                      {pupil(eleve), now(), exercice, jusqua}))
                return false;
            id = query.lastInsertId().toLongLong();
            return true;
        }))
        return -1;
    return id;
}

bool SqliteResultsStore::garderReponse(qint64 serie, const QString& question, const QString& donnee,
                                       const QString& bonne, bool juste, double secondes)
{
    return write([&](QSqlQuery& query) {
        return exec(query,
                    QStringLiteral("INSERT INTO reponses(serie, moment, question, donnee, bonne, juste, secondes)"
                                   " VALUES (?, ?, ?, ?, ?, ?, ?)"),
                    {serie, now(), question, donnee, bonne, juste ? 1 : 0, secondes});
    });
}

bool SqliteResultsStore::finirSerie(qint64 serie, int bonnes, int repondues, bool terminee)
{
    return writeOneRow(
        QStringLiteral("UPDATE series SET bonnes = ?, repondues = ?, terminee = ?, fin = ? WHERE id = ?"),
        {bonnes, repondues, terminee ? 1 : 0, now(), serie}, QStringLiteral("série inconnue : %1").arg(serie));
}

QList<ResultsStore::Resume> SqliteResultsStore::resumes()
{
    QSqlQuery query;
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
    std::map<Key, qsizetype> index;
    while (query.next()) {
        const QString eleve = query.value(0).toString();
        const QString exercice = query.value(1).toString();
        const bool decimaux = enDecimaux(query.value(2).toString());
        const Key key(eleve, exercice, decimaux);
        const auto [at, added] = index.try_emplace(key, resumes.size());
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
        if (terminee && score.repondues > 0
            && (!best || qint64(score.bonnes) * best->repondues >= qint64(best->bonnes) * score.repondues))
            resume.meilleur = score;
    }
    for (qsizetype i = 0; i < resumes.size(); ++i)
        resumes[i].derniere = date(dernieres[i]);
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
              {serie}))
        return {};
    QList<Reponse> reponses;
    while (query.next())
        reponses.append({date(query.value(0)), query.value(1).toString(), query.value(2).toString(),
                         query.value(3).toString(), query.value(4).toBool(), query.value(5).toDouble()});
    return reponses;
}

std::optional<int> SqliteResultsStore::exporter(const QString& file)
{
    QSqlQuery query;
    if (!read(query,
              QStringLiteral("SELECT s.eleve, r.moment, s.exercice, s.jusqua, r.question, r.donnee, r.bonne, r.juste,"
                             " r.secondes FROM reponses r JOIN series s ON s.id = r.serie ORDER BY r.id")))
        return std::nullopt;
    // Windows' spreadsheets take the file for UTF-8 and its lines for lines
    // only with the byte-order mark and CR LF.
    const auto line = [](const std::string& text) { return QByteArray::fromStdString(text) + "\r\n"; };
    QByteArray text = "\xEF\xBB\xBF" + line(compteur::enTeteCsv());
    int written = 0;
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
        text += line(compteur::ligneCsv(reponse));
    }
    // Written beside and renamed over it: a failure leaves no half file.
    QSaveFile out(file);
    if (out.open(QIODevice::WriteOnly) && out.write(text) == text.size() && out.commit())
        return written;
    error_ = QStringLiteral("impossible d'écrire le fichier %1").arg(QDir::toNativeSeparators(file));
    return std::nullopt;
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
    return nombre == 1 ? QString::fromUtf8("1 réponse")
                       : QString::fromUtf8("%1 réponses").arg(QString::fromStdString(compteur::groupeParTrois(nombre)));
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
