// SPDX-License-Identifier: GPL-3.0-or-later
// The practice questions' texts: the question as shown, said and told a
// screen reader, the verdict, the score and the ranges' names.
#include "compteur/exercices.h"

#include "compteur/colonnes.h"
#include "compteur/ecriture_en_lettres.h"
#include "compteur/groupes.h"

#include <cassert>
#include <cctype>

namespace compteur {

namespace {

constexpr char kMoins[] = "\u2212";

// The question's numbers in digits, decimal ones in thousandths.
std::string enChiffres(std::int64_t n, bool decimal)
{
    return decimal ? ecritureDecimale(sansZerosInutiles(n)) : groupeParTrois(n);
}

// The same in words, decimal ones in the question's reading.
std::string enLettres(std::int64_t n, const Question& q, Orthographe orthographe, Region region, MotsDecimaux mots)
{
    if (!q.tableau.decimaux())
        return nombreEnLettres(n, orthographe, region);
    return mots(sansZerosInutiles(n), q.lecture, orthographe, region);
}

// A "chiffre des, nombre de" answer is a whole number of the column's units.
bool reponseDecimale(const Question& q)
{
    return q.tableau.decimaux() && q.exercice != Exercice::Chiffre;
}

// The question with each of its numbers written by `nombre`, the number to
// write in digits by `lettres`, and its sign.
template <typename Lettres, typename Ecriture>
std::string enonce(const Question& q, Lettres lettres, Ecriture nombre, const std::string& plus,
                   const std::string& moins)
{
    switch (q.exercice) {
    case Exercice::Ecrire:
        return std::string("Écris en chiffres") + kInsecable + ": " + lettres(q.nombre);
    case Exercice::Dictee:
        return "Écoute, puis écris le nombre en chiffres.";
    case Exercice::Calculer:
        return std::string("Calcule") + kInsecable + ": " + nombre(q.nombre) + (q.pas > 0 ? plus : moins) + nombre(q.pas > 0 ? q.pas : -q.pas);
    case Exercice::Chiffre:
    // Written by consigneEnLettres, which its callers give it to.
    case Exercice::Lettres:
        break;
    }
    assert(q.exercice == Exercice::Chiffre);
    const int rang = q.tableau.puissance(q.colonne);
    return "Dans " + nombre(q.nombre) + ", quel est le "
           + (q.chiffreDes ? "chiffre des " + nomDuRang(rang, true) : "nombre " + deRang(rang))
           + kInsecable + "?";
}

std::string non(const std::string& reponse)
{
    return std::string("Non") + kInsecable + ": la réponse est " + reponse + ".";
}

} // namespace

std::string bravo()
{
    return std::string("Bravo") + kInsecable + "!";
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

std::string consigne(const Question& q, Orthographe orthographe, Region region, MotsDecimaux mots)
{
    if (q.exercice == Exercice::Lettres)
        return consigneEnLettres(aEcrire(q, region));
    return enonce(
        q, [&](std::int64_t n) { return enLettres(n, q, orthographe, region, mots); },
        [&q](std::int64_t n) { return enChiffres(n, q.tableau.decimaux()); }, " + ", std::string(" ") + kMoins + " ");
}

std::string consigneParlee(const Question& q, Orthographe orthographe, Region region, MotsDecimaux mots)
{
    if (q.exercice == Exercice::Lettres)
        return consigneEnLettresParlee(aEcrire(q, region));
    if (q.exercice == Exercice::Dictee)
        return nombreDicte(q, orthographe, region);
    const auto lettres = [&](std::int64_t n) { return enLettres(n, q, orthographe, region, mots); };
    const auto nombre = [&](std::int64_t n) {
        return q.exercice == Exercice::Chiffre ? chiffreParChiffre(enChiffres(n, q.tableau.decimaux())) : lettres(n);
    };
    return enonce(q, lettres, nombre, " plus ", " moins ");
}

std::string consigneAnnoncee(const Question& q, Orthographe orthographe, Region region)
{
    // The number digit by digit, where its words would give the answer.
    const bool chiffres = q.exercice == Exercice::Chiffre || q.exercice == Exercice::Lettres;
    return chiffres ? consigneParlee(q, orthographe, region) : consigne(q, orthographe, region);
}

std::string nombreDicte(const Question& q, Orthographe orthographe, Region region)
{
    return enLettres(q.nombre, q, orthographe, region, decimalEnLettres);
}

std::string questionGardee(const Question& q, Orthographe orthographe, Region region)
{
    if (q.exercice != Exercice::Dictee)
        return consigne(q, orthographe, region);
    return std::string("dictée") + kInsecable + ": " + reponseEcrite(q, q.nombre);
}

std::string chiffreParChiffre(const std::string& ecrit)
{
    std::string mots;
    for (const char c : ecrit) {
        const bool chiffre = std::isdigit(static_cast<unsigned char>(c));
        if (!chiffre && c != ',')
            continue;
        if (!mots.empty())
            mots += ", ";
        // Digits are said alike in every region and spelling.
        mots += chiffre ? nombreEnLettres(c - '0', Orthographe::Traditionnelle, Region::France) : "virgule";
    }
    return mots;
}

std::string verdict(bool juste, std::int64_t attendu)
{
    return juste ? bravo() : non(groupeParTrois(attendu));
}

std::string verdict(bool juste, const Question& q)
{
    return juste ? bravo() : non(reponseEcrite(q, q.reponse));
}

std::string verdictParle(bool juste, const Question& q)
{
    if (juste)
        return bravo();
    const std::string ecrite = reponseEcrite(q, q.reponse);
    return non(ecrite + kInsecable + ": " + chiffreParChiffre(ecrite));
}

std::string reponseEcrite(const Question& q, std::int64_t reponse)
{
    return enChiffres(reponse, reponseDecimale(q));
}

std::string bonnesReponses(int bonnes)
{
    return std::to_string(bonnes) + (bonnes > 1 ? " bonnes réponses" : " bonne réponse");
}

std::string score(int bonnes, int total)
{
    // "sur 10." on one line: a number alone on the last line reads as another score.
    return bonnesReponses(bonnes) + " sur" + kInsecable + std::to_string(total) + ".";
}

} // namespace compteur
