// SPDX-License-Identifier: GPL-3.0-or-later
// Lays a window's controls out from a fixed design that scales, positions,
// sizes and fonts alike, with the window, centred on its ground.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>
#include <vector>

class QLabel;
class QWidget;

// Grows a label from its top-left corner to show its text whole, never
// below its minimum size (its design size); an empty label keeps that size.
void fitToText(QLabel* label);

class DesignScaler {
public:
    // `windowFontPixels` is the window font's pixel size at scale 1.
    DesignScaler(QWidget* window, QSize designSize, int windowFontPixels);

    enum class Fit { Rect, GrowWithText };
    // Places `widget` at `rect` of the design. `fontPixels` is its own
    // font's pixel size there, or 0 when it takes the window's font. A label
    // that grows with its text keeps `rect` as its least size; fitToText
    // grows it, and layout() fits it again at every scale.
    void add(QWidget* widget, QRect rect, int fontPixels = 0, Fit fit = Fit::Rect);

    // Moves a widget added before to `rect` of the design, at the next
    // layout(), and gives it a font of `fontPixels` (0: the window's) when
    // one is given.
    void setRect(QWidget* widget, QRect rect, std::optional<int> fontPixels = {});
    // A design of another size, laid out at the next layout().
    void setDesignSize(QSize size);
    QSize designSize() const { return design_; }

    // Scales the design to the window's size, at least half size; true
    // when anything moved.
    bool layout();

    double scale() const { return scale_; }
    int scaled(int length) const;

private:
    struct Place {
        QWidget* widget;
        QRect rect;
        int fontPixels;
        Fit fit;
    };
    QWidget* window_;
    QSize design_;
    int windowFontPixels_;
    std::vector<Place> places_;
    double scale_ = 1.0;
    QPoint origin_;
};
