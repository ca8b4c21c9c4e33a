// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers in words, whole and decimal: tables of the hard cases in both
// spellings and the three regions, then an independent check over large
// samples: a reader of our own turns the words back into the number (a
// decimal's in either reading), and the spelling rules are checked on the
// words themselves.
#include "compteur/lettres.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <random>
#include <sstream>
#include <vector>

namespace compteur {
namespace {

// Checks the library's conversion of whole numbers, and of decimals held in thousandths, into
// French words in two spellings and three regions. Parameterised suites compare exact strings for
// chosen cases, and two tests pin how the words are cut into classes and parts. The sampling tests
// convert many numbers, parse the words back with readBack, readBackVirgule or readBackUnites, and
// call brokenRule to check hyphens, spaces and plural s. The readers share the kValues table and
// split, and the samples come from a fixed-seed mt19937_64, so every run draws the same numbers
// and any failure repeats.
constexpr Orthographe R = Orthographe::Rectifiee;
constexpr Orthographe T = Orthographe::Traditionnelle;
constexpr Region FR = Region::France;
constexpr Region BE = Region::Belgique;
constexpr Region CH = Region::Suisse;

// One exact expectation: the number, the spelling, the region and the words it must produce; the
// table expects an empty string for numbers outside the range the converter accepts.
struct Case {
    std::int64_t n;
    Orthographe orthographe;
    Region region;
    const char* words;
};

// Builds the suffix shown after a number in gtest output, with a leading space so it follows the
// number directly; any region other than France or Belgique prints as Suisse.
std::string spellingName(Orthographe orthographe, Region region)
{
    return std::string(orthographe == R ? " rectifiée " : " traditionnelle ")
        + (region == FR ? "France" : region == BE ? "Belgique" : "Suisse");
}

// Found by gtest through argument-dependent lookup in this namespace, so a failing parameter shows
// as, say, "80 traditionnelle Belgique" rather than as raw bytes.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.n << spellingName(c.orthographe, c.region);
}

class HardCase : public ::testing::TestWithParam<Case> {};

TEST_P(HardCase, ReadsAsWritten)
{
    const Case& c = GetParam();
    // An exact comparison, so any stray space, hyphen or missing s fails the case.
    EXPECT_EQ(nombreEnLettres(c.n, c.orthographe, c.region), c.words);
}

// The cases pair each spelling and region on the numbers where they differ: et and its hyphens,
// septante, huitante and nonante, and the s of vingts and cents, which is kept before millions
// ("quatre-vingts millions") but dropped before mille ("quatre-vingt mille").
INSTANTIATE_TEST_SUITE_P(
    Lettres, HardCase,
    ::testing::Values(
        Case{0, R, FR, "zéro"}, Case{0, T, CH, "zéro"}, Case{1, T, FR, "un"},
        Case{16, T, FR, "seize"}, Case{17, T, FR, "dix-sept"}, Case{17, R, FR, "dix-sept"},
        Case{21, T, FR, "vingt et un"}, Case{21, R, FR, "vingt-et-un"},
        Case{22, T, FR, "vingt-deux"}, Case{31, R, FR, "trente-et-un"},
        Case{61, T, FR, "soixante et un"}, Case{70, T, FR, "soixante-dix"},
        Case{71, T, FR, "soixante et onze"}, Case{71, R, FR, "soixante-et-onze"},
        Case{77, T, FR, "soixante-dix-sept"}, Case{80, T, FR, "quatre-vingts"},
        Case{81, T, FR, "quatre-vingt-un"}, Case{81, R, FR, "quatre-vingt-un"},
        Case{90, T, FR, "quatre-vingt-dix"}, Case{91, T, FR, "quatre-vingt-onze"},
        Case{99, R, FR, "quatre-vingt-dix-neuf"},
        Case{70, T, BE, "septante"}, Case{71, T, BE, "septante et un"},
        Case{71, R, BE, "septante-et-un"}, Case{80, T, BE, "quatre-vingts"},
        Case{81, T, BE, "quatre-vingt-un"}, Case{90, T, BE, "nonante"},
        Case{91, R, BE, "nonante-et-un"}, Case{97, T, BE, "nonante-sept"},
        Case{70, T, CH, "septante"}, Case{80, T, CH, "huitante"},
        Case{81, T, CH, "huitante et un"}, Case{81, R, CH, "huitante-et-un"},
        Case{88, R, CH, "huitante-huit"}, Case{99, T, CH, "nonante-neuf"},
        Case{100, T, FR, "cent"}, Case{101, T, FR, "cent un"}, Case{101, R, FR, "cent-un"},
        Case{200, T, FR, "deux cents"}, Case{200, R, FR, "deux-cents"},
        Case{201, T, FR, "deux cent un"}, Case{280, T, FR, "deux cent quatre-vingts"},
        Case{280, R, CH, "deux-cent-huitante"},
        Case{1000, T, FR, "mille"}, Case{1000, R, FR, "mille"}, Case{1001, T, FR, "mille un"},
        Case{1001, R, FR, "mille-un"}, Case{1100, T, FR, "mille cent"},
        Case{2000, T, FR, "deux mille"}, Case{2000, R, FR, "deux-mille"},
        Case{21000, T, FR, "vingt et un mille"}, Case{31000, R, FR, "trente-et-un-mille"},
        Case{80000, T, FR, "quatre-vingt mille"}, Case{80000, R, FR, "quatre-vingt-mille"},
        Case{200000, T, FR, "deux cent mille"}, Case{200000, R, FR, "deux-cent-mille"},
        Case{280000, R, FR, "deux-cent-quatre-vingt-mille"},
        Case{1000000, T, FR, "un million"}, Case{1000000, R, FR, "un million"},
        Case{1000001, R, FR, "un million un"}, Case{1001000, T, FR, "un million mille"},
        Case{2000000, T, FR, "deux millions"}, Case{21000000, R, FR, "vingt-et-un millions"},
        Case{80000000, T, FR, "quatre-vingts millions"},
        Case{80000000, R, FR, "quatre-vingts millions"},
        Case{80000000, R, BE, "quatre-vingts millions"},
        Case{80000000, T, CH, "huitante millions"},
        Case{200000000, T, FR, "deux cents millions"},
        Case{200000000, R, FR, "deux-cents millions"},
        Case{201000000, T, FR, "deux cent un millions"},
        Case{280080080, T, FR, "deux cent quatre-vingts millions quatre-vingt mille quatre-vingts"},
        Case{280080080, R, FR, "deux-cent-quatre-vingts millions quatre-vingt-mille-quatre-vingts"},
        Case{768249351, T, FR,
             "sept cent soixante-huit millions deux cent quarante-neuf mille trois cent "
             "cinquante et un"},
        Case{768249351, R, FR,
             "sept-cent-soixante-huit millions deux-cent-quarante-neuf-mille-trois-cent-"
             "cinquante-et-un"},
        Case{777777777, T, BE,
             "sept cent septante-sept millions sept cent septante-sept mille sept cent "
             "septante-sept"},
        Case{999999999, R, CH,
             "neuf-cent-nonante-neuf millions neuf-cent-nonante-neuf-mille-neuf-cent-"
             "nonante-neuf"},
        Case{-1, R, FR, ""}, Case{1000000000, T, FR, ""}));

// The value in n is counted in thousandths with its number of written digits, so {45230, 2} is
// 45.23 written with two decimals; the two strings are the expected words for each reading.
struct DecimalCase {
    NombreDecimal n;
    Orthographe orthographe;
    Region region;
    const char* unites;  // LectureDecimale::Unites
    const char* virgule; // LectureDecimale::Virgule
};

// Prints the decimal as {thousandths, digits} followed by the spelling, so a failing case names
// its exact input.
void PrintTo(const DecimalCase& c, std::ostream* os)
{
    *os << '{' << c.n.milliemes << ", " << c.n.chiffresApresVirgule << '}'
        << spellingName(c.orthographe, c.region);
}

class DecimalHardCase : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(DecimalHardCase, ReadsAsWrittenBothWays)
{
    const DecimalCase& c = GetParam();
    // Both readings are checked against the same case, so a single row covers the unités and the
    // virgule forms of one number.
    EXPECT_EQ(decimalEnLettres(c.n, LectureDecimale::Unites, c.orthographe, c.region), c.unites);
    EXPECT_EQ(decimalEnLettres(c.n, LectureDecimale::Virgule, c.orthographe, c.region), c.virgule);
}

// The last rows expect empty words: a negative value, a whole part of a billion, a value {45310,
// 1} whose thousandths hold a digit beyond the one declared, and digit counts of 4 and -1.
INSTANTIATE_TEST_SUITE_P(
    Lettres, DecimalHardCase,
    ::testing::Values(
        // The readings, and the decimal unit named after the last written digit.
        DecimalCase{{45230, 2}, T, FR, "quarante-cinq unités et vingt-trois centièmes",
                    "quarante-cinq virgule vingt-trois"},
        DecimalCase{{45230, 2}, R, CH, "quarante-cinq unités et vingt-trois centièmes",
                    "quarante-cinq virgule vingt-trois"},
        DecimalCase{{45300, 2}, T, FR, "quarante-cinq unités et trente centièmes",
                    "quarante-cinq virgule trente"},
        DecimalCase{{45300, 1}, T, FR, "quarante-cinq unités et trois dixièmes", "quarante-cinq virgule trois"},
        DecimalCase{{500, 1}, T, FR, "cinq dixièmes", "zéro virgule cinq"},
        DecimalCase{{50, 2}, R, FR, "cinq centièmes", "zéro virgule zéro cinq"},
        DecimalCase{{10, 3}, T, BE, "dix millièmes", "zéro virgule zéro dix"},
        DecimalCase{{100, 3}, T, FR, "cent millièmes", "zéro virgule cent"},
        // Singular for 1, the whole part feminine, the decimal part masculine.
        DecimalCase{{1100, 1}, T, FR, "une unité et un dixième", "un virgule un"},
        DecimalCase{{1010, 2}, R, BE, "une unité et un centième", "un virgule zéro un"},
        DecimalCase{{1, 3}, T, CH, "un millième", "zéro virgule zéro zéro un"},
        DecimalCase{{2200, 1}, T, FR, "deux unités et deux dixièmes", "deux virgule deux"},
        DecimalCase{{21001, 3}, T, FR, "vingt et une unités et un millième",
                    "vingt et un virgule zéro zéro un"},
        DecimalCase{{21001, 3}, R, FR, "vingt-et-une unités et un millième",
                    "vingt-et-un virgule zéro zéro un"},
        DecimalCase{{31200, 1}, R, BE, "trente-et-une unités et deux dixièmes", "trente-et-un virgule deux"},
        DecimalCase{{41200, 1}, T, CH, "quarante et une unités et deux dixièmes",
                    "quarante et un virgule deux"},
        DecimalCase{{51200, 1}, T, FR, "cinquante et une unités et deux dixièmes",
                    "cinquante et un virgule deux"},
        DecimalCase{{61200, 1}, R, FR, "soixante-et-une unités et deux dixièmes",
                    "soixante-et-un virgule deux"},
        DecimalCase{{71200, 1}, T, FR, "soixante et onze unités et deux dixièmes",
                    "soixante et onze virgule deux"},
        DecimalCase{{71200, 1}, R, FR, "soixante-et-onze unités et deux dixièmes",
                    "soixante-et-onze virgule deux"},
        DecimalCase{{71200, 1}, T, BE, "septante et une unités et deux dixièmes",
                    "septante et un virgule deux"},
        DecimalCase{{71200, 1}, R, CH, "septante-et-une unités et deux dixièmes",
                    "septante-et-un virgule deux"},
        DecimalCase{{81200, 1}, T, FR, "quatre-vingt-une unités et deux dixièmes",
                    "quatre-vingt-un virgule deux"},
        DecimalCase{{81200, 1}, R, BE, "quatre-vingt-une unités et deux dixièmes",
                    "quatre-vingt-un virgule deux"},
        DecimalCase{{81800, 1}, T, CH, "huitante et une unités et huit dixièmes",
                    "huitante et un virgule huit"},
        DecimalCase{{81800, 1}, R, CH, "huitante-et-une unités et huit dixièmes",
                    "huitante-et-un virgule huit"},
        DecimalCase{{91200, 1}, T, FR, "quatre-vingt-onze unités et deux dixièmes",
                    "quatre-vingt-onze virgule deux"},
        DecimalCase{{91200, 1}, T, BE, "nonante et une unités et deux dixièmes", "nonante et un virgule deux"},
        DecimalCase{{91200, 1}, R, CH, "nonante-et-une unités et deux dixièmes", "nonante-et-un virgule deux"},
        DecimalCase{{101200, 1}, T, FR, "cent une unités et deux dixièmes", "cent un virgule deux"},
        DecimalCase{{101200, 1}, R, FR, "cent-une unités et deux dixièmes", "cent-un virgule deux"},
        DecimalCase{{1001200, 1}, T, FR, "mille une unités et deux dixièmes", "mille un virgule deux"},
        DecimalCase{{1001200, 1}, R, BE, "mille-une unités et deux dixièmes", "mille-un virgule deux"},
        DecimalCase{{21000200, 1}, T, FR, "vingt et un mille unités et deux dixièmes",
                    "vingt et un mille virgule deux"},
        DecimalCase{{21000200, 1}, R, CH, "vingt-et-un-mille unités et deux dixièmes",
                    "vingt-et-un-mille virgule deux"},
        DecimalCase{{21001500, 1}, R, FR, "vingt-et-un-mille-une unités et cinq dixièmes",
                    "vingt-et-un-mille-un virgule cinq"},
        DecimalCase{{210, 2}, T, FR, "vingt et un centièmes", "zéro virgule vingt et un"},
        DecimalCase{{710, 2}, T, BE, "septante et un centièmes", "zéro virgule septante et un"},
        DecimalCase{{710, 2}, T, CH, "septante et un centièmes", "zéro virgule septante et un"},
        DecimalCase{{810, 2}, R, FR, "quatre-vingt-un centièmes", "zéro virgule quatre-vingt-un"},
        DecimalCase{{201, 3}, R, FR, "deux-cent-un millièmes", "zéro virgule deux-cent-un"},
        // The plural s of the whole number stays before unités.
        DecimalCase{{200200, 1}, T, FR, "deux cents unités et deux dixièmes", "deux cents virgule deux"},
        DecimalCase{{200200, 1}, R, FR, "deux-cents unités et deux dixièmes", "deux-cents virgule deux"},
        DecimalCase{{80080, 2}, T, BE, "quatre-vingts unités et huit centièmes",
                    "quatre-vingts virgule zéro huit"},
        DecimalCase{{80800, 2}, T, FR, "quatre-vingts unités et quatre-vingts centièmes",
                    "quatre-vingts virgule quatre-vingts"},
        DecimalCase{{200, 3}, T, FR, "deux cents millièmes", "zéro virgule deux cents"},
        DecimalCase{{999999999, 3}, T, CH,
                    "neuf cent nonante-neuf mille neuf cent nonante-neuf unités et neuf cent nonante-neuf "
                    "millièmes",
                    "neuf cent nonante-neuf mille neuf cent nonante-neuf virgule neuf cent nonante-neuf"},
        // No digit after the comma, or only zeros: masculine.
        DecimalCase{{7000, 0}, T, FR, "sept", "sept"},
        DecimalCase{{1000, 0}, T, FR, "un", "un"},
        DecimalCase{{21000, 0}, R, FR, "vingt-et-un", "vingt-et-un"},
        DecimalCase{{0, 0}, T, FR, "zéro", "zéro"},
        DecimalCase{{5000, 1}, T, FR, "cinq", "cinq virgule zéro"},
        DecimalCase{{5000, 2}, R, BE, "cinq", "cinq virgule zéro zéro"},
        DecimalCase{{1000, 3}, T, CH, "un", "un virgule zéro zéro zéro"},
        DecimalCase{{0, 1}, T, FR, "zéro", "zéro virgule zéro"},
        DecimalCase{{0, 3}, R, FR, "zéro", "zéro virgule zéro zéro zéro"},
        // Not a number the cells can show.
        DecimalCase{{-1000, 0}, T, FR, "", ""}, DecimalCase{{1'000'000'000, 0}, T, FR, "", ""},
        DecimalCase{{45310, 1}, T, FR, "", ""}, DecimalCase{{0, 4}, T, FR, "", ""},
        DecimalCase{{0, -1}, T, FR, "", ""}));

// The reader: the words back into a number, from word values alone.
const std::map<std::string, int> kValues = {
    {"zéro", 0},     {"un", 1},         {"deux", 2},      {"trois", 3},     {"quatre", 4},
    {"cinq", 5},     {"six", 6},        {"sept", 7},      {"huit", 8},      {"neuf", 9},
    {"dix", 10},     {"onze", 11},      {"douze", 12},    {"treize", 13},   {"quatorze", 14},
    {"quinze", 15},  {"seize", 16},     {"vingt", 20},    {"vingts", 20},   {"trente", 30},
    {"quarante", 40}, {"cinquante", 50}, {"soixante", 60}, {"septante", 70}, {"huitante", 80},
    {"nonante", 90},
};

// Cuts at every character found in separators; two separators in a row, or one at either end, give
// an empty piece, and the result always has at least one element, so "" gives {""}.
std::vector<std::string> split(const std::string& text, const char* separators)
{
    std::vector<std::string> parts;
    std::string part;
    for (char c : text) {
        // The separators are ASCII, so the bytes of a multibyte letter such as é are never taken
        // for one.
        if (std::string_view(separators).find(c) != std::string_view::npos) {
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    // The last piece is pushed even when empty; readBack then fails on it, which is how an empty
    // input or a trailing separator gets rejected.
    parts.push_back(part);
    return parts;
}

// -1 when a word is unknown or out of place.
std::int64_t readBack(const std::string& words)
{
    // total collects the millions and thousands already closed, while group builds the current
    // class; "deux cent quatre-vingts" runs group through 2, 200, 204 and 280.
    std::int64_t total = 0;
    std::int64_t group = 0; // below a thousand
    std::string previous;
    for (const std::string& word : split(words, " -")) {
        // et carries no value: the numeral after it ("un", "onze") brings the amount.
        if (word == "et") {
        } else if (word == "cent" || word == "cents") {
            // A bare cent counts as one hundred, so "cent un" gives 100 then 101, while "deux
            // cent" turns 2 into 200.
            group = (group == 0 ? 1 : group) * 100;
        } else if (word == "mille") {
            // A bare mille also counts as one, so "mille" alone is 1000 and "vingt et un mille" is
            // 21 000.
            total += (group == 0 ? 1 : group) * 1000;
            group = 0;
        } else if (word == "million" || word == "millions") {
            // No default of one here: "million" must follow "un", so "un million" gives 1 000 000
            // and a lone "million" adds nothing.
            total += group * 1'000'000;
            group = 0;
        } else if (const auto v = kValues.find(word); v != kValues.end()) {
            // quatre-vingt(s): four twenties.
            if (v->second == 20 && previous == "quatre")
                group += 80 - 4;
            else
                group += v->second;
        } else {
            // Any other word, including an empty piece left by doubled separators, makes the whole
            // reading fail.
            return -1;
        }
        // Only the word just before matters, so "quatre-vingt-dix-sept" reads 4, then 80, 90 and
        // 97.
        previous = word;
    }
    // The reader checks values, not the order of words, so the exact tables and brokenRule are
    // what guard the word order.
    return total + group;
}

// A decimal reading read back: the value in thousandths and the digits after
// the comma (-1 when a word is unknown or out of place), and each number said
// in it with its value, the whole part in the masculine, for the rules.
struct DecimalReadBack {
    // Both -1 defaults mark a failed reading, and "return {}" yields exactly these; a valid value
    // in thousandths is never negative, so the callers' equality checks fail on it.
    std::int64_t milliemes = -1;
    int chiffres = -1;
    // Each number said, paired with its value, so that brokenRule can check the plural rules on
    // that number alone.
    std::vector<std::pair<std::int64_t, std::string>> numbers;
};

// Indexed by a count of digits; 10 to the power of (3 - digits) scales a decimal part to
// thousandths, so 23 hundredths become 230.
constexpr std::array<std::int64_t, 4> kPowersOfTen = {1, 10, 100, 1000};

// Words from index from up to, but not including, to, joined by single spaces; the result is empty
// when from equals to.
std::string joined(const std::vector<std::string>& words, std::size_t from, std::size_t to)
{
    std::string text;
    for (std::size_t i = from; i < to; ++i)
        text += (i == from ? "" : " ") + words[i];
    return text;
}

DecimalReadBack readBackVirgule(const std::string& text)
{
    // Split on spaces only, so a hyphenated compound stays one element until readBack breaks it
    // up.
    const std::vector<std::string> words = split(text, " ");
    const auto virgule = std::find(words.begin(), words.end(), "virgule");
    // Everything before virgule, or every word when there is none, is the whole part.
    const std::string whole = joined(words, 0, static_cast<std::size_t>(virgule - words.begin()));
    const std::int64_t wholeValue = readBack(whole);
    if (wholeValue < 0)
        return {};
    // With no virgule the text is a plain whole number: no digits after the comma.
    if (virgule == words.end())
        return {wholeValue * 1000, 0, {{wholeValue, whole}}};
    // Each zero said is a digit, then the number the other digits make.
    auto next = virgule + 1;
    int digits = 0;
    // "zéro virgule zéro zéro un" counts two zeros here, then reads "un" as 1, for three digits in
    // all and a value of 1 thousandth.
    for (; next != words.end() && *next == "zéro"; ++next)
        ++digits;
    const std::string rest = joined(words, static_cast<std::size_t>(next - words.begin()), words.size());
    std::int64_t decimal = 0;
    // rest is empty when every word after the comma is zéro: "cinq virgule zéro" keeps one digit
    // and a decimal of 0, giving 5000.
    if (!rest.empty()) {
        decimal = readBack(rest);
        // A rest that reads as zero or fails is rejected: zeros after the comma must be spoken as
        // separate zéro words.
        if (decimal <= 0)
            return {};
        // The remaining digits are the width of the number said: "trente" after two digits' worth
        // of zeros, or "vingt-trois", each add 2 digits, and "cent" adds 3.
        digits += static_cast<int>(std::to_string(decimal).size());
    }
    // Rejects "… virgule" with nothing after it, and more than three digits; this also keeps the
    // index 3 - digits below into kPowersOfTen within 0 to 2.
    if (digits == 0 || digits > 3)
        return {};
    // {45300, 2} read as "quarante-cinq virgule trente" gives 45 × 1000 + 30 × 10 = 45 300.
    DecimalReadBack out{wholeValue * 1000 + decimal * kPowersOfTen[static_cast<std::size_t>(3 - digits)],
                        digits,
                        {{wholeValue, whole}}};
    // A decimal part said only as zéro words is not a number, so it is left out of the rule
    // checks.
    if (!rest.empty())
        out.numbers.emplace_back(decimal, rest);
    return out;
}

DecimalReadBack readBackUnites(const std::string& text)
{
    // The decimal unit by the digits after the comma it names.
    static const std::map<std::string, int> kDecimalUnits = {
        {"dixième", 1},   {"dixièmes", 1},  {"centième", 2},
        {"centièmes", 2}, {"millième", 3},  {"millièmes", 3},
    };
    // Spaces only: "unités", "et" and the decimal unit are separate words, and compounds stay
    // whole.
    const std::vector<std::string> words = split(text, " ");
    // The last word decides: without a decimal unit, the text is a whole number read on its own,
    // which is how "cinq" for {5000, 1} reads back with no digits.
    const auto unit = kDecimalUnits.find(words.back());
    if (unit == kDecimalUnits.end()) {
        const std::int64_t wholeValue = readBack(text);
        if (wholeValue < 0)
            return {};
        return {wholeValue * 1000, 0, {{wholeValue, text}}};
    }
    // The digit count comes from the unit named, not from the width of the number: "trente
    // centièmes" has two digits.
    const int digits = unit->second;
    // Starts at zero thousandths because the reading leaves out a zero whole part: "cinq dixièmes"
    // has no unités at all.
    DecimalReadBack out{0, digits, {}};
    std::size_t decimalFrom = 0;
    const auto unites = std::find_if(words.begin(), words.end(),
                                     [](const std::string& w) { return w == "unité" || w == "unités"; });
    if (unites != words.end()) {
        // Feminine before unité(s): its last word "une", read as "un".
        std::string whole = joined(words, 0, static_cast<std::size_t>(unites - words.begin()));
        // Split on hyphens too, to reach the last word of a compound such as "vingt-et-une".
        const std::vector<std::string> wholeWords = split(whole, " -");
        // A masculine un before unités is rejected, since the whole part must agree with the
        // feminine word.
        if (wholeWords.back() == "un")
            return {};
        // Drops only the final e of the whole string, so "vingt-et-une" becomes "vingt-et-un" and
        // reads back, and the rule checks see the masculine form.
        if (wholeWords.back() == "une")
            whole.pop_back();
        const std::int64_t wholeValue = readBack(whole);
        // The last word names the decimal unit: one follows unité(s).
        if (wholeValue <= 0 || (*unites == "unité") != (wholeValue == 1) || unites[1] != "et")
            return {};
        out.milliemes = wholeValue * 1000;
        out.numbers.emplace_back(wholeValue, whole);
        // The decimal part starts after "unités et".
        decimalFrom = static_cast<std::size_t>(unites - words.begin()) + 2;
    }
    // Leaves out the final unit word; an empty span gives -1 from readBack and is rejected below.
    const std::string decimalWords = joined(words, decimalFrom, words.size() - 1);
    const std::int64_t decimal = readBack(decimalWords);
    // Singular when the unit word has no final s, as in "un millième".
    const bool singular = words.back().back() != 's';
    // The decimal part must be positive, fit its digits (below 100 for centièmes) and be singular
    // exactly when it is 1.
    if (decimal <= 0 || decimal >= kPowersOfTen[static_cast<std::size_t>(digits)] || singular != (decimal == 1))
        return {};
    // "vingt-trois centièmes" adds 23 × 10 = 230 thousandths to the whole part.
    out.milliemes += decimal * kPowersOfTen[static_cast<std::size_t>(3 - digits)];
    out.numbers.emplace_back(decimal, decimalWords);
    return out;
}

DecimalReadBack readBackDecimal(const std::string& text, LectureDecimale lecture)
{
    // Picks the reader that matches the reading the words were produced with; the Unites reader
    // also takes plain whole numbers.
    return lecture == LectureDecimale::Virgule ? readBackVirgule(text) : readBackUnites(text);
}

// The spelling's rules, checked on the words: empty when they hold.
std::string brokenRule(std::int64_t n, const std::string& words, Orthographe orthographe, Region region)
{
    // Each space-separated part is a compound in the rectified spelling, or a single word or
    // hyphenated tens in the traditional one.
    const std::vector<std::string> bySpace = split(words, " ");
    for (std::size_t i = 0; i < bySpace.size(); ++i) {
        const std::string& part = bySpace[i];
        const bool last = i + 1 == bySpace.size();
        // Only the exact word "millions" counts, so a plural s before the singular "million" is
        // not allowed.
        const bool beforeMillions = !last && bySpace[i + 1] == "millions";
        // An empty part comes from a doubled space or one at either end.
        if (part.empty())
            return "an empty word";
        if (orthographe == Orthographe::Rectifiee) {
            // Only million stands apart: a compound, then million(s), then a compound.
            if (bySpace.size() > 3 || (bySpace.size() >= 2 && bySpace[1].rfind("million", 0) != 0))
                return "a space other than around million";
        }
        // In the traditional spelling cent, cents, mille and et stand as words of their own, so
        // hyphens appear only within the tens, as in "quatre-vingt-dix".
        for (const std::string& word : split(part, "-")) {
            if (orthographe == Orthographe::Traditionnelle
                && (word == "cent" || word == "cents" || word == "mille" || word == "et")
                && part != word)
                return "a hyphen at " + word;
        }
        // Plural s: at the end of the number or before "millions" only.
        const bool endsPlural = part.size() > 5
            && (part.compare(part.size() - 5, 5, "cents") == 0
                || part.compare(part.size() - 6, 6, "vingts") == 0);
        // A part ending in cents or vingts must close the number or come just before millions:
        // "quatre-vingts mille" would fail here.
        if (endsPlural && !last && !beforeMillions)
            return "a plural s inside the number";
        // Catches an s kept inside a hyphenated compound, such as "deux-cents-mille" or
        // "quatre-vingts-un".
        if (part.find("vingts-") != std::string::npos || part.find("cents-") != std::string::npos)
            return "a plural s before another numeral";
    }
    // And they take it there: "deux cents", "quatre-vingts millions".
    auto endsWith = [&words](std::string_view tail) {
        return words.size() >= tail.size() && words.compare(words.size() - tail.size(), tail.size(), tail) == 0;
    };
    // The last class decides the final s and the millions class decides the s before millions; for
    // n below a million the millions class is 0 and its checks don't apply.
    const std::int64_t last = n % 1000;
    const std::int64_t millions = n / 1'000'000;
    // 200, 300 and up to 900 at the end must end in "cents": 200 is "deux cents" or "deux-cents".
    if (last >= 200 && last % 100 == 0 && !endsWith("cents"))
        return "cent without its s at the end";
    // Any last class ending in 80, 80 itself included, must end in "vingts" outside Switzerland,
    // where huitante takes no s; Belgium keeps quatre-vingts.
    if (region != Region::Suisse && last % 100 == 80 && !endsWith("vingts"))
        return "vingt without its s at the end";
    // 200 000 000 must contain "cents millions", which holds for "deux cents millions" and
    // "deux-cents millions" alike.
    if (millions >= 200 && millions % 100 == 0 && words.find("cents millions") == std::string::npos)
        return "cent without its s before millions";
    if (region != Region::Suisse && millions % 100 == 80
        && words.find("vingts millions") == std::string::npos)
        return "vingt without its s before millions";
    return {};
}

// Each class's part reads back as that class's value, with nothing of another
// class in it, and the parts together are the whole number's words.
void expectClasses(std::int64_t n, const std::string& words, const ParClasse& parts)
{
    // The parts must join to the whole words exactly, so the space or hyphen between two classes
    // belongs to the end of the earlier part.
    ASSERT_EQ(parts[0] + parts[1] + parts[2], words);
    // Each class in full value: 768 249 351 gives 768 000 000, 249 000 and 351.
    const std::int64_t values[] = {n / 1'000'000 * 1'000'000, n / 1000 % 1000 * 1000, n % 1000};
    for (std::size_t c = 0; c < parts.size(); ++c) {
        std::string part = parts[c];
        // The space or hyphen that joins it to the next part.
        if (c < 2 && !part.empty() && (part.back() == ' ' || part.back() == '-'))
            part.pop_back();
        if (part.empty())
            ASSERT_TRUE(values[c] == 0 && (c < 2 || n != 0)) << n << " class " << c;
        else
            ASSERT_EQ(readBack(part), values[c]) << n << " \"" << parts[c] << '"';
    }
}

TEST(LettresParClasse, EndsWithTheJoinToTheNextClass)
{
    // In the rectified spelling the thousands part ends with a hyphen before the units, while the
    // millions part always ends with a space.
    EXPECT_EQ(nombreEnLettresParClasse(797'797'797, R, FR),
              (ParClasse{"sept-cent-quatre-vingt-dix-sept millions ",
                         "sept-cent-quatre-vingt-dix-sept-mille-", "sept-cent-quatre-vingt-dix-sept"}));
    EXPECT_EQ(nombreEnLettresParClasse(80'080'080, T, FR),
              (ParClasse{"quatre-vingts millions ", "quatre-vingt mille ", "quatre-vingts"}));
    // With no units class the last part is empty, and the thousands part keeps no joiner.
    EXPECT_EQ(nombreEnLettresParClasse(2'001'000, R, CH), (ParClasse{"deux millions ", "mille", ""}));
    // For zero, the words sit in the last part and the others are empty.
    EXPECT_EQ(nombreEnLettresParClasse(0, T, BE), (ParClasse{"", "", "zéro"}));
}

// A decimal number's words cut as a whole number's are, so that a band can
// break its lines between the parts: the word that leads on ends the whole
// part's last words.
TEST(LettresParPartie, CutBetweenTheParts)
{
    const auto unites = LectureDecimale::Unites;
    const auto virgule = LectureDecimale::Virgule;
    // Three parts: the whole part's words before its last class, then its last class with the word
    // that leads on ("unités et " or "virgule "), then the decimal words.
    EXPECT_EQ(decimalEnLettresParPartie({777'777'777, 3}, unites, R, FR),
              (ParPartie{"sept-cent-soixante-dix-sept-mille-", "sept-cent-soixante-dix-sept unités et ",
                         "sept-cent-soixante-dix-sept millièmes"}));
    EXPECT_EQ(decimalEnLettresParPartie({777'777'777, 3}, virgule, T, BE),
              (ParPartie{"sept cent septante-sept mille ", "sept cent septante-sept virgule ", "sept cent septante-sept"}));
    // When the whole part's last class is zero, the leading words go with the thousands and the
    // middle part is empty.
    EXPECT_EQ(decimalEnLettresParPartie({21'000'500, 1}, unites, T, FR),
              (ParPartie{"vingt et un mille unités et ", "", "cinq dixièmes"}));
    // The feminine une is in the middle part, apart from the thousands before it.
    EXPECT_EQ(decimalEnLettresParPartie({21'001'500, 1}, unites, R, FR),
              (ParPartie{"vingt-et-un-mille-", "une unités et ", "cinq dixièmes"}));
    EXPECT_EQ(decimalEnLettresParPartie({50, 2}, virgule, R, FR), (ParPartie{"", "zéro virgule ", "zéro cinq"}));
    // A zero whole part is not said in this reading, so only the decimal part has words.
    EXPECT_EQ(decimalEnLettresParPartie({500, 1}, unites, T, FR), (ParPartie{"", "", "cinq dixièmes"}));
    // With no digits after the comma, the whole number sits alone in the middle.
    EXPECT_EQ(decimalEnLettresParPartie({45'000, 0}, unites, T, FR), (ParPartie{"", "quarante-cinq", ""}));
    EXPECT_EQ(decimalEnLettresParPartie({45'000, 1}, virgule, T, FR),
              (ParPartie{"", "quarante-cinq virgule ", "zéro"}));
}

// Every number below 200 000, every round thousand and million, and 200 000
// numbers drawn from the whole range, in both spellings and three regions.
TEST(LettresCheck, ReadsBackAndKeepsTheRules)
{
#if defined(__SANITIZE_ADDRESS__)
    // A tenth of it under the sanitizers, whose checks make it twenty times
    // slower: the optimised build runs the whole sample.
    constexpr std::int64_t kSample = 20'000;
#else
    // Used both as the end of the run of consecutive numbers and as the count of random draws.
    constexpr std::int64_t kSample = 200'000;
#endif
    std::vector<std::int64_t> sample;
    for (std::int64_t n = 0; n < kSample; ++n)
        sample.push_back(n);
    // Steps of 999 000 move the millions class up and the thousands class down with a zero units
    // class: 1000, 1 000 000, 1 999 000, 2 998 000, and so on.
    for (std::int64_t n = 1000; n <= kPlusGrandEnLettres; n += 1'000'000 - 1000)
        sample.push_back(n);
    // Every round million and round thousand, which covers the plural s of cents and vingts before
    // millions and its loss before mille.
    for (std::int64_t m = 1; m <= 999; ++m) {
        sample.push_back(m * 1'000'000);
        sample.push_back(m * 1000);
    }
    // A fixed seed, so the same sample is drawn on each run and a failure can be repeated.
    std::mt19937_64 rng(1990);
    // Both bounds are included, so the largest convertible number can be drawn.
    std::uniform_int_distribution<std::int64_t> any(0, kPlusGrandEnLettres);
    for (std::int64_t i = 0; i < kSample; ++i)
        sample.push_back(any(rng));

    long checked = 0;
    for (Orthographe o : {R, T}) {
        for (Region r : {FR, BE, CH}) {
            for (std::int64_t n : sample) {
                const std::string words = nombreEnLettres(n, o, r);
                // ASSERT stops the test at the first wrong number instead of flooding the output
                // across six spelling and region runs.
                ASSERT_EQ(readBack(words), n) << '"' << words << '"';
                const std::string broken = brokenRule(n, words, o, r);
                ASSERT_TRUE(broken.empty()) << n << " \"" << words << "\": " << broken;
                // The class cut is checked on the same number and spelling as the words just read
                // back.
                expectClasses(n, words, nombreEnLettresParClasse(n, o, r));
                ++checked;
            }
        }
    }
    // Stores the count in the gtest XML report; the printed line shows it in the console run.
    RecordProperty("numbers_checked", static_cast<int>(checked));
    std::printf("%ld conversions read back and checked\n", checked);
}

// 100 000 decimals with 0 to 3 digits after the comma, the whole part drawn
// from the whole range, below 1 100 (0 included: the decimal part alone) or
// round thousands, read both ways in both spellings and three regions.
TEST(LettresCheck, DecimalsReadBackBothWays)
{
#if defined(__SANITIZE_ADDRESS__)
    // Same ratio as above: a tenth of the sample under the address sanitizer.
    constexpr int kSample = 10'000;
#else
    constexpr int kSample = 100'000;
#endif
    // The same fixed seed as the whole-number test, so this sample is also repeatable.
    std::mt19937_64 rng(1990);
    std::uniform_int_distribution<int> digitsAfterComma(0, kDecimales);
    // Three kinds of whole part, drawn evenly: any value, a small one below 1100 (0 and the
    // feminine un and une, up to "mille une"), or a round thousand.
    std::uniform_int_distribution<int> wholeKind(0, 2);
    // The largest whole part is the largest decimal's value in thousandths divided by 1000.
    std::uniform_int_distribution<std::int64_t> anyWhole(0, kPlusGrandDecimal / 1000);
    std::uniform_int_distribution<std::int64_t> smallWhole(0, 1099);
    std::uniform_int_distribution<std::int64_t> thousands(0, 999);
    std::vector<NombreDecimal> sample;
    for (int i = 0; i < kSample; ++i) {
        const int digits = digitsAfterComma(rng);
        const int kind = wholeKind(rng);
        const std::int64_t whole =
            kind == 0 ? anyWhole(rng) : kind == 1 ? smallWhole(rng) : thousands(rng) * 1000;
        const std::size_t written = static_cast<std::size_t>(digits);
        // The decimal part is drawn with exactly the written digits and then scaled: with 2
        // digits, 23 becomes 230 thousandths, and with 0 digits the range is just 0.
        std::uniform_int_distribution<std::int64_t> decimal(0, kPowersOfTen[written] - 1);
        sample.push_back({whole * 1000 + decimal(rng) * kPowersOfTen[3 - written], digits});
    }

    long checked = 0;
    for (Orthographe o : {R, T}) {
        for (Region r : {FR, BE, CH}) {
            for (const NombreDecimal& n : sample) {
                for (LectureDecimale lecture : {LectureDecimale::Unites, LectureDecimale::Virgule}) {
                    const std::string words = decimalEnLettres(n, lecture, o, r);
                    // Each reading is read back with its own reader.
                    const DecimalReadBack back = readBackDecimal(words, lecture);
                    // A failed reading gives -1 and can't match any drawn value.
                    ASSERT_EQ(back.milliemes, n.milliemes) << '"' << words << '"';
                    // The Unites reading names no decimal unit for zero.
                    const bool saysDigits = lecture == LectureDecimale::Virgule || n.partieDecimale() != 0;
                    ASSERT_EQ(back.chiffres, saysDigits ? n.chiffresApresVirgule : 0) << '"' << words << '"';
                    // Each number said is checked on its own, with its own value, so the rules for
                    // the final s apply to the whole part and to the decimal part separately.
                    for (const auto& [value, numberWords] : back.numbers) {
                        const std::string broken = brokenRule(value, numberWords, o, r);
                        ASSERT_TRUE(broken.empty()) << '"' << words << "\": " << broken;
                    }
                    ++checked;
                }
            }
        }
    }
    // Counts every reading checked: two per number, in each spelling and region.
    RecordProperty("decimals_checked", static_cast<int>(checked));
    std::printf("%ld decimal readings read back and checked\n", checked);
}

} // namespace
} // namespace compteur
