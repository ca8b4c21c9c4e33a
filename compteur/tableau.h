// SPDX-License-Identifier: GPL-3.0-or-later
// The table of numeration the nine cells make: whole numbers, the units in
// the lowest cell; or decimal numbers, kDecimales cells after the comma. Each
// cell's power of ten and class follow from it, and every part of the
// program that needs the cell of the units or of a step asks it.
#pragma once

#include "compteur/nombre_decimal.h"
#include "compteur/panel.h"

namespace compteur {

class Tableau {
public:
    constexpr explicit Tableau(bool decimaux = false) : decimaux_(decimaux) {}

    constexpr bool decimaux() const { return decimaux_; }
    // The cell of the units: 1, or kDecimales + 1 for decimal numbers.
    constexpr int positionUnites() const { return decimaux_ ? kDecimales + 1 : 1; }
    // The power of ten of the cell at `position`: 0 for the units, -1 for
    // the tenths, 8 for the hundreds of millions.
    constexpr int puissance(int position) const { return position - positionUnites(); }
    // The cell whose unit is 10 to the power `puissance`.
    constexpr int position(int puissance) const { return puissance + positionUnites(); }
    // The powers of the lowest and highest cells: the steps there are.
    constexpr int plusPetitePuissance() const { return puissance(1); }
    constexpr int plusGrandePuissance() const { return puissance(kCellCount); }
    // The class of the cell at `position`, counted from the units': 0 the
    // unités simples, 1 the mille, 2 the millions; -1 the decimal part.
    constexpr int classe(int position) const
    {
        const int p = puissance(position);
        return p < 0 ? -1 : p / 3;
    }

    constexpr bool operator==(const Tableau&) const = default;

private:
    bool decimaux_;
};

} // namespace compteur
