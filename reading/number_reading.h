// SPDX-License-Identifier: GPL-3.0-or-later
// The number read in other ways than its digits: the menu's reading entries
// and the class's choices, and through them the words and decomposition
// bands, the voice, the cells' descriptions and the marks of each step.
#pragma once

#include "reading_settings.h"
#include "voice.h"

#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class CellDescriptions;
class DecompositionBand;
class PanelLayout;
class QAction;
class QLabel;
class QMenu;
class QPainter;
class QWidget;
class StepMarks;
class WordsBand;

class NumberReading : public QObject {
public:
    // `cells` by position 1 to 9, index 0 unused. The words band is a band
    // of `layout`, the entries go into `menu`, and the choices are those
    // saved at the last run. Nothing is emitted while it is made.
    NumberReading(QWidget* window, QMenu* menu, PanelLayout& layout,
                  const std::array<QLabel*, 10>& cells);
    ~NumberReading() override;

    ReadingSettings& settings() { return *settings_; }
    void setVoice(std::unique_ptr<Voice> voice);

    // Around every button: before its handler, and after it, with whether
    // the number is fixed and whether the button was a step.
    void beforeButton();
    void afterButton(bool fixed, bool step);
    // Marks the changed cells on the window's ground, fading.
    void paintMarks(QPainter& painter) const;

    // While a pupil practises, nothing gives the answer away: the bands show
    // nothing, the cells tell only their digit, steps are neither marked nor
    // said. `fixed` is whether the number shown is fixed.
    void setPractising(bool on, bool fixed);
    // Marks `positions` as a step does, practising or not.
    void markCells(std::vector<int> positions);
    // Runs `step` and marks the cells it changed, practising or not.
    void showStep(const std::function<void()>& step);
    // Says `text` in the region's voice, where reading aloud works.
    void say(const QString& text);

private:
    void addEntries(QMenu* menu);
    void showChoices();
    // The words and the decomposition, for the number shown.
    void refreshBands();
    void refreshVoiceEntries();
    void sayNumber();
    // The cells that changed since beforeButton().
    std::vector<int> changedCells() const;
    Voice& voice();

    QWidget* window_;
    ReadingSettings* settings_;
    std::array<QLabel*, 10> cells_;
    WordsBand* words_;
    DecompositionBand* decomposition_;
    StepMarks* marks_;
    CellDescriptions* descriptions_;
    std::unique_ptr<Voice> voice_;
    std::int64_t number_ = -1;
    bool practising_ = false;
    std::array<QString, 10> before_;
    QAction* Lettres1 = nullptr;
    QAction* OrthographeRectifiee1 = nullptr;
    QAction* OrthographeTraditionnelle1 = nullptr;
    // RegionFrance1, RegionBelgique1, RegionSuisse1, as kRegions.
    std::array<QAction*, kRegions.size()> regions_{};
    QAction* Decomposition1 = nullptr;
    // DecompositionAdditive1, DecompositionProduits1, DecompositionUnites1,
    // as kFormes.
    std::array<QAction*, 3> formes_{};
    QAction* Voix1 = nullptr;
    QAction* VoixAuto1 = nullptr;
};
