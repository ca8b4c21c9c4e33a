// SPDX-License-Identifier: GPL-3.0-or-later
#include "results_import_sources.h"

#include "erreur_fichier.h"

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

const QByteArray kSqliteHead("SQLite format 3", 16);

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

// Read through a connection of its own that cannot write: the copy is the
// other computer's, left as it came.
std::optional<QList<SerieImportee>> depuisFichierDeResultats(const QString& file, QString& error)
{
    static std::atomic<quint64> connections;
    const QString name = QStringLiteral("importation-%1").arg(++connections);
    std::optional<QList<SerieImportee>> series;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        const bool opened = db.open();
        QSqlQuery query(db);
        // The store's own versions 1 and 2; version 1 had no end.
        int version = 0;
        if (opened && query.exec(QStringLiteral("PRAGMA user_version")) && query.next())
            version = query.value(0).toInt();
        const QString fin = version >= 2 ? QStringLiteral("fin") : QStringLiteral("NULL");
        QHash<qint64, qsizetype> index;
        series.emplace();
        bool lu = version >= 1
            && query.exec(QStringLiteral("SELECT id, eleve, debut, exercice, jusqua, bonnes, repondues, terminee, %1"
                                         " FROM series ORDER BY id")
                              .arg(fin));
        while (lu && query.next()) {
            index.insert(query.value(0).toLongLong(), series->size());
            series->append({query.value(1).toString(), query.value(2).toString(), query.value(3).toString(),
                            query.value(4).toString(), query.value(5).toInt(), query.value(6).toInt(),
                            query.value(7).toBool(), query.value(8).toString(), {}});
        }
        lu = lu
            && query.exec(QStringLiteral("SELECT serie, moment, question, donnee, bonne, juste, secondes"
                                         " FROM reponses ORDER BY serie, id"));
        while (lu && query.next()) {
            const auto serie = index.constFind(query.value(0).toLongLong());
            if (serie != index.constEnd())
                (*series)[*serie].reponses.append({query.value(1).toString(), query.value(2).toString(),
                                                   query.value(3).toString(), query.value(4).toString(),
                                                   query.value(5).toBool(), query.value(6)});
        }
        if (!lu) {
            const QSqlError why = opened ? query.lastError() : db.lastError();
            // Its tables' names, or their columns, are not the store's.
            error = version < 1 || why.text().contains(QStringLiteral("no such"))
                ? QStringLiteral("pas un fichier de résultats de Numerilo")
                : QStringLiteral("fichier de résultats illisible (%1)").arg(why.text());
            series.reset();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    // A series that never ended (its program stopped) is scored by the
    // answers it kept, as the store reads its own.
    if (series) {
        for (SerieImportee& serie : *series) {
            if (serie.fin.isNull() && serie.repondues == 0) {
                serie.repondues = static_cast<int>(serie.reponses.size());
                serie.bonnes = static_cast<int>(std::count_if(serie.reponses.begin(), serie.reponses.end(),
                                                              [](const ReponseImportee& r) { return r.juste; }));
            }
        }
    }
    return series;
}

} // namespace

std::optional<QList<SerieImportee>> lireImportation(const QString& file, QString& error)
{
    const QString shown = QDir::toNativeSeparators(file);
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("impossible de lire « %1 » : %2").arg(shown, erreurFichier(in));
        return std::nullopt;
    }
    std::optional<QList<SerieImportee>> series;
    QString why;
    if (in.peek(kSqliteHead.size()) == kSqliteHead) {
        in.close();
        series = depuisFichierDeResultats(file, why);
    } else {
        const QByteArray bytes = in.readAll();
        const compteur::ReleveLu releve = compteur::lireReleveCsv(std::string_view(bytes.constData(), bytes.size()));
        if (releve.erreur.empty())
            series = depuisExport(releve);
        why = QString::fromStdString(releve.erreur);
    }
    if (!series)
        error = QStringLiteral("rien n'est importé de « %1 » : %2").arg(shown, why);
    return series;
}
