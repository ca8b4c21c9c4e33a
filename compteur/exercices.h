// SPDX-License-Identifier: GPL-3.0-or-later
// Series of ten questions for a pupil practising alone: write a number given
// in words, add or take away a power of ten, find a column's digit or its
// number of units, write a number given in digits in words. Drawn from a seed, so that a series can be made again.
// Whole numbers, or decimal numbers down to the thousandths.
#pragma once

#include "compteur/lettres.h"
#include "compteur/nombre_decimal.h"
#include "compteur/tableau.h"

#include <cstdint>
#include <string>
#include <vector>

namespace compteur {

enum class Exercice { Ecrire, Calculer, Chiffre, Lettres, Dictee };

inline constexpr int kQuestionsParSerie = 10;

struct Question {
    Exercice exercice;
    // Écrire, Lettres and Dictee: the number to write; Calculer: the start; Chiffre:
    // the number asked about.
    std::int64_t nombre;
    // Calculer: the power of ten added, negative when taken away.
    std::int64_t pas;
    // Chiffre: the column asked about, 1 (the units) to 9, and whether its
    // digit ("chiffre des") or its number of units ("nombre de") is asked.
    int colonne;
    bool chiffreDes;
    std::int64_t reponse;
    // The table the question is on. Its numbers count in units of its lowest
    // cell, as Counter::valeur() does: for decimal numbers nombre, pas and,
    // but for Chiffre, reponse are in thousandths, and colonne is a cell of
    // the decimal table (1 the millièmes, 4 the units).
    Tableau tableau{};
    // How its decimal numbers are said: "quarante-cinq virgule vingt-trois"
    // or "quarante-cinq unités et vingt-trois centièmes". Lettres: the
    // class's reading, which the words must follow.
    LectureDecimale lecture = LectureDecimale::Unites;
};

// Ten questions, none on the same number twice, within 0 to `maximum` (99,
// 999... up to 999 999 999), answers included. About a third of the numbers
// have a zero after their first digit; most steps cross a carry or a borrow;
// numbers to write often have the tens that regions say differently;
// numbers to write in words often have the classic traps (21, 71, 80, 91,
// 200, 201, 1 000, 80 000, 2 080 000).
// With `decimaux`, the numbers have one to three digits after the comma and
// stay within plafondDecimal(maximum); most steps carry or borrow across the
// comma (3,99 + 0,01; 5 − 0,001).
// A "chiffre des, nombre de" number uses its range, so that the question is
// about a number as long as the range's: 10 to 99, 100 to 999, 10 000 to
// 999 999, 10 000 000 to 999 999 999 (from five digits on, one digit fewer
// than the range's now and then); a decimal one's whole part likewise, 1 to 9
// for 9,999, 100 to 999 for 999,999, 10 000 to 999 999 for 999 999,999. It
// always has two digits other than 0, and the digit asked is 0 only now and
// then: no one answer given to every question scores.
std::vector<Question> serie(Exercice exercice, std::int64_t maximum, std::uint64_t graine, bool decimaux = false);

// The largest decimal number of a range, in thousandths: the range's cells,
// the lowest three after the comma, and at least the units: 9,999 for 999,
// 999,999 for 999 999, 999 999,999 for 999 999 999.
std::int64_t plafondDecimal(std::int64_t maximum);
// The range's largest number as the class writes it: "999 999", or for
// decimal numbers "999,999".
std::string plusGrandNombre(std::int64_t maximum, bool decimaux);
// The range as the practice menu names it: "Jusqu'à 999 999", or for
// decimal numbers "Jusqu'à 999,999".
std::string jusqua(std::int64_t maximum, bool decimaux);

// A value in thousandths as the class writes it, without the zeros that
// would end its decimal part: 45 200 is 45,2, 4 000 is 4.
NombreDecimal sansZerosInutiles(std::int64_t milliemes);

// A decimal number's words (decimalEnLettres), or a stand-in that lets a
// test read the number back.
using MotsDecimaux = std::string (*)(const NombreDecimal& n, LectureDecimale lecture, Orthographe orthographe,
                                     Region region);

// A Lettres question's number, shown and in words.
struct AEcrire;
AEcrire aEcrire(const Question& question, Region region);

// The question as the pupil reads it: "Écris en chiffres : deux-cent-un",
// "Écris en lettres : 2 080 000",
// "Calcule : 40 005 − 10", "Dans 768 249, quel est le nombre de centaines ?",
// "Écoute, puis écris le nombre en chiffres." (the number dictated is never shown),
// "Calcule : 3,99 + 0,01", "Dans 45,23, quel est le chiffre des dixièmes ?".
std::string consigne(const Question& question, Orthographe orthographe, Region region,
                     MotsDecimaux mots = decimalEnLettres);
// The same for the voice, every number in words and the signs said (a
// dictation: its number alone, in words); but
// the number a "chiffre des, nombre de" question is about is said digit by
// digit, since its words would give the answer ("soixante-six-mille..." holds
// the 66 unités de mille): "Dans sept, six, huit, deux, quatre, neuf, quel est
// le nombre de centaines ?".
std::string consigneParlee(const Question& question, Orthographe orthographe, Region region,
                           MotsDecimaux mots = decimalEnLettres);
// The question for a screen reader: as the pupil reads it, but for the
// "chiffre des, nombre de" number and the number to write in words, said
// digit by digit as the voice does.
// A dictated number is the voice's to say: not in it.
std::string consigneAnnoncee(const Question& question, Orthographe orthographe, Region region);

// A dictated number in words, as the voice says it and a screen reader is told.
std::string nombreDicte(const Question& question, Orthographe orthographe, Region region);
// The question as the results keep it: the consigne, or for a dictation
// "dictée : 4 052".
std::string questionGardee(const Question& question, Orthographe orthographe, Region region);

// A number as written, said digit by digit: "sept, zéro, six" for 706,
// "quatre, cinq, virgule, deux" for "45,2"; the groups' spaces are left out.
std::string chiffreParChiffre(const std::string& ecrit);

// "Bravo !", a right answer's verdict.
std::string bravo();
// "Bravo !" or "Non : la réponse est 768 249 351."
std::string verdict(bool juste, std::int64_t attendu);
// The same with the question's answer as the class writes it: "Non : la
// réponse est 45,2." for 45,20. Not for Lettres, whose verdict is
// verdictEnLettres's.
std::string verdict(bool juste, const Question& question);
// For the voice, what the pupil must write: the answer, then its digits one
// by one, "Non : la réponse est 1 706 : un, sept, zéro, six."
std::string verdictParle(bool juste, const Question& question);

// "8 bonnes réponses", "1 bonne réponse", "0 bonne réponse".
std::string bonnesReponses(int bonnes);
// "8 bonnes réponses sur 10.", "1 bonne réponse sur 10."
std::string score(int bonnes, int total);

// An answer to `question` as the class writes it: "768 249", "45,2", "474".
std::string reponseEcrite(const Question& question, std::int64_t reponse);

// The cells that hold a "chiffre des" or "nombre de" answer in the number
// asked about: the column's one cell, or every cell from the leftmost digit
// down to the column (the 474 of "nombre de centaines" in 47 489, the 452
// of "nombre de dixièmes" in 45,23).
std::vector<int> colonnesDeLaReponse(const Question& question);

// The columns, 1 (the lowest cell) upwards, whose digit in `donne` differs
// from the one in `attendu`; a column only one of them reaches differs too.
// Values in thousandths give the decimal counter's cells.
std::vector<int> colonnesFausses(std::int64_t donne, std::int64_t attendu);

} // namespace compteur
