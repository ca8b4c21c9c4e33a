// SPDX-License-Identifier: GPL-3.0-or-later
#include "compteur/colonnes.h"

#include <array>
#include <cassert>

namespace compteur {

namespace {

// Only the first word takes the plural: "unités de millions", "1 unité de
// millions".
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
    assert(position >= 1 && position <= static_cast<int>(kColonnes.size()));
    const NomDeColonne& nom = kColonnes[static_cast<std::size_t>(position - 1)];
    return std::string(pluriel ? nom.pluriel : nom.singulier) + nom.classe;
}

std::string deColonne(int position)
{
    const std::string nom = nomDeColonne(position, true);
    return (nom[0] == 'u' ? "d'" : "de ") + nom;
}

} // namespace compteur
