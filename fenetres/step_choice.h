// SPDX-License-Identifier: GPL-3.0-or-later
// The step of Ajouter and Retrancher, one power of ten per column, 0,001 to
// 100 000 for decimal numbers: chosen from the menu's "Ajouter et
// retrancher" entries, by a click on a column's heading, or with Page Up and
// Page Down for the next column left or right; shown in the two buttons'
// captions and by a box around the heading of the step's column, and told
// to screen readers.
#pragma once

#include <QObject>
#include <QRect>

#include <array>
#include <functional>

class Announcement;
class ContextMenu;
class PanelLayout;
class QAction;
class QLabel;
class QMenu;
class QPainter;
class QPushButton;
class QWidget;
class Settings;

// The step 10 to the power `puissance`: "1 000" for 3, grouped by thousands
// as the tooltips write numbers; "0,01" for -2.
QString groupedStep(int puissance);

class StepChoice : public QObject {
public:
    // `headings` holds each column's heading by cell position 1 to 9,
    // index 0 unused; `take` gives the counter the step's power of ten, now
    // and at every change, which `announcement` tells.
    StepChoice(QWidget* window, ContextMenu& menu, Settings& settings,
               const std::array<QLabel*, 10>& headings, std::array<QPushButton*, 2> buttons,
               PanelLayout& layout, Announcement* announcement, std::function<void(int)> take);

    // The box around the heading letter of the step's column, above one.
    void paintMark(QPainter& painter, const QRect& exposed) const;
    // Another kind of numbers, the counter already on its table: its
    // steps, on the headings and in the menu.
    void showKind();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // One entry a column, made with the menu.
    void addStepEntries(QMenu* steps);
    void showChoice();
    void showSteps();
    // The step's entry checked, once the entries are made.
    void showEntries();
    QAction*& entry_(int puissance);
    // Fits the buttons' captions, each time the panel is laid out.
    void fitCaptions();
    QRect markRect() const;

    QWidget* window_;
    Settings& settings_;
    std::array<QLabel*, 10> headings_;
    // Ajouter and Retrancher.
    std::array<QPushButton*, 2> buttons_;
    PanelLayout& layout_;
    std::function<void(int)> take_;
    // By power, from PasMillieme1 (-3) to Pas100000000 (8); null until
    // the menu is made.
    static constexpr int kSmallestPuissance = -3;
    std::array<QAction*, 12> entries_{};
};
