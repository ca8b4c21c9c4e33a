// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers decomposed, whole and decimal: tables of cases in the four forms and
// the terms' cells, then an independent check over samples of whole and
// decimal numbers: each form is read back into the value by a reader of our
// own, and each term's highest digit is in its cell.
#include "compteur/decomposition.h"
#include "compteur/groupes.h"
#include "typographie.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace compteur {
namespace {

// One-letter aliases for the four forms keep each table row on one line; the read-back tests below
// loop over kFormes to run every form.
constexpr FormeDecomposition A = FormeDecomposition::Additive;
constexpr FormeDecomposition P = FormeDecomposition::Produits;
constexpr FormeDecomposition U = FormeDecomposition::Unites;
constexpr FormeDecomposition F = FormeDecomposition::Fractions;
constexpr FormeDecomposition kFormes[] = {A, P, U, F};

// One expected text for an integer in one form; it is compared after passing through insecables,
// as the tables' texts are written here with plain spaces.
struct Case {
    std::int64_t n;
    FormeDecomposition forme;
    const char* texte;
};

// clang-format off
const Case kCases[] = {
    {0, A, "0"}, {0, P, "0"}, {0, U, "0"}, {0, F, "0"},
    {7, A, "7"}, {7, P, "7 × 1"}, {7, U, "7 unités"}, {7, F, "7"},
    {1, U, "1 unité"},
    {10, A, "10"}, {10, P, "1 × 10"}, {10, U, "1 dizaine"},
    {101, A, "100 + 1"}, {101, P, "1 × 100 + 1 × 1"}, {101, U, "1 centaine + 1 unité"},
    {1000, A, "1 000"}, {1000, P, "1 × 1 000"}, {1000, U, "1 unité de mille"},
    {80080, A, "80 000 + 80"}, {80080, P, "8 × 10 000 + 8 × 10"},
    {80080, U, "8 dizaines de mille + 8 dizaines"}, {80080, F, "80 080"},
    {100001, A, "100 000 + 1"}, {100001, U, "1 centaine de mille + 1 unité"},
    {768249, A, "700 000 + 60 000 + 8 000 + 200 + 40 + 9"},
    {768249, P, "7 × 100 000 + 6 × 10 000 + 8 × 1 000 + 2 × 100 + 4 × 10 + 9 × 1"},
    {768249, U, "7 centaines de mille + 6 dizaines de mille + 8 unités de mille + 2 centaines"
                " + 4 dizaines + 9 unités"},
    {1000000, U, "1 unité de millions"},
    {10000000, U, "1 dizaine de millions"},
    {2000000, A, "2 000 000"},
    {111111111, U, "1 centaine de millions + 1 dizaine de millions + 1 unité de millions"
                   " + 1 centaine de mille + 1 dizaine de mille + 1 unité de mille"
                   " + 1 centaine + 1 dizaine + 1 unité"},
    {999999999, A, "900 000 000 + 90 000 000 + 9 000 000 + 900 000 + 90 000 + 9 000 + 900 + 90 + 9"},
    {999999999, P, "9 × 100 000 000 + 9 × 10 000 000 + 9 × 1 000 000 + 9 × 100 000 + 9 × 10 000"
                   " + 9 × 1 000 + 9 × 100 + 9 × 10 + 9 × 1"},
    {999999999, U, "9 centaines de millions + 9 dizaines de millions + 9 unités de millions"
                   " + 9 centaines de mille + 9 dizaines de mille + 9 unités de mille"
                   " + 9 centaines + 9 dizaines + 9 unités"},
    {999999999, F, "999 999 999"},
};
// clang-format on

struct DecimalCase {
    // The value is held in thousandths with the count of decimals written: {45230, 2} reads back
    // as 45 + 2/10 + 3/100, its third decimal zero and not written.
    NombreDecimal n;
    FormeDecomposition forme;
    const char* texte;
};

// clang-format off
const DecimalCase kDecimalCases[] = {
    {{45230, 2}, A, "40 + 5 + 0,2 + 0,03"},
    {{45230, 2}, P, "4 × 10 + 5 × 1 + 2 × 0,1 + 3 × 0,01"},
    {{45230, 2}, U, "4 dizaines + 5 unités + 2 dixièmes + 3 centièmes"},
    {{45230, 2}, F, "45 + 2/10 + 3/100"},
    {{50, 2}, A, "0,05"}, {{50, 2}, P, "5 × 0,01"}, {{50, 2}, U, "5 centièmes"}, {{50, 2}, F, "5/100"},
    {{1001, 3}, A, "1 + 0,001"}, {{1001, 3}, P, "1 × 1 + 1 × 0,001"},
    {{1001, 3}, U, "1 unité + 1 millième"}, {{1001, 3}, F, "1 + 1/1000"},
    {{100100, 1}, A, "100 + 0,1"}, {{100100, 1}, P, "1 × 100 + 1 × 0,1"},
    {{100100, 1}, U, "1 centaine + 1 dixième"}, {{100100, 1}, F, "100 + 1/10"},
    {{999999999, 3}, A, "900 000 + 90 000 + 9 000 + 900 + 90 + 9 + 0,9 + 0,09 + 0,009"},
    {{999999999, 3}, P, "9 × 100 000 + 9 × 10 000 + 9 × 1 000 + 9 × 100 + 9 × 10 + 9 × 1"
                        " + 9 × 0,1 + 9 × 0,01 + 9 × 0,001"},
    {{999999999, 3}, U, "9 centaines de mille + 9 dizaines de mille + 9 unités de mille"
                        " + 9 centaines + 9 dizaines + 9 unités + 9 dixièmes + 9 centièmes + 9 millièmes"},
    {{999999999, 3}, F, "999 999 + 9/10 + 9/100 + 9/1000"},
    // Every digit 0, written or not.
    {{0, 1}, A, "0"}, {{0, 1}, P, "0"}, {{0, 1}, U, "0"}, {{0, 1}, F, "0"},
    {{0, 0}, A, "0"}, {{0, 3}, F, "0"},
    // A zero written at the end is left out like any other.
    {{20300, 2}, A, "20 + 0,3"}, {{20300, 2}, P, "2 × 10 + 3 × 0,1"},
    {{20300, 2}, U, "2 dizaines + 3 dixièmes"}, {{20300, 2}, F, "20 + 3/10"},
    {{7000, 0}, A, "7"}, {{7000, 0}, P, "7 × 1"}, {{7000, 0}, U, "7 unités"}, {{7000, 0}, F, "7"},
    {{1111, 3}, U, "1 unité + 1 dixième + 1 centième + 1 millième"},
    {{2222, 3}, U, "2 unités + 2 dixièmes + 2 centièmes + 2 millièmes"},
    {{7, 3}, A, "0,007"}, {{2, 3}, P, "2 × 0,001"}, {{7, 3}, F, "7/1000"},
    {{1234500, 1}, A, "1 000 + 200 + 30 + 4 + 0,5"}, {{1234500, 1}, F, "1 234 + 5/10"},
    {{300000000, 0}, F, "300 000"},
    {{600000050, 2}, U, "6 centaines de mille + 5 centièmes"}, {{600000050, 2}, F, "600 000 + 5/100"},
};
// clang-format on

TEST(Decomposition, WritesTheTable)
{
    // The failure message gives the number and the form as an integer, so the failing row can be
    // found in the table.
    for (const Case& c : kCases)
        EXPECT_EQ(decompositionEnTexte(c.n, c.forme), insecables(c.texte)) << c.n << " form " << static_cast<int>(c.forme);
}

TEST(Decomposition, WritesTheDecimalTable)
{
    // A decimal row's failure names its thousandths and its written decimals, since the same value
    // appears with several counts.
    for (const DecimalCase& c : kDecimalCases)
        EXPECT_EQ(decompositionEnTexte(c.n, c.forme), insecables(c.texte))
            << c.n.milliemes << "/" << c.n.chiffresApresVirgule << " form " << static_cast<int>(c.forme);
}

// Keeps only each term's cell, in order, so the tests below compare cells without depending on the
// terms' text.
std::vector<int> positionsOf(const std::vector<Terme>& terms)
{
    std::vector<int> positions;
    for (const Terme& t : terms)
        positions.push_back(t.position);
    return positions;
}

// Integer cells count from 1 at the units: 80080 in the additive form gives 80 000, whose digit is
// in cell 5, then 80 in cell 2. Zero gives one term in the units' cell, and the fractions form
// gives one term at its highest digit.
TEST(Decomposition, EachTermHasItsDigitsPosition)
{
    const struct {
        std::int64_t n;
        FormeDecomposition forme;
        std::vector<int> positions;
    } cases[] = {
        {80080, A, {5, 2}}, {80080, F, {5}}, {0, U, {1}}, {0, F, {1}}, {999999999, P, {9, 8, 7, 6, 5, 4, 3, 2, 1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(positionsOf(decomposition(c.n, c.forme)), c.positions) << c.n << " form " << static_cast<int>(c.forme);
}

// With decimals the units sit in cell 4 and the three decimals below them: 45,23 gives tens 5,
// units 4, tenths 3, hundredths 2. In the fractions form, the whole part 45 is one term at cell 5.
// Zero still gives one term, at the units' cell 4.
TEST(Decomposition, EachDecimalTermHasItsDigitsCell)
{
    const struct {
        NombreDecimal n;
        FormeDecomposition forme;
        std::vector<int> positions;
    } cases[] = {
        {{45230, 2}, A, {5, 4, 3, 2}}, {{45230, 2}, U, {5, 4, 3, 2}}, {{45230, 2}, F, {5, 3, 2}},
        {{50, 2}, F, {2}}, {{7, 3}, P, {1}}, {{0, 1}, A, {4}}, {{0, 1}, F, {4}},
        {{1234500, 1}, F, {7, 3}}, {{999999999, 3}, P, {9, 8, 7, 6, 5, 4, 3, 2, 1}},
        {{999999999, 3}, F, {9, 3, 2, 1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(positionsOf(decomposition(c.n, c.forme)), c.positions)
            << c.n.milliemes << " form " << static_cast<int>(c.forme);
}

TEST(Groupes, GroupsByThreeFromTheRight)
{
    // Only digits before a comma are grouped. Leading zeros are grouped like any digit, so "0000"
    // becomes "0 000", and an empty string stays empty.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"7", "7"}, {"100", "100"}, {"1000", "1 000"}, {"007", "007"},
        {"768249351", "768 249 351"}, {"0000", "0 000"},
        // Only the whole part of a decimal number.
        {"1234,567", "1 234,567"}, {"999999,9", "999 999,9"}, {"0,001", "0,001"}, {"123,45", "123,45"},
    };
    for (const auto& [digits, grouped] : cases)
        EXPECT_EQ(groupeParTrois(digits), insecables(grouped)) << digits;
    // The integer overload must group the same way the digit-string overload does.
    EXPECT_EQ(groupeParTrois(std::int64_t{1234567}), insecables("1 234 567"));
}

// Only ASCII digits count, so thousandthsOf drops any other byte, group separators included.
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A reader of our own: the value in thousandths of a number as the class
// writes it, "1 000", "0,03", then of one term in any form.
std::int64_t thousandthsOf(const std::string& written)
{
    // The whole part is everything before the comma, or the whole text when there is none, since
    // substr clamps npos.
    const auto comma = written.find(',');
    std::string digits;
    for (char c : written.substr(0, comma))
        if (isDigit(c))
            digits += c;
    // Decimals are padded to three so they read as thousandths: "0,03" gives whole "0" and
    // decimals "030", so 0 * 1000 + 30 = 30.
    std::string decimals = comma == std::string::npos ? "" : written.substr(comma + 1);
    EXPECT_LE(decimals.size(), 3u) << written;
    decimals.resize(3, '0');
    return std::stoll(digits) * 1000 + std::stoll(decimals);
}

// Reads one term in any form, in thousandths. A fraction "2/10" gives 2 * (1000 / 10) = 200. Its
// denominator must divide 1000, or the integer division would lose part of the value.
std::int64_t valueOf(const std::string& term)
{
    const auto slash = term.find('/');
    if (slash != std::string::npos) {
        const std::int64_t denominator = std::stoll(term.substr(slash + 1));
        EXPECT_EQ(1000 % denominator, 0) << term;
        return std::stoll(term.substr(0, slash)) * (1000 / denominator);
    }
    // The multiplication sign written as a universal name: in "7 × 1 000" the factor 7 multiplies
    // thousandthsOf(" 1 000"), 1 000 000, giving 7 000 000.
    const std::string times = "\u00d7";
    const auto at = term.find(times);
    if (at != std::string::npos)
        return std::stoll(term.substr(0, at)) * thousandthsOf(term.substr(at + times.size()));
    // A plain number such as "80 000" or a fractions-form whole part such as "45" has either no
    // space or a digit after its first space, so it is read as a number and not as a unit word.
    const auto space = term.find(' ');
    const std::string rest = space == std::string::npos ? "" : term.substr(space + 1);
    if (rest.empty() || isDigit(rest[0]))
        return thousandthsOf(term);
    // Unit words in thousandths; rfind at 0 is a prefix test, so the plurals "dizaines" and
    // "unités" match their singular.
    static const std::map<std::string, std::int64_t> units = {
        {"unité", 1000}, {"dizaine", 10'000}, {"centaine", 100'000},
        {"dixième", 100}, {"centième", 10}, {"millième", 1}};
    std::int64_t unit = 0;
    for (const auto& [word, value] : units)
        if (rest.rfind(word, 0) == 0)
            unit = value;
    // Class suffixes scale the unit: "8 dizaines de mille" gives 10 000 * 1000 per digit, times 8
    // is 80 000 000 thousandths, that is 80 000.
    if (rest.find(" de mille") != std::string::npos)
        unit *= 1000;
    if (rest.find(" de millions") != std::string::npos)
        unit *= 1'000'000;
    return std::stoll(term.substr(0, space)) * unit;
}

// The terms read back: the value in thousandths, each term nonzero unless
// the number is, its highest digit in its cell, one digit a term but the
// fractions' whole part, highest first. `unitCell` is the units' cell.
void expectReadsBack(const std::vector<Terme>& terms, std::int64_t thousandths, FormeDecomposition forme, int unitCell)
{
    // Previous starts above any cell, and positions must fall strictly, so terms come highest
    // first with no cell repeated.
    std::int64_t sum = 0;
    int previous = 10;
    for (const Terme& t : terms) {
        ASSERT_LT(t.position, previous) << t.texte;
        previous = t.position;
        const std::int64_t value = valueOf(t.texte);
        sum += value;
        // A zero term is allowed only as the sole reading of the number zero, placed in the units'
        // cell.
        if (value == 0) {
            ASSERT_EQ(thousandths, 0);
            ASSERT_EQ(t.position, unitCell);
            continue;
        }
        // The value of a 1 in the term's cell.
        std::int64_t cell = 1000;
        for (int position = unitCell; position < t.position; ++position)
            cell *= 10;
        for (int position = t.position; position < unitCell; ++position)
            cell /= 10;
        // Lying in [cell, 10 * cell) puts the term's highest digit in its cell. Being a multiple
        // of cell makes it one digit, except in the fractions form's whole part: 45 at cell 5 is
        // 45 000, which is not a multiple of 10 000.
        ASSERT_GE(value, cell) << t.texte;
        ASSERT_LT(value, 10 * cell) << t.texte;
        ASSERT_TRUE(value % cell == 0 || (forme == F && t.position >= unitCell)) << t.texte;
    }
    ASSERT_EQ(sum, thousandths);
}

// The seed is fixed so that any failure repeats. 0 to 999 are all tried, then random integers;
// each is n * 1000 thousandths, with cell 1 as its units.
TEST(Decomposition, ReadsBackIntoTheNumber)
{
    std::mt19937_64 rng(20261215);
    std::uniform_int_distribution<std::int64_t> any(0, 999'999'999);
    for (int i = 0; i < 20'000; ++i) {
        const std::int64_t n = i < 1000 ? i : any(rng);
        // ASSERT failures return only from expectReadsBack, so ASSERT_NO_FATAL_FAILURE stops the
        // loop here and prints the whole text.
        for (FormeDecomposition forme : kFormes)
            ASSERT_NO_FATAL_FAILURE(expectReadsBack(decomposition(n, forme), n * 1000, forme, 1))
                << decompositionEnTexte(n, forme);
    }
}

TEST(Decomposition, DecimalsReadBackIntoTheNumber)
{
    std::mt19937_64 rng(20261216);
    std::uniform_int_distribution<std::int64_t> any(0, kPlusGrandDecimal);
    std::uniform_int_distribution<int> written(0, kDecimales);
    for (int i = 0; i < 100'000; ++i) {
        // The first 1000 numbers are i thousandths with every decimal written; the rest are random
        // up to kPlusGrandDecimal.
        NombreDecimal n{i < 1000 ? i : any(rng), kDecimales};
        if (i >= 1000) {
            // The digits not written are zeros.
            n.chiffresApresVirgule = written(rng);
            // notWritten is 10 raised to the count of decimals left unwritten: with one left
            // unwritten it is 10, and 45237 becomes 45230.
            std::int64_t notWritten = 1;
            for (int d = n.chiffresApresVirgule; d < kDecimales; ++d)
                notWritten *= 10;
            n.milliemes -= n.milliemes % notWritten;
        }
        for (FormeDecomposition forme : kFormes)
            ASSERT_NO_FATAL_FAILURE(expectReadsBack(decomposition(n, forme), n.milliemes, forme, 4))
                << ecritureDecimale(n) << ": " << decompositionEnTexte(n, forme);
    }
}

} // namespace
} // namespace compteur
