// SPDX-License-Identifier: GPL-3.0-or-later
// A practice series kept for the teacher as it is played: the series when it
// begins, each answer when it is judged, with the seconds it took, and the
// score when it ends or is stopped. When nothing can be kept, practice goes
// on, and the first failure is told once.
#pragma once

#include <QElapsedTimer>
#include <QString>

#include <functional>

class ResultsStore;

class ResultsRecorder {
public:
    // `store` is asked for when a series first begins: opened then. Null
    // when results cannot be kept.
    explicit ResultsRecorder(std::function<ResultsStore*()> store);

    // `eleve` empty for "Sans nom".
    void begin(const QString& eleve, const QString& exercice, const QString& jusqua);
    // The clock of the next answer starts.
    void questionShown();
    void answered(const QString& question, const QString& donnee, const QString& bonne, bool juste);
    void end(int bonnes, int repondues, bool terminee);
    // Why results are not kept, the first time only; else empty.
    QString takeFailure();

private:
    void failed();

    std::function<ResultsStore*()> store_;
    qint64 serie_ = -1;
    QElapsedTimer clock_;
    QString failure_;
    bool told_ = false;
};
