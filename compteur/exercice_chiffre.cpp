// SPDX-License-Identifier: GPL-3.0-or-later
// "Chiffre des, nombre de": a column's digit or its number of units.
#include "compteur/tirage.h"

#include <algorithm>
#include <cassert>
#include <vector>

namespace compteur::tirage {

namespace {

// The digit of `colonne` in `nombre`, or its number of units there: the
// digits from the leftmost down to the column.
Question surLaColonne(std::int64_t nombre, int colonne, bool chiffreDes, Tableau tableau)
{
    const std::int64_t unites = nombre / puissanceDeDix(colonne - 1);
    return {Exercice::Chiffre, nombre, 0, colonne, chiffreDes, chiffreDes ? unites % 10 : unites, tableau};
}

// The column of a "chiffre des" question, `de` to `a`, in a number written
// in `chiffres`: one whose digit is 0 only now and then, so that answering 0
// to every question does not score.
int colonneDuChiffre(Hasard& hasard, const std::string& chiffres, int de, int a)
{
    std::vector<int> zeros, autres;
    for (int p = de; p <= a; ++p)
        (chiffres[chiffres.size() - static_cast<std::size_t>(p)] == '0' ? zeros : autres).push_back(p);
    const std::vector<int>& parmi = !zeros.empty() && uneFoisSur(hasard, 4) ? zeros : autres;
    return parmi[static_cast<std::size_t>(auHasard(hasard, 0, static_cast<int>(parmi.size()) - 1))];
}

} // namespace

// A column within a number that uses the range, its digit or its number of
// units. A number of units that teaches something: never the units' (the
// whole number again), never the leading column's (its digit again). Two
// digits other than 0: tirerNombre's zeros leave them from three digits on.
Question chiffre(Hasard& hasard, std::int64_t maximum)
{
    const int chiffres = longueurPleine(hasard, maximum);
    const std::string n = tirerNombre(hasard, chiffres, chiffres > 2 && uneFoisSur(hasard, 3));
    const bool chiffreDes = chiffres < 3 || uneFoisSur(hasard, 2);
    const int colonne = chiffreDes ? colonneDuChiffre(hasard, n, 1, chiffres) : auHasard(hasard, 2, chiffres - 1);
    return surLaColonne(std::stoll(n), colonne, chiffreDes, Tableau(false));
}

// The digit or the number of units, tenths, hundredths or thousandths
// written in the number: in 45,23 the 452 dixièmes, the 45 unités. Never a
// number of units that is the leading digit again. The whole part uses the
// range as a whole number does, so that the first digit and the last after
// the comma are two other than 0.
Question chiffreDecimal(Hasard& hasard, std::int64_t plafond)
{
    const bool zeros = uneFoisSur(hasard, 3);
    const Decimal d = tirerDecimal(hasard, tirerNombre(hasard, longueurPleine(hasard, plafond / 1000), false), zeros);
    const std::int64_t nombre = d.milliemes();
    const int plusBasse = kCelluleDesUnites - static_cast<int>(d.decimales.size());
    const int plusHauteNombreDe = std::min(kCelluleDesUnites, nombreDeChiffres(nombre) - 1);
    const bool chiffreDes = plusHauteNombreDe < plusBasse || uneFoisSur(hasard, 2);
    const int colonne = chiffreDes ? colonneDuChiffre(hasard, std::to_string(nombre), plusBasse, kCelluleDesUnites)
                                   : auHasard(hasard, plusBasse, plusHauteNombreDe);
    return surLaColonne(nombre, colonne, chiffreDes, Tableau(true));
}

} // namespace compteur::tirage

namespace compteur {

std::vector<int> colonnesDeLaReponse(const Question& question)
{
    assert(question.exercice == Exercice::Chiffre);
    if (question.chiffreDes)
        return {question.colonne};
    std::vector<int> colonnes;
    for (int p = question.colonne; p <= tirage::nombreDeChiffres(question.nombre); ++p)
        colonnes.push_back(p);
    return colonnes;
}

} // namespace compteur
