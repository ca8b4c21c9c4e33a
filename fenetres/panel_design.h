// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's labels as the design places them: the column headings,
// and the nine digit cells by position.
#pragma once

#include <QColor>
#include <QRect>

#include "compteur/panel.h"

namespace design {

// The standard 16-colour palette's colours that the design names.
inline const QColor kYellow(255, 255, 0);
inline const QColor kLime(0, 255, 0);
inline const QColor kAqua(0, 255, 255);
inline const QColor kRed(255, 0, 0);
// The classes' colours, millions first.
inline const QColor kClassColours[3] = {kYellow, kLime, kAqua};

struct LabelDesc {
    const char* name;
    QRect rect;
    const char* caption;
    QColor colour;
};

// Column headings, in the window's font.
inline const LabelDesc kHeadings[] = {
    {"Milliards", {73, 17, 34, 13}, "Millions", kYellow},
    {"Label1", {157, 17, 21, 13}, "Mille", kLime},
    {"Label2", {216, 17, 67, 13}, "Unités simples", kAqua},
    {"Label3", {59, 34, 6, 13}, "c", kYellow},
    {"Label4", {83, 34, 6, 13}, "d", kYellow},
    {"Label5", {107, 34, 6, 13}, "u", kYellow},
    {"Label6", {139, 34, 6, 13}, "c", kLime},
    {"Label7", {164, 34, 6, 13}, "d", kLime},
    {"Label8", {187, 34, 6, 13}, "u", kLime},
    {"Label9", {220, 34, 6, 13}, "c", kAqua},
    {"Label10", {243, 34, 6, 13}, "d", kAqua},
    {"Label11", {267, 34, 6, 13}, "u", kAqua},
};

// Digit cells by position 1 to 9, all at top 56, 7 x 24, bold 21 px, with the
// column's name that a screen reader says.
struct CellDesc {
    const char* name;
    int left;
    QColor colour;
    const char* column;
};
inline const CellDesc kCells[compteur::kCellCount] = {
    {"Unites", 264, kAqua, "unités"},
    {"Dizaines", 240, kAqua, "dizaines"},
    {"Centaines", 216, kAqua, "centaines"},
    {"Udemille", 184, kLime, "unités de mille"},
    {"Ddemille", 160, kLime, "dizaines de mille"},
    {"Cdemille", 136, kLime, "centaines de mille"},
    {"Udemillions", 104, kYellow, "unités de millions"},
    {"Ddemillions", 80, kYellow, "dizaines de millions"},
    {"Cdemillions", 56, kYellow, "centaines de millions"},
};

} // namespace design
