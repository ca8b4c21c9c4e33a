// SPDX-License-Identifier: GPL-3.0-or-later
// "Écrire en lettres": the numbers to write in words.
#include "compteur/ecriture_en_lettres.h"
#include "compteur/tirage.h"

#include <iterator>

namespace compteur::tirage {

namespace {

// A class's three digits that a pupil often gets wrong: "et" or not, the
// s of quatre-vingts and deux cents, their hyphens; 0 for the round
// numbers, mille and millions standing alone (1 000, 80 000, 2 080 000).
constexpr int kPieges[] = {0, 0, 0, 1, 2, 21, 71, 80, 81, 91, 100, 200, 201, 280, 300};

int piege(Hasard& hasard)
{
    return kPieges[auHasard(hasard, 0, static_cast<int>(std::size(kPieges)) - 1)];
}

// A number made of traps, one a class, within 1 to `maximum`.
std::int64_t nombrePiege(Hasard& hasard, std::int64_t maximum)
{
    const int classes = (nombreDeChiffres(maximum) + 2) / 3;
    for (;;) {
        std::int64_t n = 0;
        for (int c = auHasard(hasard, 1, classes); c > 0; --c)
            n = n * 1000 + piege(hasard);
        if (n > 0 && n <= maximum)
            return n;
    }
}

} // namespace

// Two numbers out of three made of traps, the others as "Écrire en
// chiffres" draws them.
Question lettres(Hasard& hasard, std::int64_t maximum)
{
    const std::int64_t nombre = uneFoisSur(hasard, 3) ? ecrire(hasard, maximum).nombre : nombrePiege(hasard, maximum);
    return {Exercice::Lettres, nombre, 0, 0, true, nombre};
}

// Decimal ones whose whole part is a trap half the time, kept whole: 80,5,
// 200,01.
Question lettresDecimal(Hasard& hasard, std::int64_t plafond)
{
    const Decimal d = uneFoisSur(hasard, 2) ? tirerDecimal(hasard, std::to_string(nombrePiege(hasard, plafond / 1000)), false)
                                            : tirerDecimal(hasard, plafond);
    const std::int64_t nombre = d.milliemes();
    return {Exercice::Lettres, nombre, 0, 0, true, nombre, Tableau(true)};
}

} // namespace compteur::tirage

namespace compteur {

AEcrire aEcrire(const Question& question, Region region)
{
    if (!question.tableau.decimaux())
        return aEcrire(question.nombre, region);
    return aEcrire(sansZerosInutiles(question.nombre), question.lecture, region);
}

} // namespace compteur
