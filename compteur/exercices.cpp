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

// The digit of `colonne` in `nombre`, or its number of units there: the
// digits from the leftmost down to the column.
Question surLaColonne(std::int64_t nombre, int colonne, bool chiffreDes, bool decimal)
{
    const std::int64_t unites = nombre / puissanceDeDix(colonne - 1);
    return {Exercice::Chiffre, nombre, 0, colonne, chiffreDes, chiffreDes ? unites % 10 : unites, decimal, false};
}

// A column within the number, its digit or its number of units. A number
// of units that teaches something: never the units' (the whole number
// again), never the leading column's (its digit again).
Question chiffre(Hasard& hasard, std::int64_t maximum)
{
    const std::string n = tirerNombre(hasard, longueur(hasard, maximum), uneFoisSur(hasard, 3));
    const int chiffres = static_cast<int>(n.size());
    const bool chiffreDes = chiffres < 3 || uneFoisSur(hasard, 2);
    const int colonne = chiffreDes ? auHasard(hasard, 1, chiffres) : auHasard(hasard, 2, chiffres - 1);
    return surLaColonne(std::stoll(n), colonne, chiffreDes, false);
}

// The cell of the units in the decimal counter; the cell of column `rang`
// is kUnites + rang.
constexpr int kUnites = kDecimales + 1;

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
    char& chiffreApres(int position) { return decimales[static_cast<std::size_t>(kUnites - 1 - position)]; }
};

// The whole part as long as a whole number of the range would be, now and
// then 0 (0,5); with `zeros`, a digit after the first is 0 (4,05, 207,3).
Decimal tirerDecimal(Hasard& hasard, std::int64_t plafond, bool zeros)
{
    Decimal d;
    d.entier = uneFoisSur(hasard, 8) ? "0" : tirerNombre(hasard, longueur(hasard, plafond / 1000), false);
    d.decimales = tirerNombre(hasard, auHasard(hasard, zeros ? 2 : 1, kDecimales), false);
    if (zeros) {
        // Neither the whole part's first digit nor the last after the comma.
        std::string tous = d.entier + d.decimales;
        tous[static_cast<std::size_t>(auHasard(hasard, 1, static_cast<int>(tous.size()) - 2))] = '0';
        d.entier = tous.substr(0, d.entier.size());
        d.decimales = tous.substr(d.entier.size());
    }
    return d;
}

Question ecrireDecimal(Hasard& hasard, std::int64_t plafond)
{
    const std::int64_t nombre = tirerDecimal(hasard, plafond, uneFoisSur(hasard, 3)).milliemes();
    return {Exercice::Ecrire, nombre, 0, 0, true, nombre, true, uneFoisSur(hasard, 2)};
}

// A start and a step of 0,001 to 10, the result in the range. Most steps
// are after the comma and carry or borrow across it: the start has 9s from
// the step's column to the tenths going up (3,99 + 0,01), 0s going down
// (4,05 − 0,1; 5 − 0,001).
Question calculerDecimal(Hasard& hasard, std::int64_t plafond)
{
    for (;;) {
        Decimal d = tirerDecimal(hasard, plafond, uneFoisSur(hasard, 3));
        int colonne = auHasard(hasard, 1, kUnites + 1);
        const bool ajouter = uneFoisSur(hasard, 2);
        if (!uneFoisSur(hasard, 4)) {
            colonne = auHasard(hasard, 1, kDecimales);
            d.decimales.resize(std::max(d.decimales.size(), static_cast<std::size_t>(kUnites - colonne)), '0');
            for (int p = colonne; p < kUnites; ++p)
                d.chiffreApres(p) = ajouter ? '9' : '0';
            d.decimales.erase(d.decimales.find_last_not_of('0') + 1);
        }
        const std::int64_t depart = d.milliemes();
        const std::int64_t pas = (ajouter ? 1 : -1) * puissanceDeDix(colonne - 1);
        const std::int64_t resultat = depart + pas;
        if (depart > 0 && resultat >= 0 && resultat <= plafond)
            return {Exercice::Calculer, depart, pas, 0, true, resultat, true, false};
    }
}

// The digit or the number of units, tenths, hundredths or thousandths
// written in the number: in 45,23 the 452 dixièmes, the 45 unités. Never a
// number of units that is the leading digit again.
Question chiffreDecimal(Hasard& hasard, std::int64_t plafond)
{
    const Decimal d = tirerDecimal(hasard, plafond, uneFoisSur(hasard, 3));
    const std::int64_t nombre = d.milliemes();
    const int plusBasse = kUnites - static_cast<int>(d.decimales.size());
    const int plusHauteNombreDe = std::min(kUnites, nombreDeChiffres(nombre) - 1);
    const bool chiffreDes = plusHauteNombreDe < plusBasse || uneFoisSur(hasard, 2);
    const int colonne = auHasard(hasard, plusBasse, chiffreDes ? kUnites : plusHauteNombreDe);
    return surLaColonne(nombre, colonne, chiffreDes, true);
}

// The question's numbers in digits, decimal ones in thousandths.
std::string enChiffres(std::int64_t n, bool decimal)
{
    return decimal ? ecritureDecimale(sansZerosInutiles(n)) : groupeParTrois(n);
}

// The same in words, decimal ones in the question's reading.
std::string enLettres(std::int64_t n, const Question& q, Orthographe orthographe, Region region, MotsDecimaux mots)
{
    if (!q.decimal)
        return nombreEnLettres(n, orthographe, region);
    return mots(sansZerosInutiles(n), q.virgule, orthographe, region);
}

// A "chiffre des, nombre de" answer is a whole number of the column's units.
bool reponseDecimale(const Question& q)
{
    return q.decimal && q.exercice != Exercice::Chiffre;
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

std::string plusGrandNombre(std::int64_t maximum, bool decimaux)
{
    return decimaux ? ecritureDecimale({plafondDecimal(maximum), kDecimales}) : groupeParTrois(maximum);
}

std::string jusqua(std::int64_t maximum, bool decimaux)
{
    return "Jusqu'à " + plusGrandNombre(maximum, decimaux);
}

NombreDecimal sansZerosInutiles(std::int64_t milliemes)
{
    int chiffres = kDecimales;
    for (std::int64_t reste = milliemes; chiffres > 0 && reste % 10 == 0; reste /= 10)
        --chiffres;
    return {milliemes, chiffres};
}

namespace {

// The question with each of its numbers written by `nombre`, the number to
// write in digits by `lettres`, and its sign.
template <typename Lettres, typename Ecriture>
std::string enonce(const Question& q, Lettres lettres, Ecriture nombre, const std::string& plus,
                   const std::string& moins)
{
    switch (q.exercice) {
    case Exercice::Ecrire:
        return std::string("Écris en chiffres") + kInsecable + ": " + lettres(q.nombre);
    case Exercice::Calculer:
        return std::string("Calcule") + kInsecable + ": " + nombre(q.nombre) + (q.pas > 0 ? plus : moins) + nombre(q.pas > 0 ? q.pas : -q.pas);
    case Exercice::Chiffre:
        break;
    }
    const int rang = q.colonne - (q.decimal ? kUnites : 1);
    return "Dans " + nombre(q.nombre) + ", quel est le "
           + (q.chiffreDes ? "chiffre des " + nomDuRang(rang, true) : "nombre " + deRang(rang))
           + kInsecable + "?";
}

std::string bravo()
{
    return std::string("Bravo") + kInsecable + "!";
}

std::string non(const std::string& reponse)
{
    return std::string("Non") + kInsecable + ": la réponse est " + reponse + ".";
}

} // namespace

std::string motsDecimaux(const NombreDecimal& n, bool virgule, Orthographe orthographe, Region region)
{
    return decimalEnLettres(n, virgule ? LectureDecimale::Virgule : LectureDecimale::Unites, orthographe, region);
}

std::string consigne(const Question& q, Orthographe orthographe, Region region, MotsDecimaux mots)
{
    return enonce(
        q, [&](std::int64_t n) { return enLettres(n, q, orthographe, region, mots); },
        [&q](std::int64_t n) { return enChiffres(n, q.decimal); }, " + ", std::string(" ") + kMoins + " ");
}

std::string consigneParlee(const Question& q, Orthographe orthographe, Region region, MotsDecimaux mots)
{
    const auto lettres = [&](std::int64_t n) { return enLettres(n, q, orthographe, region, mots); };
    return enonce(q, lettres, lettres, " plus ", " moins ");
}

std::string verdict(bool juste, std::int64_t attendu)
{
    return juste ? bravo() : non(groupeParTrois(attendu));
}

std::string verdictParle(bool juste, std::int64_t attendu, Orthographe orthographe, Region region)
{
    return juste ? bravo() : non(nombreEnLettres(attendu, orthographe, region));
}

std::string verdict(bool juste, const Question& q)
{
    return juste ? bravo() : non(reponseEcrite(q, q.reponse));
}

std::string reponseEcrite(const Question& q, std::int64_t reponse)
{
    return enChiffres(reponse, reponseDecimale(q));
}

std::string verdictParle(bool juste, const Question& q, Orthographe orthographe, Region region, MotsDecimaux mots)
{
    if (juste || !reponseDecimale(q))
        return verdictParle(juste, q.reponse, orthographe, region);
    return non(enLettres(q.reponse, q, orthographe, region, mots));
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
