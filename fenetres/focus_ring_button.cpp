// SPDX-License-Identifier: GPL-3.0-or-later
#include "focus_ring_button.h"

#include <QPainter>

#include <algorithm>

namespace {
// Orange stands out on the navy ground; the dark inner line keeps the ring
// apart from the light grey of the button face.
const QColor kRing(255, 140, 0);
const QColor kRingEdge(0, 0, 0);
} // namespace

void FocusRingButton::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    if (!hasFocus())
        return;
    // 3 px at the design size, growing with the font as the panel scales.
    const int width = std::max(3, fontInfo().pixelSize() * 3 / 11);
    QPainter painter(this);
    const QRect outer = rect().adjusted(width / 2, width / 2, -(width + 1) / 2, -(width + 1) / 2);
    painter.setPen(QPen(kRing, width));
    painter.drawRect(outer);
    painter.setPen(QPen(kRingEdge, 1));
    painter.drawRect(outer.adjusted((width + 1) / 2, (width + 1) / 2, -(width + 1) / 2 - 1,
                                    -(width + 1) / 2 - 1));
}
