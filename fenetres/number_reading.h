// SPDX-License-Identifier: GPL-3.0-or-later
// The number read in other ways than its digits: in words, aloud, each
// cell's digit against the number of its units, and the cells that a step
// changed, marked for a moment.
#pragma once

#include "compteur/lettres.h"
#include "design_scaler.h"
#include "voice.h"

#include <QObject>
#include <QRect>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QPainter;
class QVariantAnimation;
class QWidget;

// Digits in groups of three from the right, as a number is read: "7 682 346".
QString groupedByThree(QString digits);

class NumberReading : public QObject {
    Q_OBJECT

public:
    // France, Belgium and Switzerland.
    static constexpr std::size_t kRegionCount = 3;

    // How much taller the panel's design is while the words are shown.
    static constexpr int kWordsBand = 64;

    // `cells` by position 1 to 9, index 0 unused. The words' label is placed
    // through `scaler`, the entries go into `menu`, and the choices are those
    // saved at the last run.
    NumberReading(QWidget* window, QMenu* menu, DesignScaler& scaler,
                  const std::array<QLabel*, 10>& cells);
    ~NumberReading() override;

    void setVoice(std::unique_ptr<Voice> voice);
    bool wordsShown() const;

    // Around every button: before its handler, and after it, with whether
    // the number is fixed and whether the button was a step.
    void beforeButton();
    void afterButton(bool fixed, bool step);
    // Marks the changed cells on the window's ground, fading.
    void paintMarks(QPainter& painter) const;

signals:
    void wordsShownChanged(bool shown);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addEntries(QMenu* menu);
    void describeNumber();
    QRect markRect(int position) const;
    QRect markedArea() const;
    void restoreChoices();
    void saveChoices() const;
    void refreshWords();
    void layoutWords();
    void refreshVoiceEntries();
    void sayNumber();
    Voice& voice();
    QLocale locale() const;
    compteur::Orthographe orthographe() const;
    compteur::Region region() const;
    // The region chosen, as its place in the menu.
    std::size_t regionIndex() const;

    QWidget* window_;
    QLabel* words_;
    std::array<QLabel*, 10> cells_;
    std::unique_ptr<Voice> voice_;
    std::int64_t number_ = -1;
    // The words of each class, millions first, while they are shown.
    std::array<QString, 3> parts_;
    std::array<QString, 10> before_;
    // What each cell's tooltip tells now: the number of its column's units
    // (-1 for none) and its digit.
    struct Described {
        std::int64_t units = -2;
        QString digit;
    };
    std::array<Described, 10> described_;
    std::vector<int> marked_;
    QVariantAnimation* fade_;
    QAction* Lettres1 = nullptr;
    QAction* OrthographeRectifiee1 = nullptr;
    QAction* OrthographeTraditionnelle1 = nullptr;
    // RegionFrance1, RegionBelgique1, RegionSuisse1.
    std::array<QAction*, kRegionCount> regions_{};
    QAction* Voix1 = nullptr;
    QAction* VoixAuto1 = nullptr;
};
