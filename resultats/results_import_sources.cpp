// SPDX-License-Identifier: GPL-3.0-or-later
#include "results_import_sources.h"

#include "erreur_fichier.h"
#include "sqlite_results_readable.h"
#include "sqlite_results_sql.h"

#include "compteur/releve_import.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace {

// Sixteen bytes: the fifteen characters followed by their terminating zero, the header every
// SQLite file begins with.
const QByteArray kSqliteHead("SQLite format 3", 16);

// Rebuilds series from an exported table of answers. Each series takes its pupil, start, exercise
// and `jusqua` from its first answer, and its end from its last.
QList<SerieImportee> depuisExport(const compteur::ReleveLu& releve)
{
    QList<SerieImportee> series;
    for (const compteur::SerieRefaite& refaite : compteur::refaireSeries(releve.reponses)) {
        const compteur::ReponseGardee& premiere = releve.reponses[refaite.reponses.front()];
        SerieImportee& serie = series.emplaceBack();
        serie.eleve = QString::fromStdString(premiere.eleve);
        serie.debut = QString::fromStdString(premiere.date);
        serie.exercice = QString::fromStdString(premiere.exercice);
        serie.jusqua = QString::fromStdString(premiere.jusqua);
        serie.bonnes = refaite.bonnes;
        // A rebuilt series has answered exactly as many questions as it kept answers.
        serie.repondues = static_cast<int>(refaite.reponses.size());
        serie.terminee = refaite.terminee;
        serie.fin = QString::fromStdString(releve.reponses[refaite.reponses.back()].date);
        serie.reponses.reserve(serie.repondues);
        for (const std::size_t i : refaite.reponses) {
            const compteur::ReponseGardee& r = releve.reponses[i];
            serie.reponses.append({QString::fromStdString(r.date), QString::fromStdString(r.question),
                                   QString::fromStdString(r.reponseDonnee), QString::fromStdString(r.bonneReponse),
                                   r.juste, std::isfinite(r.secondes) ? QVariant(r.secondes) : QVariant()});
        }
    }
    return series;
}

// The copy's series and answers, as much as can be read of them.
std::optional<Importee> lireCopie(QSqlDatabase& db, QString& error)
{
    QSqlQuery query(db);
    if (!db.open() || !query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) {
        error = QStringLiteral("fichier de résultats illisible (%1)")
                    .arg((db.isOpen() ? query.lastError() : db.lastError()).text());
        return std::nullopt;
    }
    // The store's own versions from 1; a later one's may hold what this
    // one cannot read.
    const int version = query.value(0).toInt();
    // A file written by a later schema is refused rather than misread.
    if (version > sqlite_results::schemaVersion()) {
        error = sqlite_results::newerVersion();
        return std::nullopt;
    }
    const QString other = QStringLiteral("pas un fichier de résultats de Numerilo");
    // A SQLite file whose user_version was never set reads 0, so it is not one of the store's
    // files.
    if (version < 1) {
        error = other;
        return std::nullopt;
    }
    // A copy is sound only when SQLite's quick check answers exactly "ok".
    const bool sound = query.exec(QStringLiteral("PRAGMA quick_check")) && query.next()
        && query.value(0).toString() == QLatin1String("ok");
    // Version 1 had no end: its column is read as null.
    const sqlite_results::Table series = sqlite_results::readSeries(db);
    const sqlite_results::Table reponses = sqlite_results::readReponses(db);
    if (!series.known || !reponses.known) {
        // Tables that cannot be found mean another kind of file when the check passed, and a
        // damaged one when it did not.
        error = sound ? other : QStringLiteral("fichier de résultats abîmé, illisible");
        return std::nullopt;
    }
    Importee copie;
    // A failed check or a table not read whole marks the copy as damaged, and the import is then
    // told as a failure.
    copie.abimee = !sound || !series.whole || !reponses.whole;
    copie.tenues = reponses.held;
    // Maps each series id in the copy to its position in `copie.series`.
    QHash<qint64, qsizetype> index;
    for (const QVariantList& s : series.rows) {
        index.insert(s[0].toLongLong(), copie.series.size());
        copie.series.append({s[1].toString(), s[2].toString(), s[3].toString(), s[4].toString(), s[5].toInt(),
                             s[6].toInt(), s[7].toBool(), s[8].toString(), {}});
    }
    // An answer comes with its series, which says whose it is.
    for (const QVariantList& r : reponses.rows) {
        // An answer whose series was not read is dropped, since only its series says whose it is.
        const auto serie = index.constFind(r[1].toLongLong());
        if (serie != index.constEnd())
            copie.series[*serie].reponses.append(
                {r[2].toString(), r[3].toString(), r[4].toString(), r[5].toString(), r[6].toBool(), r[7]});
    }
    // A series that never ended (its program stopped) is scored by the
    // answers it kept, as the store reads its own.
    for (SerieImportee& serie : copie.series) {
        // Only a series with no end and no recorded count is re-scored. Any other keeps its stored
        // numbers.
        if (serie.fin.isNull() && serie.repondues == 0) {
            serie.repondues = static_cast<int>(serie.reponses.size());
            serie.bonnes = static_cast<int>(std::count_if(serie.reponses.begin(), serie.reponses.end(),
                                                          [](const ReponseImportee& r) { return r.juste; }));
        }
    }
    return copie;
}

// Read through a connection of its own that cannot write: the copy is the
// other computer's, left as it came.
std::optional<Importee> depuisFichierDeResultats(const QString& file, QString& error)
{
    // Qt needs a distinct name for each open connection. The counter gives every import its own,
    // even across threads.
    static std::atomic<quint64> connections;
    const QString name = QStringLiteral("importation-%1").arg(++connections);
    std::optional<Importee> copie;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        // Opened read-only, so the copy is left as it came.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        copie = lireCopie(db, error);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return copie;
}

} // namespace

std::optional<Importee> lireImportation(const QString& file, QString& error)
{
    const QString shown = QDir::toNativeSeparators(file);
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("impossible de lire « %1 » : %2").arg(shown, erreurFichier(in));
        return std::nullopt;
    }
    std::optional<Importee> lue;
    QString why;
    // peek reads the header without consuming it. The file is then closed before SQLite opens it
    // by name.
    if (in.peek(kSqliteHead.size()) == kSqliteHead) {
        in.close();
        lue = depuisFichierDeResultats(file, why);
    } else {
        const QByteArray bytes = in.readAll();
        const compteur::ReleveLu releve = compteur::lireReleveCsv(std::string_view(bytes.constData(), bytes.size()));
        // Anything without the SQLite header is read as an exported table of answers.
        if (releve.erreur.empty())
            lue = Importee{depuisExport(releve)};
        why = QString::fromStdString(releve.erreur);
    }
    // The error is set only on failure and always names the file.
    if (!lue)
        error = QStringLiteral("rien n'est importé de « %1 » : %2").arg(shown, why);
    return lue;
}
