// SPDX-License-Identifier: GPL-3.0-or-later
#include "compteur/tirage.h"

#include <algorithm>
#include <utility>

namespace compteur::tirage {

// Both ends can be drawn: auHasard(h, 1, 9) gives any digit from 1 to 9.
int auHasard(Hasard& hasard, int de, int a)
{
    return std::uniform_int_distribution<int>(de, a)(hasard);
}

// True with one chance in `fois`: uneFoisSur(h, 3) holds about a third of the time.
bool uneFoisSur(Hasard& hasard, int fois)
{
    return auHasard(hasard, 1, fois) == 1;
}

std::int64_t puissanceDeDix(int exposant)
{
    std::int64_t p = 1;
    while (exposant-- > 0)
        p *= 10;
    return p;
}

// Counts the characters of the decimal text, so 999999 gives 6.
int nombreDeChiffres(std::int64_t n)
{
    return static_cast<int>(std::to_string(n).size());
}

// Position 1 is the last character: in "7682", position 2 is '8'.
char& chiffreA(std::string& chiffres, int position)
{
    return chiffres[chiffres.size() - static_cast<std::size_t>(position)];
}

// For 999999, six digits, a length from 3 to 6; for 9999, from 2 to 4.
int longueur(Hasard& hasard, std::int64_t maximum)
{
    const int plusLong = nombreDeChiffres(maximum);
    return auHasard(hasard, (plusLong + 1) / 2, plusLong);
}

int longueurPleine(Hasard& hasard, std::int64_t maximum)
{
    const int plusLong = nombreDeChiffres(maximum);
    return auHasard(hasard, plusLong > 4 ? plusLong - 1 : plusLong, plusLong);
}

// Every digit is first 1 to 9; zeros then overwrite indices 1 to chiffres-1 only, so the first
// digit stays non-zero. Two overwrites may land on the same index, so a five-digit number gets one
// or two zeros.
std::string tirerNombre(Hasard& hasard, int chiffres, bool zeros)
{
    std::string n;
    for (int i = 0; i < chiffres; ++i)
        n += static_cast<char>('0' + auHasard(hasard, 1, 9));
    if (zeros && chiffres >= 2) {
        const int combien = auHasard(hasard, 1, std::max(1, (chiffres - 1) / 2));
        for (int i = 0; i < combien; ++i)
            n[static_cast<std::size_t>(auHasard(hasard, 1, chiffres - 1))] = '0';
    }
    return n;
}

// The search starts at index 1, so the first digit is never counted.
bool aUnZeroInterieur(const std::string& n)
{
    return n.find('0', 1) != std::string::npos;
}

std::int64_t Decimal::milliemes() const
{
    std::string enMilliemes = decimales;
    // Padding on the right keeps the place values: "05" reads as 050 millièmes, so 4,05 gives
    // 4050.
    enMilliemes.resize(kDecimales, '0');
    return std::stoll(entier) * 1000 + std::stoll(enMilliemes);
}

Decimal tirerDecimal(Hasard& hasard, std::string entier, bool zeros)
{
    // Decimals drawn without zeros end on a non-zero digit; with `zeros`, at least two are drawn,
    // so a digit lies between the first and the last.
    Decimal d{std::move(entier), tirerNombre(hasard, auHasard(hasard, zeros ? 2 : 1, kDecimales), false)};
    if (zeros) {
        // Neither the whole part's first digit nor the last after the comma.
        std::string tous = d.entier + d.decimales;
        // For "207" and "35", the joined "20735" takes its 0 at index 1, 2 or 3.
        tous[static_cast<std::size_t>(auHasard(hasard, 1, static_cast<int>(tous.size()) - 2))] = '0';
        d.entier = tous.substr(0, d.entier.size());
        d.decimales = tous.substr(d.entier.size());
    }
    return d;
}

Decimal tirerDecimal(Hasard& hasard, std::int64_t plafond)
{
    const bool zeros = uneFoisSur(hasard, 3);
    // The whole part's length follows plafond / 1000: 999999 gives 999, so two or three digits.
    std::string entier = uneFoisSur(hasard, 8) ? "0" : tirerNombre(hasard, longueur(hasard, plafond / 1000), false);
    return tirerDecimal(hasard, std::move(entier), zeros);
}

} // namespace compteur::tirage
