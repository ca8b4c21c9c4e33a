// SPDX-License-Identifier: GPL-3.0-or-later
// The results module's entry: what the program asks of it, made with the
// SQLite store and the windows.
#include "eleves_window.h"
#include "qui_s_entraine.h"
#include "resultats_window.h"
#include "results_command.h"
#include "results_module.h"
#include "sqlite_results_store.h"

#include <QObject>

// The object Qt makes from the plugin, which load() casts to ResultsModule; each method hands the
// request to the SQLite store, to a window or to a command-line function of the module.
class ResultsPlugin : public QObject, public ResultsModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ResultsModule_iid)
    Q_INTERFACES(ResultsModule)

public:
    std::unique_ptr<ResultsStore> store(const QString& path) override
    {
        // Each call makes a new store that the caller owns, for the path exactly as given, an
        // empty one included.
        return std::make_unique<SqliteResultsStore>(path);
    }
    void montrerEleves(ResultsStore& store, double scale, QWidget* parent) override
    {
        // exec() makes the window modal and returns only once it is closed; the window is
        // destroyed right after, so the caller's store only needs to outlive this call.
        FormEleves(store, scale, parent).exec();
    }
    void montrerResultats(ResultsStore& store, double scale, QWidget* parent) override
    {
        FormResultats(store, scale, parent).exec();
    }
    std::optional<QString> demanderQuiSEntraine(const QStringList& eleves, double scale, QWidget* parent) override
    {
        // The global scope qualifier calls the free function of the same name, not this member
        // again.
        return ::demanderQuiSEntraine(eleves, scale, parent);
    }
    int importerEleves(const QString& file) override { return ::importerEleves(file); }
    int importerResultats(const QString& file) override { return ::importerResultats(file); }
    int exporterResultats(const QString& file) override { return ::exporterResultats(file); }
};

#include "results_plugin.moc"
