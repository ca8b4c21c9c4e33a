// SPDX-License-Identifier: GPL-3.0-or-later
// The series kept for the teacher: the store, who practises, and what could
// not be written, told and tried again.
#include "practice_session.h"

#include "announcement.h"
#include "consigne_band.h"
#include "number_reading.h"
#include "panel_layout.h"
#include "practice_menu.h"
#include "results_recorder.h"

#include <QTimer>
#include <QWidget>

#include <utility>

namespace {

// How often what waits for the file is tried again.
constexpr int kRetryMs = 2000;

} // namespace

void PracticeSession::keepResults(std::function<ResultsStore*()> store, std::function<QuiPratique()> whoPractises,
                                  std::function<void(const QString&)> tell)
{
    recorder_ = std::make_unique<ResultsRecorder>(std::move(store));
    whoPractises_ = std::move(whoPractises);
    tell_ = std::move(tell);
    // Without waiting for another program: the window stays free.
    retry_ = new QTimer(this);
    retry_->setInterval(kRetryMs);
    connect(retry_, &QTimer::timeout, this, &PracticeSession::retryWaiting);
    classRetry_ = new QTimer(this);
    classRetry_->setInterval(kRetryMs);
    connect(classRetry_, &QTimer::timeout, this, [this] {
        if (awaited_)
            start(*awaited_);
    });
}

// The first time nothing could be kept: told, and marked in the band for
// the rest of the series. Answers that wait: told once, shown while they
// wait, and tried again now and then.
void PracticeSession::tellNotKept(QStringList& heard)
{
    const QString failure = recorder_ ? recorder_->takeFailure() : QString();
    if (!failure.isEmpty())
        heard << failure;
    notKept_ = failure.isEmpty() ? notKept_ : failure;
    const QString waiting = recorder_ ? recorder_->waiting() : QString();
    if (!waiting.isEmpty() && !waitingTold_)
        heard << waiting;
    waitingTold_ = !waiting.isEmpty();
    if (waitingTold_)
        retry_->start();
    showBand();
}

void PracticeSession::retryWaiting()
{
    recorder_->retry();
    waitingTold_ = !recorder_->waiting().isEmpty();
    if (!waitingTold_)
        retry_->stop();
    showBand();
}

void PracticeSession::keepAtClosing()
{
    const QString kept = recorder_ ? recorder_->keepWaiting() : QString();
    if (!kept.isEmpty())
        tell_(kept);
}

std::optional<QString> PracticeSession::whoPractises(compteur::Exercice exercice)
{
    const QuiPratique qui = whoPractises_ ? whoPractises_() : QuiPratique{QString()};
    const bool waited = awaited_.has_value();
    if (qui.attendre) {
        const bool told = awaited_ == exercice;
        awaited_ = exercice;
        classRetry_->start();
        // The last score gives way to the wait.
        serie_.reset();
        reading_.holdMarks(false);
        showBand();
        showEntries();
        buttonsChanged_();
        window_->update();
        if (!told)
            announcement_->announce(band_->accessibleName());
        return std::nullopt;
    }
    awaited_.reset();
    classRetry_->stop();
    // Closed once it could be asked: the wait ends with no series.
    if (waited && !qui.eleve)
        stop();
    return qui.eleve;
}

void PracticeSession::showClassAwaited()
{
    makeBand();
    layout_.showBand(band_, true);
    band_->setNotice({});
    band_->showRepeat(false);
    band_->showQuestion(PracticeMenu::caption(*awaited_),
                        QString::fromUtf8("Attends un peu\u00a0: la liste de la classe est dans le fichier des"
                                          " résultats, qu'un autre programme occupe."),
                        {}, QString::fromUtf8("«\u00a0Qui s'entraîne\u00a0?\u00a0» s'ouvrira tout seul. Échap\u00a0:"
                                              " arrêter."));
}
