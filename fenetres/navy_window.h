// SPDX-License-Identifier: GPL-3.0-or-later
// A window on the program's navy ground.
#pragma once

#include <QColor>
#include <QWidget>

inline const QColor kNavy(0, 0, 128);

// The ground is painted, not set in the palette: a palette of its own passes
// down to the buttons and defeats the style's cache of button pictures,
// which makes every paint several times slower.
class NavyWindow : public QWidget {
public:
    explicit NavyWindow(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

protected:
    void paintEvent(QPaintEvent* event) override;
};
