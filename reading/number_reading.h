// SPDX-License-Identifier: GPL-3.0-or-later
// The number read in other ways than its digits: the menu's reading entries
// and the class's choices, and through them the words and decomposition
// bands, the voice, the cells' descriptions and the marks of each step.
#pragma once

#include "settings.h"
#include "voice.h"

#include "compteur/counter.h"

#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class CellDescriptions;
class ContextMenu;
class DecompositionBand;
class PanelLayout;
class QAction;
class QLabel;
class QMenu;
class QPainter;
class QWidget;
class ScreenReader;
class StepMarks;
class WordsBand;

class NumberReading : public QObject {
public:
    // How a change of the number is marked on the cells.
    enum class Marks {
        None,
        Step,       // each changed cell, and the number said, unless practising
        Correction, // each changed cell, practising or not
    };

    // `cells` by position 1 to 9, index 0 unused, those of `counter`. The
    // words band is a band of `layout`, the entries go into `menu`, and the
    // choices are the class's `settings`. Nothing is emitted while it is
    // made.
    NumberReading(QWidget* window, ContextMenu& menu, PanelLayout& layout, Settings& settings,
                  const compteur::Counter& counter, const std::array<QLabel*, 10>& cells);
    ~NumberReading() override;

    void setVoice(std::unique_ptr<Voice> voice);
    // What keeps the program's own voice quiet, in place of the desktop's.
    void setScreenReader(std::unique_ptr<ScreenReader> reader);

    // Every change of the number passes here: `change` runs, then the
    // bands, the cells' descriptions, what H reads and the marks follow
    // the cells.
    void change(const std::function<void()>& change, Marks marks);
    // Marks the changed cells on the window's ground, fading.
    void paintMarks(QPainter& painter) const;

    // While a pupil practises, nothing gives the answer away: the words and
    // decomposition bands are hidden, the cells tell only their digit, steps
    // are neither marked nor said.
    void setPractising(bool on);
    // While a question about the number shown waits, H and the window's
    // description give its digits one by one, as the question does: its
    // words would hold the answer ("cinquante-huit millions cent mille…"
    // tells the number of unités de mille).
    void readDigitByDigit(bool on);
    // Marks `positions` as a step does, practising or not.
    void markCells(std::vector<int> positions);
    // While held, the marks stay until the next ones: a pupil's wrong cells.
    void holdMarks(bool held);
    // Frames the cell at `position` (0 for none): the column a question asks about.
    void frameCell(int position);
    // Says `text` in the region's voice, where reading aloud works, unless
    // a screen reader runs: it is told the same text, and one voice at a
    // time is understood.
    void sayAnnounced(const QString& text, int rate = Voice::kUsualRate);
    // Says `text` as H does, whether a screen reader runs or not.
    void sayAsked(const QString& text, int rate);
    // H asks `instead` first, which returns true when it said something
    // else than the number: a dictated number.
    void setAskedInstead(std::function<bool()> instead) { askedInstead_ = std::move(instead); }
    // Empty when the voice can speak or is starting, else why not; asked,
    // the engine starts.
    QString voiceMissing(bool ask = false);
    bool screenReaderRunning();
    // Called when the voice's availability may have changed.
    void onVoiceChanged(std::function<void()> changed) { voiceChanged_ = std::move(changed); }

private:
    // The entries with a key now, the others when the menu is made.
    void addEntries(ContextMenu& menu);
    void fillMenu(QMenu* menu);
    void showChoices();
    // The words and the decomposition, for the number shown.
    void refreshBands();
    void refreshVoiceEntries();
    void sayNumber(Voice::Request request);
    void showBands();
    // The words and the number said, as the kind of numbers reads them.
    QString words() const;
    // The cells that changed since beforeButton().
    std::vector<int> changedCells() const;
    Voice& voice();
    void beforeButton();
    void afterChange(Marks marks);

    QWidget* window_;
    PanelLayout& layout_;
    const compteur::Counter& counter_;
    Settings* settings_;
    std::array<QLabel*, 10> cells_;
    WordsBand* words_;
    // Made the first time it is shown.
    DecompositionBand* decomposition_ = nullptr;
    StepMarks* marks_;
    CellDescriptions* descriptions_;
    std::unique_ptr<Voice> voice_;
    // Asked only when the program would speak on its own.
    std::unique_ptr<ScreenReader> screenReader_;
    std::function<bool()> askedInstead_;
    std::function<void()> voiceChanged_;
    // The number read, once validated: whole, or in thousandths with its
    // digits after the comma.
    std::int64_t number_ = -1;
    compteur::NombreDecimal decimal_;
    bool practising_ = false;
    bool digitByDigit_ = false;
    std::array<QString, 10> before_;
    QAction* Lettres1 = nullptr;
    QAction* OrthographeRectifiee1 = nullptr;
    QAction* OrthographeTraditionnelle1 = nullptr;
    // RegionFrance1, RegionBelgique1, RegionSuisse1, as kRegions.
    std::array<QAction*, kRegions.size()> regions_{};
    QAction* Decomposition1 = nullptr;
    // DecompositionAdditive1 … DecompositionFractions1, as kFormes.
    std::array<QAction*, kFormes.size()> formes_{};
    // LectureUnites1 and LectureVirgule1, as kLectures, under their
    // section's title: decimal numbers only.
    std::array<QAction*, kLectures.size()> lectures_{};
    QAction* lecturesSection_ = nullptr;
    QAction* Voix1 = nullptr;
    QAction* VoixAuto1 = nullptr;
    QAction* LireQuestions1 = nullptr;
};
