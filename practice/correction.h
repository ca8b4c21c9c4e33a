// SPDX-License-Identifier: GPL-3.0-or-later
// A wrong sum corrected on the counter, step by step: the start number
// again, then the step with its marks, the result within five seconds.
#pragma once

#include "compteur/exercices.h"

#include <QObject>

#include <functional>

namespace compteur {
class Counter;
}
class NumberReading;
class QTimer;

class Correction : public QObject {
public:
    // `done` is called once the counter shows the result.
    Correction(QObject* parent, NumberReading& reading, compteur::Counter& counter, std::function<void()> done);

    void start(const compteur::Question& question);
    bool running() const;
    // Ends a running correction at once, on the result, as its timer would.
    void finish();

private:
    NumberReading& reading_;
    compteur::Counter& counter_;
    std::function<void()> done_;
    QTimer* timer_;
    compteur::Question question_{};
    int step_ = 0;
};
