// SPDX-License-Identifier: GPL-3.0-or-later
// "Écrire en lettres": the number is shown in digits, the pupil types its
// words. Either spelling is right, traditional or 1990 (with spaces or with
// hyphens around "million"), in the region's words, and for a decimal number
// either reading; case, spaces around the words, a final full stop and how
// an accent or a hyphen was typed do not count, accents and hyphens do. A
// wrong answer gets the right words in the spelling the pupil followed, the
// first slip marked and, for the classic mistakes, the rule in a pupil's
// words.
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
    // A decimal number's words in the class's other reading, right too: the
    // pupil sees only 3,4. Empty for a whole number.
    std::string autreTraditionnelle;
    std::string autreRectifiee;
};

// A whole number, 0 to 999 999 999, in the region's words.
AEcrire aEcrire(std::int64_t n, Region region);
// A decimal number in the class's reading: 45,23 as "quarante-cinq unités et
// vingt-trois centièmes" or "quarante-cinq virgule vingt-trois", and in the
// other.
AEcrire aEcrire(const NombreDecimal& n, LectureDecimale lecture, Region region);

// The classic mistakes a correction names.
enum class Regle {
    Aucune,
    PlurielVingtCent, // quatre-vingts, deux cents: s at the end and before millions only
    MilleInvariable,  // never "milles"
    EtDesDizaines,    // vingt et un … soixante et onze, not quatre-vingt-un
    TraitsDUnion,     // 1990: between every word; traditional: below cent
    Million,          // a noun: un million, deux millions; spaces, or 1990 hyphens, around it
    Accents,          // zéro, unités, dixièmes…
};

// The rule in a pupil's words, its examples in `orthographe`; "" for Aucune.
std::string texteDeLaRegle(Regle regle, Orthographe orthographe);

struct Jugement {
    bool juste = false;
    // The right words in the spelling and reading the pupil followed, the
    // class's when nothing tells.
    std::string reponse;
    Orthographe orthographe = Orthographe::Rectifiee; // that of `reponse`
    // When wrong: the first wrong word of `reponse`, counted from 0, and its
    // bytes [debut, fin) in `reponse`, the space or hyphen before it included
    // when that join is what is wrong ("-cent" in "deux-cent-un" for "deux
    // cent-un"). A pupil who went on past the last word has it marked.
    std::size_t motFaux = 0;
    std::size_t debut = 0;
    std::size_t fin = 0;
    Regle regle = Regle::Aucune;
};

// Nothing typed but spaces and a full stop: no answer to judge.
bool sansReponse(std::string_view ecrit);
inline constexpr std::string_view kEcrisLeNombre = "Écris le nombre en lettres.";

// The pupil's text `ecrit` (UTF-8, as typed) judged against `nombre`; the
// class's spelling `orthographe` is the correction's where the pupil's
// words do not tell which they followed.
Jugement juge(std::string_view ecrit, const AEcrire& nombre, Orthographe orthographe);

// "Écris en lettres : 2 080 000", for the window.
std::string consigneEnLettres(const AEcrire& nombre);
// For the voice and a screen reader, the number digit by digit, since its
// words would be the answer: "Écris en lettres : un, virgule, zéro, six, trois".
std::string consigneEnLettresParlee(const AEcrire& nombre);

// The verdict as shown, and where its first wrong word is, to mark it: "Bravo
// !" or "Non : la réponse est deux-cents. " and the rule, if any, its
// examples in the spelling of the answer.
struct Verdict {
    std::string texte;
    std::size_t debut = 0; // [debut, fin) in texte; empty when right
    std::size_t fin = 0;
};
Verdict verdictEnLettres(const Jugement& jugement);
// The same for the voice and a screen reader, which cannot show a letter:
// the wrong word spelt ("« cents » s'écrit c, e, n, t, s."), or the join said
// ("Entre « deux » et « cent », un trait d'union."), then the rule.
std::string verdictEnLettresParle(const Jugement& jugement);

} // namespace compteur
