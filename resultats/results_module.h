// SPDX-License-Identifier: GPL-3.0-or-later
// The results module: the SQLite store of the pupils' results and the
// windows that read them, with Qt SQL behind them. A Qt plugin loaded when
// results are first needed, so that a session without them never loads
// Qt SQL; on Windows it is linked into the program.
#pragma once

#include <QString>
#include <QStringList>
#include <QtPlugin>

#include <memory>
#include <optional>

class QWidget;
class ResultsStore;

class ResultsModule {
public:
    virtual ~ResultsModule() = default;

    // The results kept in `path`; empty, the user's.
    virtual std::unique_ptr<ResultsStore> store(const QString& path = {}) = 0;
    // "Élèves de la classe…" and "Résultats…", over `parent`, until closed.
    virtual void montrerEleves(ResultsStore& store, double scale, QWidget* parent) = 0;
    virtual void montrerResultats(ResultsStore& store, double scale, QWidget* parent) = 0;
    // "Qui s'entraîne ?": the name chosen, empty for "Sans nom"; none when
    // the pupil closed it.
    virtual std::optional<QString> demanderQuiSEntraine(const QStringList& eleves, double scale,
                                                        QWidget* parent) = 0;
    // The command line's --importer-eleves, --importer-resultats and
    // --exporter-resultats: the exit status, what was done or why not
    // printed.
    virtual int importerEleves(const QString& file) = 0;
    virtual int importerResultats(const QString& file) = 0;
    virtual int exporterResultats(const QString& file) = 0;
};

#define ResultsModule_iid "org.numerilo.ResultsModule/1"
Q_DECLARE_INTERFACE(ResultsModule, ResultsModule_iid)

// The module, loaded on the first call; null when it cannot be.
ResultsModule* resultsModule();
// Why results cannot be kept, in French, for the teacher: `store`'s error,
// or without a store why the module could not be loaded.
QString resultsError(const ResultsStore* store);
