// SPDX-License-Identifier: GPL-3.0-or-later
#include "compteur/decomposition.h"

#include "compteur/colonnes.h"
#include "compteur/groupes.h"

#include <cassert>

namespace compteur {

namespace {

std::string terme(int chiffre, int position, FormeDecomposition forme)
{
    const std::string zeros(static_cast<std::size_t>(position - 1), '0');
    switch (forme) {
    case FormeDecomposition::Additive:
        return groupeParTrois(std::to_string(chiffre) + zeros);
    case FormeDecomposition::Produits:
        return std::to_string(chiffre) + " \u00d7 " + groupeParTrois("1" + zeros);
    case FormeDecomposition::Unites:
        break;
    }
    return std::to_string(chiffre) + " " + nomDeColonne(position, chiffre != 1);
}

} // namespace

std::vector<Terme> decomposition(std::int64_t n, FormeDecomposition forme)
{
    assert(n >= 0 && n <= 999'999'999);
    if (n == 0)
        return {{1, "0"}};
    const std::string chiffres = std::to_string(n);
    std::vector<Terme> termes;
    for (std::size_t i = 0; i < chiffres.size(); ++i) {
        const int chiffre = chiffres[i] - '0';
        const auto position = static_cast<int>(chiffres.size() - i);
        if (chiffre != 0)
            termes.push_back({position, terme(chiffre, position, forme)});
    }
    return termes;
}

std::string decompositionEnTexte(std::int64_t n, FormeDecomposition forme)
{
    std::string texte;
    for (const Terme& t : decomposition(n, forme))
        texte += (texte.empty() ? "" : " + ") + t.texte;
    return texte;
}

} // namespace compteur
