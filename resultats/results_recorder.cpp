// SPDX-License-Identifier: GPL-3.0-or-later
#include "results_recorder.h"

#include "results_module.h"
#include "results_store.h"

ResultsRecorder::ResultsRecorder(std::function<ResultsStore*()> store) : store_(std::move(store)) {}

void ResultsRecorder::begin(const QString& eleve, const QString& exercice, const QString& jusqua)
{
    ResultsStore* store = store_();
    serie_ = store && store->open() ? store->commencerSerie(eleve, exercice, jusqua) : -1;
    if (serie_ < 0)
        failed();
    clock_.start();
}

void ResultsRecorder::questionShown()
{
    clock_.start();
}

void ResultsRecorder::answered(const QString& question, const QString& donnee, const QString& bonne, bool juste)
{
    if (serie_ < 0)
        return;
    const double seconds = clock_.isValid() ? clock_.elapsed() / 1000.0 : 0;
    if (!store_()->garderReponse(serie_, question, donnee, bonne, juste, seconds)) {
        failed();
        serie_ = -1;
    }
}

void ResultsRecorder::end(int bonnes, int repondues, bool terminee)
{
    if (serie_ >= 0 && !store_()->finirSerie(serie_, bonnes, repondues, terminee))
        failed();
    serie_ = -1;
}

void ResultsRecorder::failed()
{
    if (!failure_.isEmpty() || told_)
        return;
    failure_ = resultsError(store_());
}

QString ResultsRecorder::takeFailure()
{
    if (told_ || failure_.isEmpty())
        return {};
    told_ = true;
    return QString::fromUtf8("Les résultats ne sont pas gardés : ") + failure_;
}
