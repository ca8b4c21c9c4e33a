// SPDX-License-Identifier: GPL-3.0-or-later
// A pupil practising alone: the "S'entraîner" menu starts a series of ten
// questions, shown in a band and said aloud, answered with the counter's own
// "Entrer un nombre", digits and "Valider"; each answer gets its verdict on
// the message line, a wrong one its correction, and the tenth the score.
// While a series runs, the counting buttons are off and nothing on the panel
// gives the answer away.
#pragma once

#include "compteur/buttons.h"
#include "compteur/exercices.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <vector>

class Announcement;
class ConsigneBand;
class NumberReading;
class PanelLayout;
class QAction;
class QMenu;
class QTimer;
class QWidget;

class PracticeSession : public QObject {
    Q_OBJECT

public:
    // `lockCounting` turns the four counting buttons off, or gives them back
    // the state the counter wants.
    PracticeSession(QWidget* window, QMenu* menu, PanelLayout& layout, NumberReading& reading,
                    Announcement* announcement, compteur::Counter& counter,
                    std::function<void(bool)> lockCounting);

    bool running() const { return !questions_.empty(); }
    // The next series is drawn from `seed` instead of the clock.
    void setSeed(std::uint64_t seed) { seed_ = seed; }

    // Before a button's handler: true when the series took the press ("Entrer
    // un nombre" after a verdict brings the next question).
    bool beforeButton(compteur::Button button);
    // After a button's handler: "Valider" on an answer gives its verdict.
    void afterButton(compteur::Button button);

    void start(compteur::Exercice exercice);
    void stop();

private:
    const compteur::Question& question() const { return questions_[index_]; }
    void ask();
    void judge();
    // Shows `n` in the cells, fixed, as if keyed and validated.
    void showFixed(std::int64_t n);
    // Ends a wrong sum's correction (the start number again, then the step
    // with its marks) at once, on the result.
    void finishCorrection();
    void end();
    std::int64_t shownNumber() const;
    QString text(const std::string& utf8) const { return QString::fromStdString(utf8); }

    PanelLayout& layout_;
    NumberReading& reading_;
    Announcement* announcement_;
    compteur::Counter& counter_;
    std::function<void(bool)> lockCounting_;
    ConsigneBand* band_;
    QAction* ArreterExercice1 = nullptr;
    QTimer* correction_;
    int correctionStep_ = 0;
    std::vector<compteur::Question> questions_;
    std::size_t index_ = 0;
    int right_ = 0;
    bool answered_ = false;
    // The last verdict, as the message line shows it.
    std::string verdict_;
    std::uint64_t seed_ = 0;
};
