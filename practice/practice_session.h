// SPDX-License-Identifier: GPL-3.0-or-later
// A pupil practising alone: the "S'entraîner" menu starts a series of ten
// questions (compteur::Entrainement), shown in the first band under the
// cells, announced and said aloud; a wrong sum is corrected on the counter,
// step by step. While a series runs, the counting buttons are off and
// nothing on the panel gives the answer away; at its end the score holds
// the band until Enter starts the same series again or Escape stops.
#pragma once

#include "press_gate.h"
#include "results_entries.h"

#include "compteur/buttons.h"
#include "compteur/entrainement.h"

#include <QObject>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class Announcement;
class ConsigneBand;
class ContextMenu;
class Correction;
class NumberReading;
class PanelLayout;
class PracticeMenu;
class QAction;
class QTimer;
class ResultsRecorder;
class ResultsStore;
class Settings;
class QWidget;

class PracticeSession : public QObject {
    Q_OBJECT

public:
    // `buttonsChanged` is called when imposed() may give other flags.
    PracticeSession(QWidget* window, ContextMenu& menu, PanelLayout& layout, Settings& settings, NumberReading& reading,
                    Announcement* announcement, compteur::Counter& counter, std::function<void()> buttonsChanged);
    ~PracticeSession() override;

    // A series holds the panel: a question or its verdict is shown.
    bool running() const { return serie_ && serie_->enCours(); }
    // The band shows a series, its score or its partial score, or tells
    // the pupil to wait for the class list.
    bool shown() const { return serie_ != nullptr || awaited_.has_value(); }
    // The next series is drawn from `seed` instead of the clock.
    void setSeed(std::uint64_t seed) { seed_ = seed; }

    // A button pressed: while a series or its score is shown, the series
    // takes it, and adds to `heard` what a screen reader is to be told;
    // else false. Past a verdict, only a press the gate lets through.
    bool press(compteur::Button button, QStringList& heard);
    // A press begins, `repeated` when by a key's auto-repeat; the clock that
    // times it, in place of the steady clock.
    void began(bool repeated) { gate_.began(repeated); }
    void setClock(PressGate::Clock clock) { gate_.setClock(std::move(clock)); }
    // The flag the series holds `button` to, if any.
    std::optional<bool> imposed(compteur::Button button) const;
    // `entry` is greyed while a series or its last correction runs.
    void holdWithChoices(QAction* entry);

    // Each series is kept in `store` (null when results cannot be kept), for
    // the pupil `whoPractises` names (empty for none); a series starts only
    // when it names one, and is asked for again while it says to wait.
    // `tell` shows the teacher what the file needs them to know: a damaged
    // file read back, answers left waiting at quitting.
    void keepResults(std::function<ResultsStore*()> store, std::function<QuiPratique()> whoPractises,
                     std::function<void(const QString&)> tell);
    void start(compteur::Exercice exercice);
    // Stops a running series, with its partial score; else puts the score away.
    void stop();

private:
    // A series of `exercice` for the pupil `eleve_`.
    void begin(compteur::Exercice exercice, QStringList& heard);
    void showBand();
    // A question in words waits: its field has the keys.
    bool typing() const;
    void showEntries();
    // Reacts to what the series did, the press already made.
    void react(compteur::Entrainement::Evenement event, QStringList& heard);
    void judged(QStringList& heard);
    // Made for the first series, or the first wait.
    void makeBand();
    // The results' part, in practice_results.cpp, with keepResults().
    // Who practises the series of `exercice`: none when it does not start
    // now. While the class list cannot be read yet, the band tells the
    // pupil to wait, and the series is asked for again until it can.
    std::optional<QString> whoPractises(compteur::Exercice exercice);
    void showClassAwaited();
    void tellNotKept(QStringList& heard);
    // Writes what waits; the retries stop once nothing does; what still
    // waits at quitting is kept before the window goes.
    void retryWaiting();
    void keepAtClosing();
    // Escape, in practice_keys.cpp with press(): an answer typed so far,
    // in its field, is cleared before Escape stops.
    bool answerTyped() const;
    void clearAnswer();
    bool eventFilter(QObject* watched, QEvent* event) override;
    void corrected();
    void endSeries();
    // What the series says, in practice_voice.cpp: the question, shown,
    // announced and said; a dictated number again (Réécouter, H), false
    // when no number is dictated; why an exercise cannot be heard.
    void askQuestion(QStringList& heard);
    bool repeat();
    bool dictating() const;
    QString whyNot(compteur::Exercice exercice);
    void followVoice();
    // Said a little slower when `dictated`.
    void say(const std::string& utf8, bool dictated = false);

    PanelLayout& layout_;
    Settings& settings_;
    NumberReading& reading_;
    Announcement* announcement_;
    compteur::Counter& counter_;
    std::function<void()> buttonsChanged_;
    QWidget* window_;
    PracticeMenu* menu_;
    Correction* correction_;
    // Made for the first series.
    ConsigneBand* band_ = nullptr;
    std::unique_ptr<compteur::Entrainement> serie_;
    compteur::Exercice exercice_ = compteur::Exercice::Ecrire;
    std::unique_ptr<ResultsRecorder> recorder_;
    std::function<QuiPratique()> whoPractises_;
    std::function<void(const QString&)> tell_;
    PressGate gate_;
    QTimer* retry_ = nullptr;
    // The exercise chosen while the class list is awaited, asked for again.
    std::optional<compteur::Exercice> awaited_;
    QTimer* classRetry_ = nullptr;
    bool waitingTold_ = false;
    // Who practises, empty for "Sans nom"; and, once, that nothing is kept.
    QString eleve_;
    QString notKept_;
    std::uint64_t seed_ = 0;
};
