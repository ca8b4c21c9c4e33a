// SPDX-License-Identifier: GPL-3.0-or-later
// The nine columns' names, as the cells' descriptions, the decomposition and
// the practice questions say them.
#pragma once

#include <string>

namespace compteur {

// The unit of the column at `position` (1 the units to 9): "dizaines de
// mille", singular "dizaine de mille".
std::string nomDeColonne(int position, bool pluriel);

// The plural name after "nombre": "de centaines", "d'unités de mille".
std::string deColonne(int position);

} // namespace compteur
