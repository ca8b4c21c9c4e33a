// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program's other windows open: placed by the program, not left to
// the window manager, which may put them half off the board.
#pragma once

class QWidget;

// Centres the hidden `window` on `over`, as if it had `over`'s frame.
void placeOver(QWidget* window, const QWidget* over);

// Shrinks `window` to fit the available area of `owner`'s screen, frame
// included, and centres it there.
void placeOnScreen(QWidget* window, const QWidget* owner);
