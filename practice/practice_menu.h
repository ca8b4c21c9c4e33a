// SPDX-License-Identifier: GPL-3.0-or-later
// The "S'entraîner" submenu (key T): the exercises, the ranges, and
// "Arrêter l'exercice" (Escape). While a series or its last correction
// runs, only the stop can be chosen, with the window's entries held alike.
#pragma once

#include "compteur/exercices.h"

#include <QObject>

#include <functional>
#include <utility>
#include <vector>

class Announcement;
class ContextMenu;
class QAction;
class QMenu;
class QWidget;
class Settings;

class PracticeMenu : public QObject {
public:
    PracticeMenu(QWidget* window, ContextMenu& menu, Settings& settings, Announcement* announcement,
                 std::function<void(compteur::Exercice)> start, std::function<void()> stop);

    // The exercise as its entry names it: "Calculer".
    static QString caption(compteur::Exercice exercice);
    // `entry` is greyed with the choices: a choice that would change what
    // the series is about.
    void holdWithChoices(QAction* entry);
    // The choices on unless `held`; the stop while `stoppable`. An exercise
    // that `whyNot` gives a reason for is greyed, its tooltip the reason.
    void showEntries(bool held, bool stoppable);
    void setWhyNot(std::function<QString(compteur::Exercice)> whyNot) { whyNot_ = std::move(whyNot); }

private:
    void addChoices(QMenu* practice);
    void showRanges();

    Settings& settings_;
    std::function<void(compteur::Exercice)> start_;
    // The ranges once the menu is made, and the held entries.
    std::vector<QAction*> choices_;
    // Jusqua999, Jusqua999999, Jusqua999999999, as kJusqua.
    std::vector<QAction*> ranges_;
    // The exercises, also greyed when one cannot be heard.
    std::vector<std::pair<QAction*, compteur::Exercice>> exercices_;
    std::function<QString(compteur::Exercice)> whyNot_;
    QAction* ArreterExercice1 = nullptr;
    bool held_ = false;
};
