// SPDX-License-Identifier: GPL-3.0-or-later
// The pupils' results in an SQLite file through Qt SQL. A damaged file is
// kept aside under another name and a new one started.
#pragma once

#include "results_store.h"

#include <QString>
#include <QVariant>

#include <functional>

class QSqlError;
class QSqlQuery;

class SqliteResultsStore final : public ResultsStore {
public:
    // `path` empty: defaultPath().
    explicit SqliteResultsStore(QString path = {});
    ~SqliteResultsStore() override;

    QString path() const override { return path_; }
    bool open() override;
    QString error() const override { return error_; }
    QString keptAside() const override { return keptAside_; }
    QStringList eleves() override;
    bool ajouterEleve(const QString& nom) override;
    bool ajouterEleves(const QStringList& noms, QStringList& ajoutes) override;
    bool annulerImportation(const QStringList& noms) override;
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
    // Runs `steps` in a transaction of its own, committed at once; it waits
    // for another program's writing up to a timeout. False when a statement
    // or the commit fails.
    bool write(const std::function<bool(QSqlQuery&)>& steps);
    // Runs one statement so; false, with `refusal` as the error, when it
    // touched no row (or more than one).
    bool writeOneRow(const QString& sql, const QVariantList& values, const QString& refusal);
    // Runs a read, its rows left in `query`.
    bool read(QSqlQuery& query, const QString& sql, const QVariantList& values = {});
    // Records why, and stops the store unless only the row was refused:
    // every later call then fails at once instead of waiting again.
    void fail(const QSqlError& error);
    // Renames a damaged file out of the way, never over another one.
    bool keepAside();

    QString path_;
    QString connection_;
    QString error_;
    QString keptAside_;
    bool tried_ = false;
    bool open_ = false;
};
