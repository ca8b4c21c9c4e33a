// SPDX-License-Identifier: GPL-3.0-or-later
#include "correction.h"

#include "number_reading.h"

#include "compteur/entrainement.h"

#include <QTimer>

#include <utility>

namespace {

// The pause before each move: the class sees the start number come back,
// then the step.
constexpr int kCorrectionMilliseconds = 1200;

} // namespace

Correction::Correction(QObject* parent, NumberReading& reading, compteur::Counter& counter,
                       std::function<void()> done)
    : QObject(parent), reading_(reading), counter_(counter), done_(std::move(done)), timer_(new QTimer(this))
{
    timer_->setInterval(kCorrectionMilliseconds);
    connect(timer_, &QTimer::timeout, this, [this] {
        if (++step_ == 2) {
            finish();
            return;
        }
        reading_.change([this] { compteur::montrerFixe(counter_, question_.nombre); }, NumberReading::Marks::None);
        counter_.setMessageLine(compteur::verdict(false, question_));
    });
}

void Correction::start(const compteur::Question& question)
{
    question_ = question;
    step_ = 0;
    timer_->start();
}

bool Correction::running() const
{
    return timer_->isActive();
}

void Correction::finish()
{
    if (!timer_->isActive())
        return;
    timer_->stop();
    const compteur::Question& q = question_;
    if (step_ == 0)
        reading_.change([this, &q] { compteur::montrerFixe(counter_, q.nombre); }, NumberReading::Marks::None);
    // The step's column, for this one step; then the class's step again.
    const int column = static_cast<int>(std::to_string(q.pas > 0 ? q.pas : -q.pas).size());
    reading_.change(
        [this, &q, column] {
            const int chosen = counter_.colonnePas();
            counter_.setColonnePas(column);
            if (q.pas > 0)
                counter_.AjouterPasSP();
            else
                counter_.RetrancherPasSP();
            counter_.setColonnePas(chosen);
        },
        NumberReading::Marks::Correction);
    // The verdict stays on the message line under the correction.
    counter_.setMessageLine(compteur::verdict(false, q));
    done_();
}
