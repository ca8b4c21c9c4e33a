// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel_layout.h"

#include <QApplication>
#include <QScreen>
#include <QToolTip>
#include <QWidget>

#include <algorithm>
#include <limits>

namespace {
constexpr int kBandLeft = 24;
constexpr int kBandWidth = 396;

// A band of `height` under a design `above` pixels high.
QRect bandRect(int above, int height)
{
    return {kBandLeft, above - PanelLayout::kBandOverlap, kBandWidth, height - PanelLayout::kBandOverlap};
}
} // namespace

PanelLayout::PanelLayout(QWidget* window, QSize design, int windowFontPixels)
    : window_(window), scaler_(window, design, windowFontPixels), baseDesign_(design),
      menuFont_(QApplication::font("QMenu")), scaledMenuFont_(menuFont_), normalDesignHeight_(design.height())
{
}

void PanelLayout::addBand(QWidget* band, int height, int fontPixels, BandPlace place)
{
    bands_.insert(place == BandPlace::First ? bands_.begin() : bands_.end(), {band, height, false});
    band->hide();
    scaler_.add(band, bandRect(baseDesign_.height(), height), fontPixels);
}

bool PanelLayout::isNormal() const
{
    return !(window_->windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized));
}

PanelLayout::Band* PanelLayout::find(QWidget* band)
{
    const auto found = std::find_if(bands_.begin(), bands_.end(), [band](const Band& b) { return b.widget == band; });
    return found == bands_.end() ? nullptr : &*found;
}

void PanelLayout::showBand(QWidget* band, bool shown)
{
    Band* changed = find(band);
    if (!changed || changed->shown == shown)
        return;
    changed->shown = shown;
    stack();
}

void PanelLayout::setBandHeight(QWidget* band, int height)
{
    Band* changed = find(band);
    if (!changed || changed->height == height)
        return;
    changed->height = height;
    if (changed->shown)
        stack();
}

void PanelLayout::stack()
{
    QSize design = baseDesign_;
    for (Band& b : bands_) {
        b.widget->setVisible(b.shown);
        if (!b.shown)
            continue;
        scaler_.setRect(b.widget, bandRect(design.height(), b.height));
        design.rheight() += b.height;
    }
    if (design != scaler_.designSize()) {
        scaler_.setDesignSize(design);
        window_->setMinimumSize(design / 2);
        if (!isNormal())
            bandsChangedAway_ = true;
    }
    // The bands below the one changed have moved, even when the design's
    // size is the same.
    layout(true);
}

int PanelLayout::availableHeight() const
{
    const QScreen* screen = window_->screen();
    if (!screen)
        return std::numeric_limits<int>::max();
    const int frame = window_->frameGeometry().height() - window_->height();
    return screen->availableGeometry().height() - frame;
}

// A window grown past the screen's bottom moves up, as far as its top.
void PanelLayout::keepOnScreen()
{
    const QScreen* screen = window_->screen();
    if (!screen || !window_->isVisible())
        return;
    const QRect available = screen->availableGeometry();
    const QRect frame = window_->frameGeometry();
    if (frame.bottom() > available.bottom())
        window_->move(window_->x(), std::max(available.top(), window_->y() - (frame.bottom() - available.bottom())));
}

void PanelLayout::layout(bool force)
{
    const int designHeight = scaler_.designSize().height();
    if (isNormal() && designHeight != normalDesignHeight_) {
        // A band shown or hidden, now or while full screen or maximised:
        // the normal window grows or shrinks by it, once the window manager
        // has given the normal size back.
        const QSize size = window_->size();
        if (!bandsChangedAway_ || size != fullSize_) {
            bandsChangedAway_ = false;
            const int grow = qRound((designHeight - normalDesignHeight_) * normalScale_);
            normalDesignHeight_ = designHeight;
            // Never past the screen: there the panel's scale gives way, and
            // the height it wanted is kept for when the bands go.
            const int from = size.height() == cappedHeight_ ? wantedHeight_ : size.height();
            wantedHeight_ = from + grow;
            const int height = std::min(wantedHeight_, availableHeight());
            cappedHeight_ = height < wantedHeight_ ? height : -1;
            window_->resize(size.width(), height);
            keepOnScreen();
            force = true;
        }
    }
    if (!scaler_.layout() && !force)
        return;
    if (isNormal() && designHeight == normalDesignHeight_ && window_->height() != cappedHeight_) {
        normalScale_ = scale();
    } else if (!isNormal()) {
        fullSize_ = window_->size();
    }
    scaledMenuFont_ = menuFont_;
    scaledMenuFont_.setPointSizeF(menuFont_.pointSizeF() * scale());
    QToolTip::setFont(scaledMenuFont_);
    for (const std::function<void()>& step : after_)
        step();
}
