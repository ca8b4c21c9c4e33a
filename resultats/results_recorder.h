// SPDX-License-Identifier: GPL-3.0-or-later
// A practice series kept for the teacher as it is played: the series when it
// begins, each answer when it is judged, with the seconds it took, and the
// score when it ends or is stopped. What the file cannot take yet waits in
// the store, tried again by retry(); when nothing can be kept, practice goes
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
    // What the teacher is to be told once of the file opened; else empty.
    QString takeWarning();
    // "Réponses pas encore enregistrées : fichier occupé." while some wait.
    QString waiting() const;
    // Writes what waits if the file takes it now, without waiting.
    void retry();
    // At quitting: what still waits is written, or kept in a file that
    // this names; empty when nothing was left.
    QString keepWaiting();

private:
    void failed();

    std::function<ResultsStore*()> store_;
    // Once a series has begun.
    ResultsStore* used_ = nullptr;
    qint64 serie_ = -1;
    QElapsedTimer clock_;
    QString failure_;
    bool told_ = false;
};
