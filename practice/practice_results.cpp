// SPDX-License-Identifier: GPL-3.0-or-later
// The series kept for the teacher: the store, who practises, and what could
// not be written, told and tried again.
#include "practice_session.h"

#include "results_recorder.h"

#include <QTimer>

#include <utility>

void PracticeSession::keepResults(std::function<ResultsStore*()> store,
                                  std::function<std::optional<QString>()> whoPractises,
                                  std::function<void(const QString&)> tell)
{
    recorder_ = std::make_unique<ResultsRecorder>(std::move(store));
    whoPractises_ = std::move(whoPractises);
    tell_ = std::move(tell);
    // Without waiting for another program: the window stays free.
    retry_ = new QTimer(this);
    retry_->setInterval(2000);
    connect(retry_, &QTimer::timeout, this, &PracticeSession::retryWaiting);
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

