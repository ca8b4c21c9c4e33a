// SPDX-License-Identifier: GPL-3.0-or-later
// A number decomposed as the class writes it, in four forms:
//   768 249 = 700 000 + 60 000 + 8 000 + 200 + 40 + 9
//           = 7 × 100 000 + 6 × 10 000 + 8 × 1 000 + 2 × 100 + 4 × 10 + 9 × 1
//           = 7 centaines de mille + 6 dizaines de mille + … + 9 unités
//           = 768 249
// and a decimal number likewise:
//   45,23 = 40 + 5 + 0,2 + 0,03
//         = 4 × 10 + 5 × 1 + 2 × 0,1 + 3 × 0,01
//         = 4 dizaines + 5 unités + 2 dixièmes + 3 centièmes
//         = 45 + 2/10 + 3/100
// Zeros are left out; a number whose every digit is 0 is "0" in every form.
// Texts in UTF-8.
#pragma once

#include "compteur/nombre_decimal.h"

#include <cstdint>
#include <string>
#include <vector>

namespace compteur {

// Fractions last: the saved choices keep their values.
enum class FormeDecomposition { Additive, Produits, Unites, Fractions };

struct Terme {
    // The cell of its digit, which gives its class's colour: for a whole
    // number 1 (the units) to 9, for a decimal number 1 (the millièmes) to 9
    // (the centaines de mille). The fractions' whole part is at its highest
    // digit's.
    int position;
    std::string texte;
};

// The terms of n (0 to 999 999 999), highest first.
std::vector<Terme> decomposition(std::int64_t n, FormeDecomposition forme);
// The terms of n (0 to 999 999,999), highest first.
std::vector<Terme> decomposition(const NombreDecimal& n, FormeDecomposition forme);

// The terms joined by " + ".
// chiffre × 10^rang as the class writes it: "700", "1 000", "0,03".
std::string valeurEcrite(int chiffre, int rang);

std::string decompositionEnTexte(std::int64_t n, FormeDecomposition forme);
std::string decompositionEnTexte(const NombreDecimal& n, FormeDecomposition forme);

} // namespace compteur
