// SPDX-License-Identifier: GPL-3.0-or-later
#include "compteur/groupes.h"

#include <algorithm>

namespace compteur {

std::string groupeParTrois(std::string chiffres)
{
    // The whole part only: "1 234,567".
    const std::size_t virgule = std::min(chiffres.find(','), chiffres.size());
    // Inserting from the right keeps the earlier positions valid: "1234567" takes a space at 4,
    // then at 1. Without a comma, find gives npos, clamped to the length.
    for (auto at = static_cast<std::ptrdiff_t>(virgule) - 3; at > 0; at -= 3)
        chiffres.insert(static_cast<std::size_t>(at), kInsecable);
    return chiffres;
}

std::string groupeParTrois(std::int64_t n)
{
    return groupeParTrois(std::to_string(n));
}

} // namespace compteur
