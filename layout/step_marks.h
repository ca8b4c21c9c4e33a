// SPDX-License-Identifier: GPL-3.0-or-later
// The cells that a step changed, marked on the window's ground for a moment;
// and the cell a question is about, framed while it is asked.
#pragma once

#include <QObject>
#include <QRect>

#include <array>
#include <vector>

class QLabel;
class QPainter;
class QVariantAnimation;
class QWidget;

class StepMarks : public QObject {
public:
    // `cells` by position 1 to 9, index 0 unused.
    StepMarks(QWidget* window, const std::array<QLabel*, 10>& cells);

    // Marks the cells at `positions`, the mark fading out.
    void mark(std::vector<int> positions);
    // Frames the cell at `position` until framed again; 0 for none.
    void frame(int position);
    // Paints the marks, as they are now, with the window's painter.
    void paint(QPainter& painter) const;

private:
    QRect markRect(int position) const;
    QRect markedArea() const;

    QWidget* window_;
    std::array<QLabel*, 10> cells_;
    std::vector<int> marked_;
    int framed_ = 0;
    QVariantAnimation* fade_;
};
