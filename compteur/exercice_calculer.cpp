// SPDX-License-Identifier: GPL-3.0-or-later
// "Calculer": a power of ten added or taken away.
#include "compteur/tirage.h"

#include <algorithm>

namespace compteur::tirage {

// A start and a power of ten to add or take away, the result in the range.
// A start with zeros is mostly taken a borrow through them (40 005 − 10);
// one without mostly gets a carry through its nines (1 999 999 + 1 000).
Question calculer(Hasard& hasard, std::int64_t maximum)
{
    for (;;) {
        const int chiffres = std::max(2, longueur(hasard, maximum));
        const bool zeros = uneFoisSur(hasard, 3);
        std::string n = tirerNombre(hasard, chiffres, zeros);
        int colonne = auHasard(hasard, 1, chiffres);
        bool ajouter = uneFoisSur(hasard, 2);
        if (zeros && !uneFoisSur(hasard, 5)) {
            // The step's column is one of the zeros: the borrow crosses it.
            do
                colonne = auHasard(hasard, 1, chiffres - 1);
            while (chiffreA(n, colonne) != '0');
            ajouter = false;
        } else if (!zeros && !uneFoisSur(hasard, 6)) {
            chiffreA(n, colonne) = '9';
            if (colonne < chiffres && uneFoisSur(hasard, 2))
                chiffreA(n, colonne + 1) = '9';
            ajouter = true;
        }
        const std::int64_t depart = std::stoll(n);
        const std::int64_t pas = (ajouter ? 1 : -1) * puissanceDeDix(colonne - 1);
        const std::int64_t resultat = depart + pas;
        if (resultat >= 0 && resultat <= maximum && aUnZeroInterieur(n) == zeros)
            return {Exercice::Calculer, depart, pas, 0, true, resultat};
    }
}


// A start and a step of 0,001 to 10, the result in the range. Most steps
// are after the comma and carry or borrow across it: the start has 9s from
// the step's column to the tenths going up (3,99 + 0,01), 0s going down
// (4,05 − 0,1; 5 − 0,001).
Question calculerDecimal(Hasard& hasard, std::int64_t plafond)
{
    for (;;) {
        Decimal d = tirerDecimal(hasard, plafond);
        int colonne = auHasard(hasard, 1, kCelluleDesUnites + 1);
        const bool ajouter = uneFoisSur(hasard, 2);
        if (!uneFoisSur(hasard, 4)) {
            colonne = auHasard(hasard, 1, kDecimales);
            d.decimales.resize(std::max(d.decimales.size(), static_cast<std::size_t>(kCelluleDesUnites - colonne)), '0');
            for (int p = colonne; p < kCelluleDesUnites; ++p)
                d.chiffreApres(p) = ajouter ? '9' : '0';
            d.decimales.erase(d.decimales.find_last_not_of('0') + 1);
        }
        const std::int64_t depart = d.milliemes();
        const std::int64_t pas = (ajouter ? 1 : -1) * puissanceDeDix(colonne - 1);
        const std::int64_t resultat = depart + pas;
        if (depart > 0 && resultat >= 0 && resultat <= plafond)
            return {Exercice::Calculer, depart, pas, 0, true, resultat, Tableau(true)};
    }
}

} // namespace compteur::tirage
