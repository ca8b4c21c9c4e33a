// SPDX-License-Identifier: GPL-3.0-or-later
// A number decomposed as the class writes it, in three forms:
//   768 249 = 700 000 + 60 000 + 8 000 + 200 + 40 + 9
//           = 7 × 100 000 + 6 × 10 000 + 8 × 1 000 + 2 × 100 + 4 × 10 + 9 × 1
//           = 7 centaines de mille + 6 dizaines de mille + … + 9 unités
// Zeros are left out; 0 is "0" in every form. Texts in UTF-8.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace compteur {

enum class FormeDecomposition { Additive, Produits, Unites };

struct Terme {
    // The position of its digit, 1 (the units) to 9: its class's colour.
    int position;
    std::string texte;
};

// The terms of n (0 to 999 999 999), highest first.
std::vector<Terme> decomposition(std::int64_t n, FormeDecomposition forme);

// The terms joined by " + ".
std::string decompositionEnTexte(std::int64_t n, FormeDecomposition forme);

} // namespace compteur
