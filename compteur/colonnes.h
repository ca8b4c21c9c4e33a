// SPDX-License-Identifier: GPL-3.0-or-later
// The columns' names, as the cells' descriptions, the decomposition and the
// practice questions say them, for whole and decimal numbers alike.
#pragma once

#include <string>

namespace compteur {

// The unit of the column whose unit is 10 to the power `rang` (-3 the
// millièmes to 8 the centaines de millions): "dizaines de mille", singular
// "dizaine de mille", "dixièmes".
std::string nomDuRang(int rang, bool pluriel);
// The same by a whole number's cell position, 1 (the units) to 9.
inline std::string nomDeColonne(int position, bool pluriel)
{
    return nomDuRang(position - 1, pluriel);
}
// The plural name after "nombre": "de centaines", "d'unités de mille",
// "de dixièmes".
std::string deRang(int rang);
inline std::string deColonne(int position)
{
    return deRang(position - 1);
}

} // namespace compteur
