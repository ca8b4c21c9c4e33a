// SPDX-License-Identifier: GPL-3.0-or-later
// The cells that a step changed, marked on the window's ground for a moment,
// or held until marked again; and a cell framed: the column a correction
// is about.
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

    // Marks the cells at `positions`, the mark fading out unless held.
    void mark(std::vector<int> positions);
    // While held, marks stay until the next mark; released, they go.
    void setHeld(bool held);
    // Frames the cell at `position` until framed again; 0 for none.
    void frame(int position);
    // Paints the marks, as they are now, with the window's painter.
    void paint(QPainter& painter) const;

protected:
    // A framed or marked cell that moves or grows with its digit repaints
    // where its frame or mark was.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QRect markRect(int position) const;
    QRect markedArea() const;
    QRect frameRect() const;
    // Repaints what was last painted and what is to be painted now.
    void repaint();

    QWidget* window_;
    std::array<QLabel*, 10> cells_;
    std::vector<int> marked_;
    int framed_ = 0;
    bool held_ = false;
    QVariantAnimation* fade_;
    // Where the frame and marks were last painted.
    mutable QRect painted_;
};
