// SPDX-License-Identifier: GPL-3.0-or-later
#include "design_scaler.h"

#include <QLabel>

#include <algorithm>

// Only resizes, so the label keeps its top-left corner and grows right and down; the minimum size
// set by add() or layout() is the floor in every case.
void fitToText(QLabel* label)
{
    const QSize design = label->minimumSize();
    const QString text = label->text();
    if (text.isEmpty()) {
        label->resize(design);
        return;
    }
    // Font metrics are enough for plain lines, and much cheaper than
    // QLabel::sizeHint, which rich text needs.
    if (label->textFormat() == Qt::RichText) {
        label->resize(label->sizeHint().expandedTo(design));
        return;
    }
    const QFontMetrics metrics = label->fontMetrics();
    const QStringList lines = text.split(QLatin1Char('\n'));
    int width = 0;
    for (const QString& line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    // Three lines at height 13 and line spacing 15 give 13 + 2 × 15 = 43 pixels; a single line
    // gives just the height.
    const int height = metrics.height() + metrics.lineSpacing() * static_cast<int>(lines.size() - 1);
    label->resize(QSize(width, height).expandedTo(design));
}

DesignScaler::DesignScaler(QWidget* window, QSize designSize, int windowFontPixels)
    : window_(window), design_(designSize), windowFontPixels_(windowFontPixels)
{
}

void DesignScaler::add(QWidget* widget, QRect rect, int fontPixels, Fit fit)
{
    // The design rectangle is kept, and each layout() scales from it anew, so rounding never
    // accumulates.
    places_.push_back({widget, rect, fontPixels, fit});
    // At the design size; a label's text is measured when it is fitted.
    if (fit == Fit::GrowWithText)
        widget->setMinimumSize(rect.size());
    // Placed at the design size until the first layout() scales it.
    widget->setGeometry(rect);
}

void DesignScaler::setRect(QWidget* widget, QRect rect, std::optional<int> fontPixels)
{
    for (Place& place : places_) {
        if (place.widget != widget)
            continue;
        place.rect = rect;
        if (fontPixels) {
            place.fontPixels = *fontPixels;
            // An empty font is the parent's again.
            if (*fontPixels == 0)
                widget->setFont(QFont());
        }
    }
    // No computed scale is below 0.5, so a scale of 0 makes the next layout() place everything
    // instead of returning early.
    scale_ = 0;
}

void DesignScaler::setDesignSize(QSize size)
{
    design_ = size;
    // Forces the next layout() to place everything anew.
    scale_ = 0;
}

int DesignScaler::scaled(int length) const
{
    return qRound(length * scale_);
}

bool DesignScaler::layout()
{
    const QSize size = window_->size();
    // A 888 × 600 window on the 444 × 339 design takes min(2.0, 1.77) = 1.77, limited by height;
    // the origin is then about (51, 0). Below half size the scale stays 0.5 and the origin goes
    // negative.
    const double scale = std::max(0.5, std::min(size.width() / double(design_.width()),
                                                size.height() / double(design_.height())));
    const QPointF origin((size.width() - design_.width() * scale) / 2,
                         (size.height() - design_.height() * scale) / 2);
    // Nothing moved: no fonts or geometries are touched.
    if (scale == scale_ && origin.toPoint() == origin_)
        return false;
    scale_ = scale;
    origin_ = origin.toPoint();

    auto scaledRect = [&](const QRect& r) {
        return QRect(qRound(origin.x() + r.x() * scale), qRound(origin.y() + r.y() * scale),
                     scaled(r.width()), scaled(r.height()));
    };
    QFont windowFont = window_->font();
    // Kept at least 1 so a small scale never asks for a zero pixel size.
    windowFont.setPixelSize(std::max(1, scaled(windowFontPixels_)));
    window_->setFont(windowFont);
    for (const Place& place : places_) {
        const QRect rect = scaledRect(place.rect);
        // With 0 the widget keeps the window's font; setRect gave it QFont() again for this.
        if (place.fontPixels > 0) {
            QFont own = place.widget->font();
            own.setPixelSize(std::max(1, scaled(place.fontPixels)));
            place.widget->setFont(own);
        }
        if (place.fit == Fit::GrowWithText) {
            // GrowWithText must only be used with a QLabel, as this cast assumes.
            auto* label = static_cast<QLabel*>(place.widget);
            // The scaled design rectangle becomes the least size, so fitToText grows the label
            // from here but never below it.
            label->setMinimumSize(rect.size());
            label->move(rect.topLeft());
            fitToText(label);
        } else {
            place.widget->setGeometry(rect);
        }
    }
    return true;
}
