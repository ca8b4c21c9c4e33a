// SPDX-License-Identifier: GPL-3.0-or-later
#include "compteur/decomposition.h"

#include "compteur/colonnes.h"
#include "compteur/groupes.h"

#include <cassert>

namespace compteur {

namespace {

std::string zeros(int combien)
{
    return std::string(static_cast<std::size_t>(combien), '0');
}

} // namespace

// A rang of 0 or more writes the digit then rang zeros, grouped by three; a negative rang puts
// -rang - 1 zeros after "0,", so chiffre 3 at rang -2 gives "0,03".
std::string valeurEcrite(int chiffre, int rang)
{
    if (rang >= 0)
        return groupeParTrois(std::to_string(chiffre) + zeros(rang));
    return "0," + zeros(-rang - 1) + std::to_string(chiffre);
}

namespace {

std::string terme(int chiffre, int rang, FormeDecomposition forme)
{
    const std::string ecrit = std::to_string(chiffre);
    switch (forme) {
    case FormeDecomposition::Additive:
        return valeurEcrite(chiffre, rang);
    case FormeDecomposition::Produits:
        return ecrit + " \u00d7 " + valeurEcrite(1, rang);
    case FormeDecomposition::Unites:
        // Unites form: the rank's name is asked for in the plural unless the digit is 1.
        return ecrit + " " + nomDuRang(rang, chiffre != 1);
    case FormeDecomposition::Fractions:
        break;
    }
    // The whole part is one term of its own: only the digits after the comma
    // come here.
    assert(rang < 0);
    // 3 at rang -2 gives "3/100": the denominator is 1 followed by -rang zeros.
    return ecrit + "/1" + zeros(-rang);
}

// The terms of `valeur` counted in units of 10^plusPetitRang, whose units
// (rang 0) are in the cell `positionDesUnites`.
std::vector<Terme> termes(std::int64_t valeur, int plusPetitRang, int positionDesUnites, FormeDecomposition forme)
{
    // A zero value yields one "0" term at the units' cell, not an empty list.
    if (valeur == 0)
        return {{positionDesUnites, "0"}};
    const std::string chiffres = std::to_string(valeur);
    // 45,23 as 45230 millièmes: five digits from rang -3 give a highest rang of 1.
    const int plusGrandRang = plusPetitRang + static_cast<int>(chiffres.size()) - 1;
    std::vector<Terme> resultat;
    int rang = plusGrandRang;
    // Fractions form: the digits down to rang 0 become one grouped term, "45", and the loop then
    // restarts at the tenths.
    if (forme == FormeDecomposition::Fractions && plusGrandRang >= 0) {
        const std::string entier = chiffres.substr(0, static_cast<std::size_t>(plusGrandRang + 1));
        resultat.push_back({plusGrandRang + positionDesUnites, groupeParTrois(entier)});
        rang = -1;
    }
    for (; rang >= plusPetitRang; --rang) {
        // The digit of rang r sits at index plusGrandRang - r: rang 1 is index 0, the '4' of
        // 45230.
        const int chiffre = chiffres[static_cast<std::size_t>(plusGrandRang - rang)] - '0';
        if (chiffre != 0)
            resultat.push_back({rang + positionDesUnites, terme(chiffre, rang, forme)});
    }
    return resultat;
}

std::string joints(const std::vector<Terme>& termes)
{
    std::string texte;
    for (const Terme& t : termes)
        texte += (texte.empty() ? "" : " + ") + t.texte;
    return texte;
}

} // namespace

std::vector<Terme> decomposition(std::int64_t n, FormeDecomposition forme)
{
    assert(n >= 0 && n <= 999'999'999);
    // A whole number's units are rang 0 in cell 1.
    return termes(n, 0, 1, forme);
}

std::vector<Terme> decomposition(const NombreDecimal& n, FormeDecomposition forme)
{
    assert(n.milliemes >= 0 && n.milliemes <= kPlusGrandDecimal);
    // Counted in millièmes, so the units' cell is kDecimales above cell 1.
    return termes(n.milliemes, -kDecimales, kDecimales + 1, forme);
}

std::string decompositionEnTexte(std::int64_t n, FormeDecomposition forme)
{
    return joints(decomposition(n, forme));
}

std::string decompositionEnTexte(const NombreDecimal& n, FormeDecomposition forme)
{
    return joints(decomposition(n, forme));
}

} // namespace compteur
