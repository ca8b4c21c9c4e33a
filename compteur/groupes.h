// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers written as the class reads them: digits in groups of three from the
// right, separated by a no-break space ("7 682 346"), so that a line never
// breaks inside a number.
#pragma once

#include <cstdint>
#include <string>

namespace compteur {

// The no-break space of French typography, in UTF-8: inside numbers and
// before ":", "?" and "!" in the program's own texts.
inline constexpr char kInsecable[] = "\u00a0";

// The digits before a comma, if any, are grouped: "1 234,567".
std::string groupeParTrois(std::string chiffres);
std::string groupeParTrois(std::int64_t n);

} // namespace compteur
