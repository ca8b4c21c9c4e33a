// SPDX-License-Identifier: GPL-3.0-or-later
// Series of ten questions for a pupil practising alone: write a number given
// in words, add or take away a power of ten, find a column's digit or its
// number of units. Drawn from a seed, so that a series can be made again.
#pragma once

#include "compteur/lettres.h"

#include <cstdint>
#include <string>
#include <vector>

namespace compteur {

enum class Exercice { Ecrire, Calculer, Chiffre };

inline constexpr int kQuestionsParSerie = 10;

struct Question {
    Exercice exercice;
    // Écrire: the number to write; Calculer: the start; Chiffre: the number
    // asked about.
    std::int64_t nombre;
    // Calculer: the power of ten added, negative when taken away.
    std::int64_t pas;
    // Chiffre: the column asked about, 1 (the units) to 9, and whether its
    // digit ("chiffre des") or its number of units ("nombre de") is asked.
    int colonne;
    bool chiffreDes;
    std::int64_t reponse;
};

// Ten questions, none on the same number twice, within 0 to `maximum` (99,
// 999... up to 999 999 999), answers included. About a third of the numbers
// have a zero after their first digit; most steps cross a carry or a borrow;
// numbers to write often have the tens that regions say differently.
std::vector<Question> serie(Exercice exercice, std::int64_t maximum, std::uint64_t graine);

// The question as the pupil reads it: "Écris en chiffres : deux-cent-un",
// "Calcule : 40 005 − 10", "Dans 768 249, quel est le nombre de centaines ?".
std::string consigne(const Question& question, Orthographe orthographe, Region region);
// The same for the voice, every number in words and the signs said.
std::string consigneParlee(const Question& question, Orthographe orthographe, Region region);

// "Bravo !" or "Non : la réponse est 768 249 351."
std::string verdict(bool juste, std::int64_t attendu);
std::string verdictParle(bool juste, std::int64_t attendu, Orthographe orthographe, Region region);

// "8 bonnes réponses sur 10.", "1 bonne réponse sur 10."
std::string score(int bonnes, int total);

// The cells that hold a "chiffre des" or "nombre de" answer in the number
// asked about: the column's one cell, or every cell from the leftmost digit
// down to the column (the 474 of "nombre de centaines" in 47 489).
std::vector<int> colonnesDeLaReponse(const Question& question);

// The columns, 1 (the units) upwards, whose digit in `donne` differs from
// the one in `attendu`; a column only one of them reaches differs too.
std::vector<int> colonnesFausses(std::int64_t donne, std::int64_t attendu);

} // namespace compteur
