// SPDX-License-Identifier: GPL-3.0-or-later
// What drawing the practice questions shares: chance from a seed, numbers of
// a given length with or without inner zeros, decimal numbers as the class
// writes them; and each exercise's own draw, in a file of its own.
#pragma once

#include "compteur/exercices.h"

#include <random>
#include <string>

namespace compteur::tirage {

using Hasard = std::mt19937_64;

// The cell of the units in the decimal counter.
inline constexpr int kCelluleDesUnites = Tableau(true).positionUnites();

int auHasard(Hasard& hasard, int de, int a);
bool uneFoisSur(Hasard& hasard, int fois);
std::int64_t puissanceDeDix(int exposant);
int nombreDeChiffres(std::int64_t n);
// The digit at `position` (1 the units) of a number written in `chiffres`.
char& chiffreA(std::string& chiffres, int position);
// A length between half the range's and the range's: numbers large enough
// for the range, short ones now and then.
int longueur(Hasard& hasard, std::int64_t maximum);
// A length that uses the range: the range's own, or from five digits on one
// fewer now and then (10 000 to 999 999).
int longueurPleine(Hasard& hasard, std::int64_t maximum);
// A number of `chiffres` digits; with `zeros`, one or more of the digits
// after the first are 0, else none is.
std::string tirerNombre(Hasard& hasard, int chiffres, bool zeros);
bool aUnZeroInterieur(const std::string& n);

// A decimal number's digits as the class writes them: a whole part, then
// one to three digits after the comma, the last never 0.
struct Decimal {
    std::string entier;
    std::string decimales;

    std::int64_t milliemes() const;
    // The digit of the cell at `position` after the comma, 1 the millièmes.
    char& chiffreApres(int position) { return decimales[static_cast<std::size_t>(kCelluleDesUnites - 1 - position)]; }
};
// A decimal number of whole part `entier`: with `zeros`, a digit after the
// first is 0 (4,05, 207,3).
Decimal tirerDecimal(Hasard& hasard, std::string entier, bool zeros);
// The whole part as long as a whole number of the range would be, now and
// then 0 (0,5).
Decimal tirerDecimal(Hasard& hasard, std::int64_t plafond);

// Each exercise's questions, whole and decimal, within `plafond`.
Question ecrire(Hasard& hasard, std::int64_t maximum);
Question ecrireDecimal(Hasard& hasard, std::int64_t plafond);
Question calculer(Hasard& hasard, std::int64_t maximum);
Question calculerDecimal(Hasard& hasard, std::int64_t plafond);
Question chiffre(Hasard& hasard, std::int64_t maximum);
Question chiffreDecimal(Hasard& hasard, std::int64_t plafond);
Question lettres(Hasard& hasard, std::int64_t maximum);
Question lettresDecimal(Hasard& hasard, std::int64_t plafond);
Question dictee(Hasard& hasard, std::int64_t maximum);
Question dicteeDecimal(Hasard& hasard, std::int64_t plafond);

} // namespace compteur::tirage
