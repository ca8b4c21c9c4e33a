// SPDX-License-Identifier: GPL-3.0-or-later
#include "compteur/groupes.h"

namespace compteur {

std::string groupeParTrois(std::string chiffres)
{
    for (auto at = static_cast<std::ptrdiff_t>(chiffres.size()) - 3; at > 0; at -= 3)
        chiffres.insert(static_cast<std::size_t>(at), kInsecable);
    return chiffres;
}

std::string groupeParTrois(std::int64_t n)
{
    return groupeParTrois(std::to_string(n));
}

} // namespace compteur
