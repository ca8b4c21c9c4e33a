// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers written as the class reads them: digits in groups of three from the
// right, separated by a space ("7 682 346").
#pragma once

#include <cstdint>
#include <string>

namespace compteur {

std::string groupeParTrois(std::string chiffres);
std::string groupeParTrois(std::int64_t n);

} // namespace compteur
