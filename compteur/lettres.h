// SPDX-License-Identifier: GPL-3.0-or-later
// A whole number in French words, in either spelling and for France, Belgium
// or Switzerland. Written here rather than taken from ICU: its French
// spell-out mixes the two spellings and drops the s of "quatre-vingts
// millions" and "deux cents millions".
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace compteur {

enum class Orthographe {
    Rectifiee,     // 1990: every numeral of the compound joined by hyphens
    Traditionnelle // hyphens only between tens and units below a hundred
};

enum class Region {
    France,   // soixante-dix, quatre-vingts, quatre-vingt-dix
    Belgique, // septante, quatre-vingts, nonante
    Suisse    // septante, huitante, nonante
};

inline constexpr std::int64_t kPlusGrandEnLettres = 999'999'999;

// `n` in words, lower case, UTF-8, with no final full stop: "zéro",
// "vingt et un", "deux cents millions". Empty outside 0 to 999 999 999.
std::string nombreEnLettres(std::int64_t n, Orthographe orthographe, Region region);

// The classes of a number, highest first, as they are read.
enum class Classe { Millions, Mille, Unites };

// The same words cut into the part each class gives, indexed by Classe: their
// concatenation is nombreEnLettres(). A part ends with the space or hyphen
// that joins it to the next ("sept millions ", rectified "deux-mille-"); a
// class whose digits are all zero gives an empty part.
using ParClasse = std::array<std::string, 3>;
ParClasse nombreEnLettresParClasse(std::int64_t n, Orthographe orthographe, Region region);

} // namespace compteur
