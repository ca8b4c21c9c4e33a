// SPDX-License-Identifier: GPL-3.0-or-later
#include "compteur/nombre_decimal.h"

#include "compteur/groupes.h"

namespace compteur {

std::string NombreDecimal::chiffresDecimaux() const
{
    // Adding 1000 always gives four digits, so dropping the first keeps three with their leading
    // zeros. For 45 030 that is "1030", then "030", then "03" with two digits written.
    const std::string milliemesEcrits = std::to_string(1000 + milliemes % 1000).substr(1);
    return milliemesEcrits.substr(0, static_cast<std::size_t>(chiffresApresVirgule));
}

std::int64_t NombreDecimal::partieDecimale() const
{
    const std::string chiffres = chiffresDecimaux();
    // stoll drops the leading zeros: "03" gives 3. With no written digits the result is 0.
    return chiffres.empty() ? 0 : std::stoll(chiffres);
}

std::string ecritureDecimale(const NombreDecimal& n)
{
    const std::string entier = groupeParTrois(n.partieEntiere());
    return n.chiffresApresVirgule == 0 ? entier : entier + "," + n.chiffresDecimaux();
}

} // namespace compteur
