// SPDX-License-Identifier: GPL-3.0-or-later
// The step of Ajouter and Retrancher, one power of ten per column: chosen
// from the menu's "Ajouter et retrancher" entries, by a click on a column's
// heading letter, or with Page Up and Page Down for the next column left or
// right; shown in the two buttons' captions and by a box around the heading
// letter of the step's column, and told to screen readers.
#pragma once

#include <QObject>
#include <QRect>

#include <array>
#include <functional>

class Announcement;
class PanelLayout;
class QAction;
class QLabel;
class QMenu;
class QPainter;
class QPushButton;
class QWidget;
class ReadingSettings;

// "1 000" for 1000: grouped by thousands, as the tooltips write numbers.
QString groupedStep(int column);

class StepChoice : public QObject {
public:
    // `headings` holds each column's heading letter by position 1 to 9,
    // index 0 unused; `take` gives the counter the step's column, now and
    // at every change, which `announcement` tells.
    StepChoice(QWidget* window, QMenu* menu, ReadingSettings& settings,
               const std::array<QLabel*, 10>& headings, std::array<QPushButton*, 2> buttons,
               PanelLayout& layout, Announcement* announcement, std::function<void(int)> take);

    // The box around the heading letter of the step's column, above one.
    void paintMark(QPainter& painter, const QRect& exposed) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showChoice();
    // Fits the buttons' captions, each time the panel is laid out.
    void fitCaptions();
    QRect markRect() const;

    QWidget* window_;
    ReadingSettings& settings_;
    std::array<QLabel*, 10> headings_;
    // Ajouter and Retrancher.
    std::array<QPushButton*, 2> buttons_;
    PanelLayout& layout_;
    std::function<void(int)> take_;
    // Pas1, Pas10, … Pas100000000, by column.
    std::array<QAction*, 10> entries_{};
};
