// SPDX-License-Identifier: GPL-3.0-or-later
#include "results_recorder.h"

#include "results_module.h"
#include "results_store.h"

ResultsRecorder::ResultsRecorder(std::function<ResultsStore*()> store) : store_(std::move(store)) {}

void ResultsRecorder::begin(const QString& eleve, const QString& exercice, const QString& jusqua)
{
    // The store function is called at each begin, not just the first. A null result means nothing
    // of this series is kept.
    used_ = store_();
    // kNonGardee marks the series as not kept, whether there is no store or the store refused it;
    // answered() and end() then do nothing.
    serie_ = used_ ? used_->commencerSerie(eleve, exercice, jusqua) : ResultsStore::kNonGardee;
    if (serie_ == ResultsStore::kNonGardee)
        failed();
    // Started here as well, so the first answer is timed from the start of the series even if
    // questionShown() is never called.
    clock_.start();
}

void ResultsRecorder::questionShown()
{
    clock_.start();
}

void ResultsRecorder::answered(const QString& question, const QString& donnee, const QString& bonne, bool juste)
{
    if (serie_ == ResultsStore::kNonGardee)
        return;
    // Elapsed milliseconds become seconds: 2350 ms is stored as 2.35.
    const double seconds = clock_.isValid() ? clock_.elapsed() / 1000.0 : 0;
    if (!used_->garderReponse(serie_, question, donnee, bonne, juste, seconds)) {
        failed();
        // After one failed write the series is no longer kept, so its later answers and its end
        // are skipped instead of failing again.
        serie_ = ResultsStore::kNonGardee;
    }
}

void ResultsRecorder::end(int bonnes, int repondues, bool terminee)
{
    if (serie_ != ResultsStore::kNonGardee && !used_->finirSerie(serie_, bonnes, repondues, terminee))
        failed();
    // Reset in every case, so an answer that arrives after end() is ignored.
    serie_ = ResultsStore::kNonGardee;
}

void ResultsRecorder::failed()
{
    // Only the first reason is kept, and none once it has been taken.
    if (!failure_.isEmpty() || told_)
        return;
    failure_ = resultsError(used_);
}

QString ResultsRecorder::takeFailure()
{
    if (told_ || failure_.isEmpty())
        return {};
    told_ = true;
    // A no-break space comes before the colon, as French typography requires.
    return QString::fromUtf8("Les résultats ne sont pas gardés\u00a0: ") + failure_;
}

QString ResultsRecorder::takeWarning()
{
    return used_ ? used_->prendreAvertissement() : QString();
}

QString ResultsRecorder::waiting() const
{
    return used_ ? used_->attente() : QString();
}

void ResultsRecorder::retry()
{
    if (used_)
        used_->ecrireEnAttente();
}

QString ResultsRecorder::keepWaiting()
{
    return used_ ? used_->garderEnAttente() : QString();
}
