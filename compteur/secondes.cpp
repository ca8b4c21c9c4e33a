// SPDX-License-Identifier: GPL-3.0-or-later
#include "compteur/secondes.h"

#include <array>
#include <charconv>
#include <cmath>

namespace compteur {

// Multiplying first rounds 0,15 up although the double just below 0,15 is
// stored.
std::string secondesEcrites(double secondes)
{
    if (!std::isfinite(secondes))
        return {};
    const double dixiemes = std::round(std::abs(secondes) * 10);
    std::array<char, 400> tampon; // the largest double written in full
    std::string ecrit(tampon.data(),
                      std::to_chars(tampon.data(), tampon.data() + tampon.size(), dixiemes,
                                    std::chars_format::fixed, 0).ptr);
    if (ecrit.size() < 2)
        ecrit.insert(0, 1, '0');
    ecrit.insert(ecrit.size() - 1, 1, ',');
    if (secondes < 0 && dixiemes > 0)
        ecrit.insert(0, 1, '-');
    return ecrit;
}

} // namespace compteur
