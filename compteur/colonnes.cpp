// SPDX-License-Identifier: GPL-3.0-or-later
#include "compteur/colonnes.h"

#include <array>
#include <cassert>

namespace compteur {

namespace {

// Only the first word takes the plural: "unités de millions", "1 unité de
// millions".
struct NomDeColonne {
    // Word used for a count of one, as in "1 unité de millions".
    const char* singulier;
    const char* pluriel;
    const char* classe;
};
// From the millièmes (rang -3) up.
constexpr int kPlusPetitRang = -3;
// Row index is rang + 3, so row 0 is rang -3 and row 11 is rang 8; the class suffix follows the
// unit word, which is why only that word changes between singular and plural.
constexpr std::array<NomDeColonne, 12> kColonnes = {{
    {"millième", "millièmes", ""},
    {"centième", "centièmes", ""},
    {"dixième", "dixièmes", ""},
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

std::string nomDuRang(int rang, bool pluriel)
{
    // Only rang -3 to 8 lands in the table; rang 4 gives index 7, which reads "dizaines de mille"
    // in the plural.
    const int index = rang - kPlusPetitRang;
    assert(index >= 0 && index < static_cast<int>(kColonnes.size()));
    const NomDeColonne& nom = kColonnes[static_cast<std::size_t>(index)];
    return std::string(pluriel ? nom.pluriel : nom.singulier) + nom.classe;
}

std::string deRang(int rang)
{
    const std::string nom = nomDuRang(rang, true);
    // Elision by first letter: only the "unité" rows start with 'u', so rang 6 gives "d'unités de
    // millions" and rang 1 gives "de dizaines".
    return (nom[0] == 'u' ? "d'" : "de ") + nom;
}

} // namespace compteur
