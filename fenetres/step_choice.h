// SPDX-License-Identifier: GPL-3.0-or-later
// Where the class chooses the step of Ajouter and Retrancher, one power of ten
// per column: the menu's "Ajouter et retrancher" entries, a click on a
// column's heading letter, and Page Up and Page Down for the next column
// left or right.
#pragma once

#include <QObject>

#include <array>

class QAction;
class QLabel;
class QMenu;
class QWidget;
class ReadingSettings;

// "1 000" for 1000: grouped by thousands, as the tooltips write numbers.
QString groupedStep(int column);

class StepChoice : public QObject {
public:
    // `headings` holds each column's heading letter by position 1 to 9,
    // index 0 unused.
    StepChoice(QWidget* window, QMenu* menu, ReadingSettings& settings,
               const std::array<QLabel*, 10>& headings);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showChoice();

    ReadingSettings& settings_;
    std::array<QLabel*, 10> headings_;
    // Pas1, Pas10, … Pas100000000, by column.
    std::array<QAction*, 10> entries_{};
};
