// SPDX-License-Identifier: GPL-3.0-or-later
// "Écrire en lettres": the number is shown in digits, the pupil types its
// words. Either spelling is right, traditional or 1990, in the region's words;
// case, spaces around the words and a final full stop do not count, accents
// and hyphens do. A wrong answer gets the right words, its first wrong word
// and, for the classic mistakes, the rule in a pupil's words.
#pragma once

#include "compteur/lettres.h"
#include "compteur/nombre_decimal.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace compteur {

// A number to write in words: as shown, and its words in both spellings.
struct AEcrire {
    std::string chiffres;       // "2 080 000", "45,23", no-break spaces between groups
    std::string traditionnelle; // "deux millions quatre-vingt mille"
    std::string rectifiee;      // "deux millions quatre-vingt-mille"
};

// A whole number, 0 to 999 999 999, in the region's words.
AEcrire aEcrire(std::int64_t n, Region region);
// A decimal number in the class's reading: 45,23 as "quarante-cinq unités et
// vingt-trois centièmes" or "quarante-cinq virgule vingt-trois".
AEcrire aEcrire(const NombreDecimal& n, LectureDecimale lecture, Region region);

// The classic mistakes a correction names.
enum class Regle {
    Aucune,
    PlurielVingtCent, // quatre-vingts, deux cents: s at the end and before millions only
    MilleInvariable,  // never "milles"
    EtDesDizaines,    // vingt et un … soixante et onze, not quatre-vingt-un
    TraitsDUnion,     // 1990: between every word; traditional: below cent
    Million,          // a noun: un million, deux millions, set apart by spaces
    Accents,          // zéro, unités, dixièmes…
};

// The rule in a pupil's words, its examples in `orthographe`; "" for Aucune.
std::string texteDeLaRegle(Regle regle, Orthographe orthographe);

struct Jugement {
    bool juste = false;
    // The right words in the chosen spelling.
    std::string reponse;
    // When wrong: the first wrong word of `reponse`, counted from 0, and its
    // bytes [debut, fin) in `reponse`, the space or hyphen before it included
    // when that join is what is wrong ("-cent" in "deux-cent-un" for "deux
    // cent-un"). A pupil who went on past the last word has it marked.
    std::size_t motFaux = 0;
    std::size_t debut = 0;
    std::size_t fin = 0;
    Regle regle = Regle::Aucune;
};

// The pupil's text `ecrit` (UTF-8, as typed) judged against `nombre`; the
// correction is given in `orthographe`, though either spelling is right.
Jugement juge(std::string_view ecrit, const AEcrire& nombre, Orthographe orthographe);

// "Écris en lettres : 2 080 000", for the window and a screen reader.
std::string consigneEnLettres(const AEcrire& nombre);
// For the voice, the number in words, said alike in either spelling:
// "Écris en lettres : deux millions quatre-vingt mille".
std::string consigneEnLettresParlee(const AEcrire& nombre);

// The verdict as shown, and where its first wrong word is, to mark it: "Bravo
// !" or "Non : la réponse est deux-cents. " and the rule, if any.
struct Verdict {
    std::string texte;
    std::size_t debut = 0; // [debut, fin) in texte; empty when right
    std::size_t fin = 0;
};
Verdict verdictEnLettres(const Jugement& jugement, Orthographe orthographe);
// The same for the voice, which cannot show a letter: the wrong word spelt
// ("« cents » s'écrit c, e, n, t, s."), or the join said ("Entre « deux » et
// « cent », un trait d'union."), then the rule.
std::string verdictEnLettresParle(const Jugement& jugement, Orthographe orthographe);

} // namespace compteur
