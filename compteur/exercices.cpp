// SPDX-License-Identifier: GPL-3.0-or-later
// A series drawn from its seed, each exercise's questions from its own file;
// their texts are in consignes.cpp.
#include "compteur/exercices.h"

#include "compteur/tirage.h"

#include <algorithm>
#include <cassert>
#include <set>

namespace compteur {

using tirage::Hasard;

// Draws a series by choosing the exercise's drawing function, whole or decimal, then calling it
// with a generator seeded from graine until kQuestionsParSerie questions on distinct numbers are
// kept, so one seed gives one series. plafondDecimal is the ceiling passed instead of maximum for
// decimals; colonnesFausses marks the columns where an answer's digits differ from the expected
// ones.
std::vector<Question> serie(Exercice exercice, std::int64_t maximum, std::uint64_t graine, bool decimaux)
{
    // 99, 999...: a range of whole columns, wide enough for two questions a digit.
    assert(maximum >= 99 && maximum <= 999'999'999 && std::to_string(maximum).find_first_not_of('9') == std::string::npos);
    // In the order of Exercice.
    using Tirage = Question (*)(Hasard&, std::int64_t);
    constexpr Tirage entiers[] = {tirage::ecrire, tirage::calculer, tirage::chiffre, tirage::lettres,
                                  tirage::dictee};
    constexpr Tirage decimales[] = {tirage::ecrireDecimal, tirage::calculerDecimal, tirage::chiffreDecimal,
                                     tirage::lettresDecimal, tirage::dicteeDecimal};
    // Indexed by the enumerator's position, so both tables must keep Exercice's order.
    const Tirage tirer = (decimaux ? decimales : entiers)[static_cast<std::size_t>(exercice)];
    const std::int64_t plafond = decimaux ? plafondDecimal(maximum) : maximum;
    Hasard hasard(graine);
    std::vector<Question> questions;
    std::set<std::int64_t> deja;
    while (static_cast<int>(questions.size()) < kQuestionsParSerie) {
        const Question q = tirer(hasard, plafond);
        // A number already asked is dropped and another drawn, so the loop runs until ten distinct
        // numbers come up.
        if (deja.insert(q.nombre).second)
            questions.push_back(q);
    }
    return questions;
}

std::int64_t plafondDecimal(std::int64_t maximum)
{
    // For 99 this gives 9 999 thousandths, 9,999; for 999 999 it stays, 999,999.
    return std::max<std::int64_t>(maximum, 9'999);
}

std::vector<int> colonnesFausses(std::int64_t donne, std::int64_t attendu)
{
    const std::string given = std::to_string(donne);
    const std::string expected = std::to_string(attendu);
    std::vector<int> fausses;
    for (std::size_t p = 1; p <= std::max(given.size(), expected.size()); ++p) {
        // Columns count from the right; a column only one string reaches compares against a space
        // and so differs: 1706 against 706 gives column 4.
        const char a = p <= given.size() ? given[given.size() - p] : ' ';
        const char e = p <= expected.size() ? expected[expected.size() - p] : ' ';
        if (a != e)
            fausses.push_back(static_cast<int>(p));
    }
    return fausses;
}

} // namespace compteur
