// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the practice questions; their texts are in consignes.cpp.
#include "compteur/exercices.h"

#include <algorithm>
#include <cassert>
#include <random>
#include <set>
#include <utility>

namespace compteur {

namespace {

// The cell of the units in the decimal counter.
constexpr int kCelluleDesUnites = Tableau(true).positionUnites();

using Hasard = std::mt19937_64;

int auHasard(Hasard& hasard, int de, int a)
{
    return std::uniform_int_distribution<int>(de, a)(hasard);
}

bool uneFoisSur(Hasard& hasard, int fois)
{
    return auHasard(hasard, 1, fois) == 1;
}

std::int64_t puissanceDeDix(int exposant)
{
    std::int64_t p = 1;
    while (exposant-- > 0)
        p *= 10;
    return p;
}

int nombreDeChiffres(std::int64_t n)
{
    return static_cast<int>(std::to_string(n).size());
}

// The digit at `position` (1 the units) of a number written in `chiffres`.
char& chiffreA(std::string& chiffres, int position)
{
    return chiffres[chiffres.size() - static_cast<std::size_t>(position)];
}

// A length between half the range's and the range's: numbers large enough
// for the range, short ones now and then.
int longueur(Hasard& hasard, std::int64_t maximum)
{
    const int plusLong = nombreDeChiffres(maximum);
    return auHasard(hasard, (plusLong + 1) / 2, plusLong);
}

// A length that uses the range: the range's own, or from five digits on one
// fewer now and then (10 000 to 999 999).
int longueurPleine(Hasard& hasard, std::int64_t maximum)
{
    const int plusLong = nombreDeChiffres(maximum);
    return auHasard(hasard, plusLong > 4 ? plusLong - 1 : plusLong, plusLong);
}

// A number of `chiffres` digits; with `zeros`, one or more of the digits
// after the first are 0, else none is.
std::string tirerNombre(Hasard& hasard, int chiffres, bool zeros)
{
    std::string n;
    for (int i = 0; i < chiffres; ++i)
        n += static_cast<char>('0' + auHasard(hasard, 1, 9));
    if (zeros && chiffres >= 2) {
        const int combien = auHasard(hasard, 1, std::max(1, (chiffres - 1) / 2));
        for (int i = 0; i < combien; ++i)
            n[static_cast<std::size_t>(auHasard(hasard, 1, chiffres - 1))] = '0';
    }
    return n;
}

bool aUnZeroInterieur(const std::string& n)
{
    return n.find('0', 1) != std::string::npos;
}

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

// A decimal number's digits as the class writes them: a whole part, then
// one to three digits after the comma, the last never 0.
struct Decimal {
    std::string entier;
    std::string decimales;

    std::int64_t milliemes() const
    {
        std::string enMilliemes = decimales;
        enMilliemes.resize(kDecimales, '0');
        return std::stoll(entier) * 1000 + std::stoll(enMilliemes);
    }
    // The digit of the cell at `position` after the comma, 1 the millièmes.
    char& chiffreApres(int position) { return decimales[static_cast<std::size_t>(kCelluleDesUnites - 1 - position)]; }
};

// A decimal number of whole part `entier`: with `zeros`, a digit after the
// first is 0 (4,05, 207,3).
Decimal tirerDecimal(Hasard& hasard, std::string entier, bool zeros)
{
    Decimal d{std::move(entier), tirerNombre(hasard, auHasard(hasard, zeros ? 2 : 1, kDecimales), false)};
    if (zeros) {
        // Neither the whole part's first digit nor the last after the comma.
        std::string tous = d.entier + d.decimales;
        tous[static_cast<std::size_t>(auHasard(hasard, 1, static_cast<int>(tous.size()) - 2))] = '0';
        d.entier = tous.substr(0, d.entier.size());
        d.decimales = tous.substr(d.entier.size());
    }
    return d;
}

// The whole part as long as a whole number of the range would be, now and
// then 0 (0,5).
Decimal tirerDecimal(Hasard& hasard, std::int64_t plafond)
{
    const bool zeros = uneFoisSur(hasard, 3);
    std::string entier = uneFoisSur(hasard, 8) ? "0" : tirerNombre(hasard, longueur(hasard, plafond / 1000), false);
    return tirerDecimal(hasard, std::move(entier), zeros);
}

Question ecrireDecimal(Hasard& hasard, std::int64_t plafond)
{
    const std::int64_t nombre = tirerDecimal(hasard, plafond).milliemes();
    return {Exercice::Ecrire, nombre, 0, 0, true, nombre, Tableau(true),
            uneFoisSur(hasard, 2) ? LectureDecimale::Virgule : LectureDecimale::Unites};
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

} // namespace

std::vector<Question> serie(Exercice exercice, std::int64_t maximum, std::uint64_t graine, bool decimaux)
{
    // 99, 999...: a range of whole columns, wide enough for two questions a digit.
    assert(maximum >= 99 && maximum <= 999'999'999 && std::to_string(maximum).find_first_not_of('9') == std::string::npos);
    // In the order of Exercice.
    using Tirage = Question (*)(Hasard&, std::int64_t);
    constexpr Tirage entiers[] = {ecrire, calculer, chiffre};
    constexpr Tirage decimales[] = {ecrireDecimal, calculerDecimal, chiffreDecimal};
    const Tirage tirer = (decimaux ? decimales : entiers)[static_cast<std::size_t>(exercice)];
    const std::int64_t plafond = decimaux ? plafondDecimal(maximum) : maximum;
    Hasard hasard(graine);
    std::vector<Question> questions;
    std::set<std::int64_t> deja;
    while (static_cast<int>(questions.size()) < kQuestionsParSerie) {
        const Question q = tirer(hasard, plafond);
        if (deja.insert(q.nombre).second)
            questions.push_back(q);
    }
    return questions;
}

std::int64_t plafondDecimal(std::int64_t maximum)
{
    return std::max<std::int64_t>(maximum, 9'999);
}

std::vector<int> colonnesDeLaReponse(const Question& question)
{
    assert(question.exercice == Exercice::Chiffre);
    if (question.chiffreDes)
        return {question.colonne};
    std::vector<int> colonnes;
    for (int p = question.colonne; p <= nombreDeChiffres(question.nombre); ++p)
        colonnes.push_back(p);
    return colonnes;
}

std::vector<int> colonnesFausses(std::int64_t donne, std::int64_t attendu)
{
    const std::string given = std::to_string(donne);
    const std::string expected = std::to_string(attendu);
    std::vector<int> fausses;
    for (std::size_t p = 1; p <= std::max(given.size(), expected.size()); ++p) {
        const char a = p <= given.size() ? given[given.size() - p] : ' ';
        const char e = p <= expected.size() ? expected[expected.size() - p] : ' ';
        if (a != e)
            fausses.push_back(static_cast<int>(p));
    }
    return fausses;
}

} // namespace compteur
