// SPDX-License-Identifier: GPL-3.0-or-later
// "Écrire en chiffres" and "Dictée de nombres": the numbers to write.
#include "compteur/tirage.h"

namespace compteur::tirage {

// A number to write: one of its classes often has 7, 8 or 9 tens, which
// France, Belgium and Switzerland say differently.
Question ecrire(Hasard& hasard, std::int64_t maximum)
{
    std::string n = tirerNombre(hasard, longueur(hasard, maximum), uneFoisSur(hasard, 3));
    const int classes = (static_cast<int>(n.size()) + 1) / 3;
    if (classes > 0 && !uneFoisSur(hasard, 3)) {
        char& dizaines = chiffreA(n, 2 + 3 * auHasard(hasard, 0, classes - 1));
        if (dizaines != '0')
            dizaines = static_cast<char>('0' + auHasard(hasard, 7, 9));
    }
    const std::int64_t nombre = std::stoll(n);
    return {Exercice::Ecrire, nombre, 0, 0, true, nombre};
}

// Decimal ones in either reading, to be written with the comma.
Question ecrireDecimal(Hasard& hasard, std::int64_t plafond)
{
    const std::int64_t nombre = tirerDecimal(hasard, plafond).milliemes();
    return {Exercice::Ecrire, nombre, 0, 0, true, nombre, Tableau(true),
            uneFoisSur(hasard, 2) ? LectureDecimale::Virgule : LectureDecimale::Unites};
}

// Dictated numbers are drawn as numbers to write, in the class's reading.
Question dictee(Hasard& hasard, std::int64_t maximum)
{
    Question q = ecrire(hasard, maximum);
    q.exercice = Exercice::Dictee;
    return q;
}

Question dicteeDecimal(Hasard& hasard, std::int64_t plafond)
{
    Question q = ecrireDecimal(hasard, plafond);
    q.exercice = Exercice::Dictee;
    return q;
}

} // namespace compteur::tirage
