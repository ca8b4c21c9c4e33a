// SPDX-License-Identifier: GPL-3.0-or-later
// The main panel's layout, in one routine: the design scaled to the window,
// the bands shown below the digits, then whatever follows the scale (the
// captions fitted to their buttons, the picture, the menus' font). It runs
// whenever any of them changes, so that the result never depends on the
// order of full screen, bands and step.
#pragma once

#include "design_scaler.h"

#include <QFont>

#include <functional>
#include <vector>

class PanelLayout {
public:
    // `design` is the panel without its bands. The tooltips' font grows
    // with the panel, and so does menuFont().
    PanelLayout(QWidget* window, QSize design, int windowFontPixels);

    DesignScaler& scaler() { return scaler_; }
    double scale() const { return scaler_.scale(); }
    // Qt's menu font at the panel's scale.
    QFont menuFont() const { return scaledMenuFont_; }

    // A band starts this far inside the design above it and is as much
    // shorter than its height, so that two bands keep a gap between them.
    static constexpr int kBandOverlap = 2;

    enum class BandPlace { First, Last };
    // A band below the digits, `height` pixels of the design at scale 1,
    // placed with `fontPixels`; the bands stack in the order added, the
    // first one first.
    void addBand(QWidget* band, int height, int fontPixels, BandPlace place = BandPlace::Last);
    // A normal window grows or shrinks by the band, so the digits keep
    // their size; full screen or maximised, the panel scales as a whole.
    void showBand(QWidget* band, bool shown);
    // A band's design height changed, for a text that needs more room or
    // less: the window or the panel's scale follows, as showBand does.
    void setBandHeight(QWidget* band, int height);
    // Run after each layout, once the panel has its scale.
    void afterLayout(std::function<void()> step) { after_.push_back(std::move(step)); }

    // Lays the panel out at the window's size; `force` even when neither
    // the size nor the design changed.
    void layout(bool force = false);

private:
    struct Band {
        QWidget* widget;
        int height;
        bool shown;
    };
    Band* find(QWidget* band);
    // The shown bands stacked under the digits, then laid out.
    void stack();
    bool isNormal() const;
    // The most a normal window's client area may be high on its screen.
    int availableHeight() const;
    void keepOnScreen();

    QWidget* window_;
    DesignScaler scaler_;
    QSize baseDesign_;
    QFont menuFont_;
    QFont scaledMenuFont_;
    std::vector<Band> bands_;
    std::vector<std::function<void()>> after_;
    // The design's height and the scale when the normal window was last laid
    // out; the size last laid out full screen or maximised; and whether the
    // bands changed since the window was last a normal one.
    int normalDesignHeight_;
    double normalScale_ = 1.0;
    QSize fullSize_;
    bool bandsChangedAway_ = false;
    // The normal window's height held to the screen, or -1 when it is not,
    // and the height the bands wanted then.
    int cappedHeight_ = -1;
    int wantedHeight_ = 0;
};
