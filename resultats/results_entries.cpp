// SPDX-License-Identifier: GPL-3.0-or-later
#include "results_entries.h"

#include "context_menu.h"
#include "menu_entry.h"
#include "results_module.h"
#include "results_store.h"

#include <QTimer>

#include <utility>

ResultsEntries::ResultsEntries(QWidget* window, ContextMenu& menu, std::function<double()> scale,
                               std::function<void(const QString&)> tell)
    : QObject(window), window_(window), scale_(std::move(scale)), tell_(std::move(tell))
{
    menu.addPart([this](QMenu* main) {
        main->addSeparator();
        connect(addMenuEntry(main, "Eleves1", QString::fromUtf8("Élèves de la classe…")), &QAction::triggered, this,
                &ResultsEntries::Eleves1Click);
        connect(addMenuEntry(main, "Resultats1", QString::fromUtf8("Résultats…")), &QAction::triggered, this,
                &ResultsEntries::Resultats1Click);
    });
    // Once the window is up, and only when a journal is there: a session
    // without results never loads their module.
    constexpr int kAfterStartMs = 1000;
    QTimer::singleShot(kAfterStartMs, this, [this] {
        ResultsStore* results = ResultsStore::journaux(ResultsStore::defaultPath()).isEmpty() ? nullptr : store();
        const QString told = results && results->open() ? results->prendreAvertissement() : QString();
        if (!told.isEmpty())
            tell_(told);
    });
}

ResultsEntries::~ResultsEntries() = default;

ResultsStore* ResultsEntries::store()
{
    if (!store_ && resultsModule())
        store_ = resultsModule()->store();
    return store_.get();
}

QuiPratique ResultsEntries::whoPractises()
{
    ResultsStore* results = store();
    const QStringList eleves = results ? results->eleves() : QStringList();
    // Never a named class's series given to nobody because the file was
    // busy before its list was read.
    if (eleves.isEmpty() && results && results->classeEnAttente())
        return {std::nullopt, true};
    if (eleves.isEmpty())
        return {QString()};
    return {resultsModule()->demanderQuiSEntraine(eleves, scale_(), window_)};
}

bool ResultsEntries::opened()
{
    ResultsStore* results = store();
    const bool open = results && results->open();
    // Told once what opening found in a damaged file.
    const QString told = open ? results->prendreAvertissement() : resultsError(results);
    if (!told.isEmpty())
        tell_(told);
    return open;
}

void ResultsEntries::Eleves1Click()
{
    if (opened())
        resultsModule()->montrerEleves(*store(), scale_(), window_);
}

void ResultsEntries::Resultats1Click()
{
    if (opened())
        resultsModule()->montrerResultats(*store(), scale_(), window_);
}
