// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_placement.h"

#include <QScreen>
#include <QWidget>

namespace {

// A hidden window's frame is not known yet: it will be as the shown one's.
QMargins frameOf(const QWidget* shown)
{
    // Each side's frame thickness is the gap between the client and framed rectangles: a client at
    // (8, 31) inside a frame at (0, 0) gives left 8 and top 31.
    const QRect inner = shown->geometry();
    const QRect outer = shown->frameGeometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

void centre(QWidget* window, const QMargins& frame, QPoint centre)
{
    // Centres the framed size, since move() places the frame's top-left corner, not the client
    // area's.
    QRect placed(QPoint(), window->size().grownBy(frame));
    placed.moveCenter(centre);
    window->move(placed.topLeft());
}

} // namespace

void placeOver(QWidget* window, const QWidget* over)
{
    centre(window, frameOf(over), over->frameGeometry().center());
}

void placeOnScreen(QWidget* window, const QWidget* owner)
{
    const QMargins frame = frameOf(owner);
    const QRect area = owner->screen()->availableGeometry();
    // Keeps room for the frame, so that the framed window, not only its client area, fits the
    // available area.
    window->resize(window->size().boundedTo(area.size().shrunkBy(frame)));
    centre(window, frame, area.center());
}
