// SPDX-License-Identifier: GPL-3.0-or-later
// The number decomposed, in the band below the digits (or below the words):
// each term in its class's colour, the signs between them neutral, lines
// breaking only before a " + ".
#pragma once

#include "compteur/decomposition.h"

#include "band.h"

#include <cstdint>
#include <vector>

class DecompositionBand : public Band {
public:
    // How much taller the panel's design is while the band is shown: room
    // for four lines at the least size, which the longest decomposition
    // (999 999 999 in units) takes at the design size.
    static constexpr int kHeight = 72;
    // The terms' size at scale 1, and the least it shrinks to: the words'.
    static constexpr int kPixels = 16;
    static constexpr int kLeastPixels = 13;

    explicit DecompositionBand(QWidget* window);

    // Shows `n` decomposed in `forme`, or nothing for -1.
    void setNumber(std::int64_t n, compteur::FormeDecomposition forme);
    // A decimal number's terms, coloured by the decimal table's classes;
    // none for nullptr.
    void setDecimal(const compteur::NombreDecimal* n, compteur::FormeDecomposition forme);

private:
    // As many terms on a line as fit, the next line starting with "+ ".
    void layOut() override;

    std::vector<compteur::Terme> terms_;
    bool decimaux_ = false;
};
