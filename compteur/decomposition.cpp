// SPDX-License-Identifier: GPL-3.0-or-later
#include "compteur/decomposition.h"

#include "compteur/groupes.h"

#include <array>

namespace compteur {

namespace {

// Each column's unit, singular and plural, by position 1 to 9: the names the
// cells' descriptions give. Only the first word takes the plural: "unités de
// millions", "1 unité de millions".
struct NomDeColonne {
    const char* singulier;
    const char* pluriel;
    const char* classe;
};
constexpr std::array<NomDeColonne, 9> kColonnes = {{
    {"unité", "unités", ""},
    {"dizaine", "dizaines", ""},
    {"centaine", "centaines", ""},
    {"unité", "unités", " de mille"},
    {"dizaine", "dizaines", " de mille"},
    {"centaine", "centaines", " de mille"},
    {"unité", "unités", " de millions"},
    {"dizaine", "dizaines", " de millions"},
    {"centaine", "centaines", " de millions"},
}};

} // namespace

std::string nomDeColonne(int position, bool pluriel)
{
    const NomDeColonne& nom = kColonnes[static_cast<std::size_t>(position - 1)];
    return std::string(pluriel ? nom.pluriel : nom.singulier) + nom.classe;
}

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
