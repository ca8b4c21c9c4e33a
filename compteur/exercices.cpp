// SPDX-License-Identifier: GPL-3.0-or-later
#include "compteur/exercices.h"

#include "compteur/colonnes.h"
#include "compteur/groupes.h"

#include <algorithm>
#include <cassert>
#include <random>
#include <set>

namespace compteur {

namespace {

using Hasard = std::mt19937_64;

constexpr char kMoins[] = "\u2212";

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

// A column within the number, its digit or its number of units. A number
// of units that teaches something: never the units' (the whole number
// again), never the leading column's (its digit again).
Question chiffre(Hasard& hasard, std::int64_t maximum)
{
    const std::string n = tirerNombre(hasard, longueur(hasard, maximum), uneFoisSur(hasard, 3));
    const std::int64_t nombre = std::stoll(n);
    const int chiffres = static_cast<int>(n.size());
    const bool chiffreDes = chiffres < 3 || uneFoisSur(hasard, 2);
    const int colonne = chiffreDes ? auHasard(hasard, 1, chiffres) : auHasard(hasard, 2, chiffres - 1);
    const std::int64_t unites = nombre / puissanceDeDix(colonne - 1);
    return {Exercice::Chiffre, nombre, 0, colonne, chiffreDes, chiffreDes ? unites % 10 : unites};
}

std::string enChiffres(std::int64_t n)
{
    return groupeParTrois(n);
}

} // namespace

std::vector<Question> serie(Exercice exercice, std::int64_t maximum, std::uint64_t graine)
{
    // 99, 999...: a range of whole columns, wide enough for two questions a digit.
    assert(maximum >= 99 && maximum <= 999'999'999 && std::to_string(maximum).find_first_not_of('9') == std::string::npos);
    Hasard hasard(graine);
    std::vector<Question> questions;
    std::set<std::int64_t> deja;
    while (static_cast<int>(questions.size()) < kQuestionsParSerie) {
        const Question q = exercice == Exercice::Ecrire     ? ecrire(hasard, maximum)
                           : exercice == Exercice::Calculer ? calculer(hasard, maximum)
                                                            : chiffre(hasard, maximum);
        if (deja.insert(q.nombre).second)
            questions.push_back(q);
    }
    return questions;
}

namespace {

// The question with each of its numbers written by `nombre`, and its sign.
template <typename Ecriture>
std::string enonce(const Question& q, const std::string& lettres, Ecriture nombre, const std::string& plus,
                   const std::string& moins)
{
    switch (q.exercice) {
    case Exercice::Ecrire:
        return std::string("Écris en chiffres") + kInsecable + ": " + lettres;
    case Exercice::Calculer:
        return std::string("Calcule") + kInsecable + ": " + nombre(q.nombre) + (q.pas > 0 ? plus : moins) + nombre(q.pas > 0 ? q.pas : -q.pas);
    case Exercice::Chiffre:
        break;
    }
    return "Dans " + nombre(q.nombre) + ", quel est le "
           + (q.chiffreDes ? "chiffre des " + nomDeColonne(q.colonne, true) : "nombre " + deColonne(q.colonne))
           + kInsecable + "?";
}

} // namespace

std::string consigne(const Question& q, Orthographe orthographe, Region region)
{
    return enonce(q, nombreEnLettres(q.nombre, orthographe, region), enChiffres, " + ",
                  std::string(" ") + kMoins + " ");
}

std::string consigneParlee(const Question& q, Orthographe orthographe, Region region)
{
    const auto lettres = [&](std::int64_t n) { return nombreEnLettres(n, orthographe, region); };
    return enonce(q, lettres(q.nombre), lettres, " plus ", " moins ");
}

std::string verdict(bool juste, std::int64_t attendu)
{
    return juste ? std::string("Bravo") + kInsecable + "!" : std::string("Non") + kInsecable + ": la réponse est " + enChiffres(attendu) + ".";
}

std::string verdictParle(bool juste, std::int64_t attendu, Orthographe orthographe, Region region)
{
    return juste ? std::string("Bravo") + kInsecable + "!"
                 : std::string("Non") + kInsecable + ": la réponse est " + nombreEnLettres(attendu, orthographe, region) + ".";
}

std::string score(int bonnes, int total)
{
    return std::to_string(bonnes) + (bonnes > 1 ? " bonnes réponses sur " : " bonne réponse sur ")
           + std::to_string(total) + ".";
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
