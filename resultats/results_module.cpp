// SPDX-License-Identifier: GPL-3.0-or-later
#include "results_module.h"

#include "results_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

#ifdef NUMERILO_RESULTS_LINKED_IN
// When the module is linked into the program, this registers its plugin object statically, so
// load() finds it among QPluginLoader::staticInstances() rather than in a file.
Q_IMPORT_PLUGIN(ResultsPlugin)
#endif

namespace {

// The outcome of the single loading attempt: the module, or null with a reason in French that
// resultsError() hands on.
struct Loaded {
    ResultsModule* module = nullptr;
    QString error;
};

Loaded load()
{
#ifdef NUMERILO_RESULTS_LINKED_IN
    for (QObject* instance : QPluginLoader::staticInstances()) {
        if (auto* module = qobject_cast<ResultsModule*>(instance))
            return {module, {}};
    }
    return {nullptr, QStringLiteral("module des résultats absent")};
#else
    // Only from the program's own folders, never from the current one or
    // a search path that another account could write to.
    const QDir programDir(QCoreApplication::applicationDirPath());
    QStringList tried;
    // The program's folder is tried first, then the modules folder relative to it. A folder
    // without the file is noted and skipped, but the first file found ends the search, whether it
    // loads or not.
    for (const QString& folder : {programDir.path(), programDir.filePath(QStringLiteral(NUMERILO_MODULES_FROM_BIN))}) {
        const QString file = QDir(folder).filePath(QStringLiteral(NUMERILO_RESULTS_MODULE));
        if (!QFileInfo::exists(file)) {
            tried << QDir::toNativeSeparators(file);
            continue;
        }
        QPluginLoader loader(file);
        if (auto* module = qobject_cast<ResultsModule*>(loader.instance()))
            return {module, {}};
        return {nullptr, QStringLiteral("module des résultats inutilisable : %1").arg(loader.errorString())};
    }
    return {nullptr, QStringLiteral("module des résultats introuvable : %1").arg(tried.join(QStringLiteral(", ")))};
#endif
}

const Loaded& loaded()
{
    // A function-local static, so load() runs once, on the first call; a failure is remembered for
    // the rest of the run and not tried again.
    static const Loaded once = load();
    return once;
}

} // namespace

ResultsModule* resultsModule()
{
    return loaded().module;
}

QString resultsError(const ResultsStore* store)
{
    // With a store, the store's own reason comes first; without one, the loading reason, which is
    // empty when the module did load.
    return store ? store->error() : loaded().error;
}
