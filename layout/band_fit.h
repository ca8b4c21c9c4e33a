// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

#include <algorithm>

// The bands under the cells shrink their text to fit: `font` at the largest
// pixel size, from `largest` down to `least`, for which `fits` holds; at
// `least` when none does. `fits` is last called with the size returned, so
// that what it lays out for a size is the layout kept.
template <typename Fits>
QFont fittedFont(QFont font, int largest, int least, Fits fits)
{
    least = std::max(1, std::min(least, largest));
    for (int pixels = largest; pixels > least; --pixels) {
        font.setPixelSize(pixels);
        if (fits(font))
            return font;
    }
    font.setPixelSize(least);
    fits(font);
    return font;
}
