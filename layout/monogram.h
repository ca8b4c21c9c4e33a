// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QLabel;

// Shows the monogram in `picture` at `scale` times its design size, drawn
// for the screen's pixel density: the 2x artwork where it is sharper than the
// 1x scaled up. Kept in the pixmap cache, so that reading the artwork is
// done once a size.
void showMonogram(QLabel* picture, double scale);
