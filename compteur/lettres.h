// SPDX-License-Identifier: GPL-3.0-or-later
// A whole or decimal number in French words, in either spelling and for
// France, Belgium or Switzerland. Written here rather than taken from ICU:
// its French spell-out mixes the two spellings and drops the s of
// "quatre-vingts millions" and "deux cents millions".
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "compteur/nombre_decimal.h"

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

// The two ways the class reads a decimal number.
enum class LectureDecimale {
    Unites,  // "quarante-cinq unités et vingt-trois centièmes"
    Virgule, // "quarante-cinq virgule vingt-trois"
};

// `n` in words as the class reads it, the digits after the comma as written:
// 45,30 is "quarante-cinq unités et trente centièmes", "quarante-cinq
// virgule trente"; 0,05 "cinq centièmes", "zéro virgule zéro cinq". The whole
// part before the feminine "unité(s)" ends in "une" ("vingt et une unités");
// with no digit after the comma, or only zeros in the Unites reading, the
// whole number's words alone ("sept"). Empty when `n` is out of range or has
// a digit beyond those written.
std::string decimalEnLettres(const NombreDecimal& n, LectureDecimale lecture, Orthographe orthographe,
                             Region region);

// The same words cut where a line may break, as nombreEnLettresParClasse
// cuts a whole number's: the whole part's mille, its unités with the word
// that leads on ("unités et", "virgule"), then the decimal part's words.
// Their concatenation is decimalEnLettres(); a part ends with the space or
// hyphen that joins it to the next, and may be empty.
using ParPartie = std::array<std::string, 3>;
ParPartie decimalEnLettresParPartie(const NombreDecimal& n, LectureDecimale lecture, Orthographe orthographe,
                                    Region region);

} // namespace compteur
