// SPDX-License-Identifier: GPL-3.0-or-later
// "Écrire en lettres" judged: the hard numbers written out here accepted in
// either spelling and refused in another region's words; the classic
// mistakes refused with their first wrong word and rule; then random numbers
// whose expected words, changed by one word or one join, are refused at that
// place.
#include "compteur/ecriture_en_lettres.h"

#include "compteur/groupes.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace compteur {
namespace {

// One-letter aliases keep the tables below short: T is the traditional spelling, R the 1990 one.
constexpr Orthographe R = Orthographe::Rectifiee;
constexpr Orthographe T = Orthographe::Traditionnelle;
// The order matches the column pairs of Hard::words: region index r reads columns 2r (traditional)
// and 2r + 1 (rectified).
constexpr std::array<Region, 3> kRegions = {Region::France, Region::Belgique, Region::Suisse};
// Loops over spellings try the traditional one first.
constexpr std::array<Orthographe, 2> kOrthographes = {T, R};

// A number's words in both spellings, for France, Belgium and Switzerland;
// nullptr: as in the region before.
struct Hard {
    std::int64_t n;
    // Array elements left out of an initializer are value-initialised to nullptr, so an entry
    // given only France's two strings has Belgium and Switzerland falling back to France through
    // wordsOf.
    std::array<const char*, 6> words; // France T, R, Belgique T, R, Suisse T, R
};

// An entry with four strings gives Switzerland Belgium's words: 71 in Switzerland is "septante et
// un". Explicit nullptrs skip Belgium only: 80 is "quatre-vingts" there but "huitante" in
// Switzerland.
const std::vector<Hard> kHard = {
    {21, {"vingt et un", "vingt-et-un"}},
    {71, {"soixante et onze", "soixante-et-onze", "septante et un", "septante-et-un"}},
    {80, {"quatre-vingts", "quatre-vingts", nullptr, nullptr, "huitante", "huitante"}},
    {81, {"quatre-vingt-un", "quatre-vingt-un", nullptr, nullptr, "huitante et un", "huitante-et-un"}},
    {91, {"quatre-vingt-onze", "quatre-vingt-onze", "nonante et un", "nonante-et-un"}},
    {100, {"cent", "cent"}},
    {200, {"deux cents", "deux-cents"}},
    {201, {"deux cent un", "deux-cent-un"}},
    {1000, {"mille", "mille"}},
    {2000, {"deux mille", "deux-mille"}},
    {80000, {"quatre-vingt mille", "quatre-vingt-mille", nullptr, nullptr, "huitante mille", "huitante-mille"}},
    {200000, {"deux cent mille", "deux-cent-mille"}},
    {1000000, {"un million", "un million"}},
    {2080000,
     {"deux millions quatre-vingt mille", "deux millions quatre-vingt-mille", nullptr, nullptr,
      "deux millions huitante mille", "deux millions huitante-mille"}},
    {999999999,
     {"neuf cent quatre-vingt-dix-neuf millions neuf cent quatre-vingt-dix-neuf mille neuf cent "
      "quatre-vingt-dix-neuf",
      "neuf-cent-quatre-vingt-dix-neuf millions neuf-cent-quatre-vingt-dix-neuf-mille-neuf-cent-"
      "quatre-vingt-dix-neuf",
      "neuf cent nonante-neuf millions neuf cent nonante-neuf mille neuf cent nonante-neuf",
      "neuf-cent-nonante-neuf millions neuf-cent-nonante-neuf-mille-neuf-cent-nonante-neuf"}},
};

// The words of `h` for region r in spelling o.
std::string wordsOf(const Hard& h, std::size_t r, Orthographe o)
{
    // Column offset within a region's pair: 0 for traditional, 1 for rectified.
    const std::size_t s = o == T ? 0 : 1;
    // Walks back one region while its cell is null. For 80 in Belgium (r = 1), traditional:
    // words[2] is null, so r becomes 0 and words[0], "quatre-vingts", is used. For 71 in
    // Switzerland, rectified: words[5] is null, so r becomes 1 and words[3], "septante-et-un", is
    // used. The loop never goes below France.
    while (r > 0 && h.words[2 * r + s] == nullptr)
        --r;
    return h.words[2 * r + s];
}

// Every hard number is checked in each region and under each class spelling, against its own words
// and against the other regions' words.
TEST(EcritureEnLettres, HardNumbersRightInEitherSpellingAndOnlyInTheirRegion)
{
    for (const Hard& h : kHard)
        for (std::size_t r = 0; r < kRegions.size(); ++r)
            for (const Orthographe chosen : kOrthographes) {
                const AEcrire nombre = aEcrire(h.n, kRegions[r]);
                // Whatever the class chose, words typed in either spelling are right.
                for (const Orthographe typed : kOrthographes)
                    EXPECT_TRUE(juge(wordsOf(h, r, typed), nombre, chosen).juste)
                        << h.n << " region " << r << ": " << wordsOf(h, r, typed);
                // An empty answer is judged wrong, and the correction it carries is the region's
                // words in the class's spelling.
                EXPECT_EQ(juge("", nombre, chosen).reponse, wordsOf(h, r, chosen));
                // Another region's words are refused only when they differ. For 21, Belgium's
                // words fall back to France's, so nothing is refused. For 71, "septante et un" is
                // refused in France.
                for (std::size_t other = 0; other < kRegions.size(); ++other)
                    if (wordsOf(h, other, T) != wordsOf(h, r, T)) {
                        EXPECT_FALSE(juge(wordsOf(h, other, T), nombre, chosen).juste)
                            << h.n << " region " << r << ": " << wordsOf(h, other, T);
                    }
            }
}

// Typing that does not change the words, and typing that does. What looks
// the same is the same: an accent typed apart from its letter, the en dash,
// the minus sign and the non-breaking hyphen.
TEST(EcritureEnLettres, CaseAndSpacesDoNotCountAccentsAndHyphensDo)
{
    // Every variant below is judged against 21 in France, traditional spelling.
    const AEcrire vingtEtUn = aEcrire(21, Region::France);
    // Accepted: any case, extra or tab spacing, one final full stop, spaces around a hyphen,
    // no-break and narrow no-break spaces as spaces, and the non-breaking hyphen, U+2010, en dash
    // and minus sign as hyphens.
    for (const char* right : {"Vingt et un", "VINGT ET UN", "  vingt   et\tun  ", "vingt et un.", "vingt et un .",
                              "vingt\u00a0et\u202fun", "vingt - et - un", "vingt\u2011et\u2010un",
                              "vingt\u2013et\u2013un", "vingt\u2212et\u2212un", "vingt \u2013 et \u2013 un"})
        EXPECT_TRUE(juge(right, vingtEtUn, T).juste) << right;
    // Refused: a change of join, doubled or dangling hyphens, two full stops, a comma, missing
    // spaces, the em dash, and two dashes in a row.
    for (const char* wrong : {"vingt et-un", "vingt--et--un", "-vingt et un", "vingt et un-", "vingt et un..",
                              "vingt, et un", "vingtetun", "vingt\u2014et\u2014un", "vingt\u2013\u2013et un"})
        EXPECT_FALSE(juge(wrong, vingtEtUn, T).juste) << wrong;
    // The combining acute U+0301 after "e", in either case, counts the same as a precomposed é.
    const AEcrire zero = aEcrire(0, Region::France);
    for (const char* right : {"zéro", "Zéro", "ZÉRO", "ze\u0301ro", "ZE\u0301RO", "Ze\u0301ro"})
        EXPECT_TRUE(juge(right, zero, R).juste) << right;
    // Refused: no accent, a grave accent (precomposed or combining), and an acute on the wrong
    // letter.
    for (const char* wrong : {"zero", "zèro", "ze\u0300ro", "zero\u0301", "z\u0301ero"})
        EXPECT_FALSE(juge(wrong, zero, R).juste) << wrong;
    // NombreDecimal holds thousandths and a digit count, so {3400, 1} is 3,4, read here as units
    // and tenths.
    const AEcrire dixiemes = aEcrire({3400, 1}, LectureDecimale::Unites, Region::France);
    EXPECT_TRUE(juge("trois unite\u0301s et quatre dixie\u0300mes", dixiemes, T).juste);
    // Nothing typed is no answer; a word is one.
    for (const char* none : {"", "   ", ".", " . ", "\t"})
        EXPECT_TRUE(sansReponse(none)) << '"' << none << '"';
    // A single hyphen, a comma or two full stops count as an answer, as does any word.
    for (const char* some : {"-", "un", ",", "..", "z"})
        EXPECT_FALSE(sansReponse(some)) << '"' << some << '"';
}

// The 1990 spelling with hyphens around "million", as RENOUVO and the CCDMD
// read the rectifications, is right too; half of it, or in the traditional
// spelling, is not.
TEST(EcritureEnLettres, MillionHyphenatedIn1990SpellingRight)
{
    // Each case is a right and a wrong way to write the same number with hyphens around "million".
    struct Case {
        std::int64_t n;
        Region region;
        const char* right;
        const char* wrong;
    };
    // Each right text must be accepted and each wrong one refused, under both class spellings.
    for (const Case& c : {
             Case{21'000'300, Region::France, "vingt-et-un-millions-trois-cents", "vingt-et-un-millions trois-cents"},
             Case{21'000'300, Region::France, "Vingt-et-un-millions-trois-cents.", "vingt et un-millions-trois cents"},
             Case{1'000'000, Region::France, "un-million", "un - million -"},
             Case{2'080'000, Region::France, "deux-millions-quatre-vingt-mille", "deux-millions-quatre-vingt mille"},
             Case{2'080'000, Region::Suisse, "deux-millions-huitante-mille", "deux millions-huitante-mille"},
             Case{200'000'071, Region::Belgique, "deux-cents-millions-septante-et-un", "deux-cents-millions septante et un"},
         })
        for (const Orthographe chosen : kOrthographes) {
            const AEcrire nombre = aEcrire(c.n, c.region);
            EXPECT_TRUE(juge(c.right, nombre, chosen).juste) << c.right;
            EXPECT_FALSE(juge(c.wrong, nombre, chosen).juste) << c.wrong;
        }
}

// A typed mistake and where its judgement must point in the right words.
struct Wrong {
    const char* typed;
    std::int64_t n;
    Orthographe chosen;
    // Zero-based index of the first wrong word. "quatre-vingt" for 80 is wrong at "vingts", word
    // 1.
    std::size_t motFaux;
    // The span may begin with the join before the word, as in "-un" or " mille".
    const char* marked; // the bytes marked in the right words
    Regle regle;
};

// GoogleTest finds this printer by argument-dependent lookup, so a failing parameter is shown as
// its typed text, number and spelling.
void PrintTo(const Wrong& w, std::ostream* os)
{
    *os << '"' << w.typed << "\" for " << w.n << (w.chosen == T ? " traditionnelle" : " rectifiée");
}

class Mistake : public ::testing::TestWithParam<Wrong> {};

TEST_P(Mistake, RefusedAtItsFirstWrongWordWithItsRule)
{
    const Wrong& w = GetParam();
    // Every mistake case is judged in France.
    const Jugement j = juge(w.typed, aEcrire(w.n, Region::France), w.chosen);
    EXPECT_FALSE(j.juste);
    EXPECT_EQ(j.motFaux, w.motFaux);
    // These assertions stop the test before substr when the span does not fit, where substr would
    // otherwise throw std::out_of_range.
    ASSERT_LE(j.debut, j.fin);
    ASSERT_LE(j.fin, j.reponse.size());
    EXPECT_EQ(j.reponse.substr(j.debut, j.fin - j.debut), w.marked) << j.reponse;
    EXPECT_EQ(j.regle, w.regle);
}

// A join is counted with the word after it. "deux cent vingt deux" for 222 is checked against
// "deux cent vingt-deux", whose words are deux (0), cent (1), vingt (2), deux (3). The missing
// hyphen is therefore marked as "-deux" at word 3.
INSTANTIATE_TEST_SUITE_P(
    EcritureEnLettres, Mistake,
    ::testing::Values(
        // Plurals of vingt and cent, mille, million.
        Wrong{"quatre-vingt", 80, T, 1, "vingts", Regle::PlurielVingtCent},
        Wrong{"quatre-vingt", 80, R, 1, "vingts", Regle::PlurielVingtCent},
        Wrong{"deux cent", 200, T, 1, "cents", Regle::PlurielVingtCent},
        Wrong{"deux cent", 200, R, 1, "cents", Regle::PlurielVingtCent},
        Wrong{"deux cent millions", 200000000, T, 1, "cents", Regle::PlurielVingtCent},
        Wrong{"deux cents mille", 200000, T, 1, "cent", Regle::PlurielVingtCent},
        Wrong{"quatre-vingts-deux", 82, T, 1, "vingt", Regle::PlurielVingtCent},
        Wrong{"deux millions quatre-vingts mille", 2080000, T, 3, "vingt", Regle::PlurielVingtCent},
        Wrong{"deux milles", 2000, T, 1, "mille", Regle::MilleInvariable},
        Wrong{"deux-milles", 2000, R, 1, "mille", Regle::MilleInvariable},
        Wrong{"deux million", 2000000, T, 1, "millions", Regle::Million},
        Wrong{"un millions", 1000000, R, 1, "million", Regle::Million},
        // Hyphens: 1990 spelling begun then dropped, the noun million joined.
        Wrong{"deux-cent un", 201, R, 2, "-un", Regle::TraitsDUnion},
        Wrong{"deux cent vingt deux", 222, T, 3, "-deux", Regle::TraitsDUnion},
        Wrong{"deux-cent-vingt-deux mille", 222000, R, 4, "-mille", Regle::TraitsDUnion},
        Wrong{"deux cent vingt-deux-mille", 222000, T, 4, " mille", Regle::TraitsDUnion},
        Wrong{"deux-millions quatre-vingt-mille", 2080000, R, 1, " millions", Regle::Million},
        // Mixed: marked where it leaves the spelling shown.
        Wrong{"deux cent vingt-et-un", 221, R, 1, "-cent", Regle::TraitsDUnion},
        // "et": forgotten, half hyphenated, put where it is not said.
        Wrong{"vingt-un", 21, T, 1, "et", Regle::EtDesDizaines},
        Wrong{"vingt-un", 21, R, 1, "et", Regle::EtDesDizaines},
        Wrong{"soixante-onze", 71, T, 1, "et", Regle::EtDesDizaines},
        Wrong{"vingt", 21, T, 1, "et", Regle::EtDesDizaines},
        Wrong{"vingt-et un", 21, T, 1, " et", Regle::EtDesDizaines},
        Wrong{"quatre-vingt-et-un", 81, R, 2, "un", Regle::EtDesDizaines},
        // Accents.
        Wrong{"zero", 0, T, 0, "zéro", Regle::Accents},
        // No classic rule: another word, a word too many, another region's.
        Wrong{"mille et un", 1001, T, 1, "un", Regle::Aucune},
        Wrong{"deux cents un", 200, T, 1, "cents", Regle::Aucune},
        Wrong{"un cent", 100, T, 0, "cent", Regle::Aucune},
        Wrong{"septante", 70, T, 0, "soixante", Regle::Aucune},
        Wrong{"", 7, T, 0, "sept", Regle::Aucune}));

// The correction in the spelling and the reading the pupil wrote, their slip
// marked there, whatever the class chose.
TEST(EcritureEnLettres, CorrectionFollowsTheSpellingWritten)
{
    // Short aliases for the two decimal readings.
    constexpr LectureDecimale U = LectureDecimale::Unites;
    constexpr LectureDecimale V = LectureDecimale::Virgule;
    // The correction is expected in the spelling the pupil wrote, whatever the class chose. `rule`
    // is the spelling the rule's examples must follow.
    struct Case {
        const char* typed;
        AEcrire nombre;
        Orthographe chosen;
        const char* reponse;
        const char* marked;
        Regle regle;
        Orthographe rule; // the spelling of the rule's examples
    };
    const Region F = Region::France;
    // In the first case the class is traditional, but the pupil used hyphens. The correction
    // therefore comes hyphenated, "deux-cent-trente-et-un", and the rule's examples are in the
    // 1990 spelling.
    for (const Case& c : {
             Case{"deux-cent-trente-et un", aEcrire(231, F), T, "deux-cent-trente-et-un", "-un", Regle::EtDesDizaines, R},
             Case{"deux cent trente et-un", aEcrire(231, F), R, "deux cent trente et un", " un", Regle::EtDesDizaines, T},
             Case{"deux-cents-vingt-deux-mille", aEcrire(222000, F), T, "deux-cent-vingt-deux-mille", "cent",
                  Regle::PlurielVingtCent, R},
             Case{"deux-cent", aEcrire(200, F), T, "deux-cents", "cents", Regle::PlurielVingtCent, R},
             Case{"deux cent", aEcrire(200, F), R, "deux cents", "cents", Regle::PlurielVingtCent, T},
             Case{"vingt-et-un-millions-trois cents", aEcrire(21'000'300, F), T, "vingt-et-un-millions-trois-cents",
                  "-cents", Regle::TraitsDUnion, R},
             Case{"vingt-et-un-million-trois-cents", aEcrire(21'000'300, F), R, "vingt-et-un-millions-trois-cents",
                  "millions", Regle::Million, R},
             Case{"trois virgul quatre", aEcrire({3400, 1}, U, F), T, "trois virgule quatre", "virgule", Regle::Aucune, T},
             Case{"trois unites et quatre dixièmes", aEcrire({3400, 1}, V, F), R, "trois unités et quatre dixièmes",
                  "unités", Regle::Accents, R},
             Case{"vingt-et-une unités et un dixièmes", aEcrire({21100, 1}, V, F), T,
                  "vingt-et-une unités et un dixième", "dixième", Regle::Aucune, R},
         }) {
        // Every case is a wrong answer that must keep the pupil's spelling and reading in its
        // correction.
        const Jugement j = juge(c.typed, c.nombre, c.chosen);
        EXPECT_FALSE(j.juste) << c.typed;
        EXPECT_EQ(j.reponse, c.reponse) << c.typed;
        // Guards the span before substr, as in the parameterised mistakes.
        ASSERT_LE(j.fin, j.reponse.size()) << c.typed;
        EXPECT_EQ(j.reponse.substr(j.debut, j.fin - j.debut), c.marked) << c.typed;
        EXPECT_EQ(j.regle, c.regle) << c.typed;
        // Checks the spelling used for the rule's examples, which follows the pupil's choice.
        EXPECT_EQ(j.orthographe, c.rule) << c.typed;
    }
}

TEST(EcritureEnLettres, DecimalNumbersInEitherReading)
{
    struct Case {
        NombreDecimal n;
        LectureDecimale lecture;
        const char* traditionnelle;
        const char* rectifiee;
    };
    constexpr LectureDecimale U = LectureDecimale::Unites;
    constexpr LectureDecimale V = LectureDecimale::Virgule;
    // In thousandths with a digit count: {45230, 2} is 45,23; {21001, 3} is 21,001; {200200, 1} is
    // 200,2; {50, 2} is 0,05.
    for (const Case& c : {
             Case{{45230, 2}, U, "quarante-cinq unités et vingt-trois centièmes",
                  "quarante-cinq unités et vingt-trois centièmes"},
             Case{{45230, 2}, V, "quarante-cinq virgule vingt-trois", "quarante-cinq virgule vingt-trois"},
             Case{{21001, 3}, U, "vingt et une unités et un millième", "vingt-et-une unités et un millième"},
             Case{{21001, 3}, V, "vingt et un virgule zéro zéro un", "vingt-et-un virgule zéro zéro un"},
             Case{{200200, 1}, U, "deux cents unités et deux dixièmes", "deux-cents unités et deux dixièmes"},
             Case{{50, 2}, V, "zéro virgule zéro cinq", "zéro virgule zéro cinq"},
         }) {
        // The pupil sees only the digits: either reading is right, whichever
        // the class chose.
        for (const LectureDecimale classe : {U, V})
            for (const Orthographe chosen : kOrthographes) {
                // Each number is built in the class's reading, yet both readings must pass under
                // both spellings.
                const AEcrire nombre = aEcrire(c.n, classe, Region::France);
                EXPECT_TRUE(juge(c.traditionnelle, nombre, chosen).juste) << c.traditionnelle;
                EXPECT_TRUE(juge(c.rectifiee, nombre, chosen).juste) << c.rectifiee;
            }
    }
    // "cent" without its plural is the first wrong word, word 1, and falls under the vingt/cent
    // plural rule.
    const AEcrire deuxCents = aEcrire({200200, 1}, LectureDecimale::Unites, Region::France);
    const Jugement pluriel = juge("deux cent unités et deux dixièmes", deuxCents, T);
    EXPECT_EQ(pluriel.motFaux, 1u);
    EXPECT_EQ(pluriel.regle, Regle::PlurielVingtCent);
    // "quarante-cinq" is two words, so "unites" is word 2. It is marked even though "centiemes" is
    // wrong too, because only the first wrong word counts.
    const AEcrire unites = aEcrire({45230, 2}, LectureDecimale::Unites, Region::France);
    const Jugement accents = juge("quarante-cinq unites et vingt-trois centiemes", unites, R);
    EXPECT_EQ(accents.motFaux, 2u);
    EXPECT_EQ(accents.reponse.substr(accents.debut, accents.fin - accents.debut), "unités");
    EXPECT_EQ(accents.regle, Regle::Accents);
}

// The words and the joins of a right text.
void cut(const std::string& text, std::vector<std::string>& words, std::string& joins)
{
    // Starting with one empty word means n joins always give n + 1 words. joins[i] lies between
    // words[i] and words[i + 1]. An empty text gives one empty word and no joins.
    words.assign(1, "");
    joins.clear();
    for (const char c : text)
        if (c == ' ' || c == '-') {
            joins += c;
            words.emplace_back();
        } else {
            words.back() += c;
        }
}

// Inverse of cut. It needs at least one word and one join fewer than the words.
std::string join(const std::vector<std::string>& words, const std::string& joins)
{
    std::string text = words[0];
    for (std::size_t i = 1; i < words.size(); ++i)
        text += joins[i - 1] + words[i];
    return text;
}

// Every right way to write `nombre`, the class's spelling first: both
// spellings, the 1990 one with hyphens around "million", and a decimal
// number's other reading.
std::vector<std::string> rightWays(const AEcrire& nombre, Orthographe chosen)
{
    // The class's spelling must come first, because checkChanges expects corrections in
    // ways.front() unconditionally.
    std::vector<std::string> ways = {chosen == T ? nombre.traditionnelle : nombre.rectifiee,
                                     chosen == T ? nombre.rectifiee : nombre.traditionnelle};
    std::vector<std::string> words;
    std::string joins;
    // From the rectified words, every join touching a word starting with "million" becomes a
    // hyphen. "deux millions quatre-vingt-mille" becomes "deux-millions-quatre-vingt-mille".
    // Without "million", this way repeats the rectified one.
    cut(nombre.rectifiee, words, joins);
    for (std::size_t j = 0; j < joins.size(); ++j)
        if (words[j].starts_with("million") || words[j + 1].starts_with("million"))
            joins[j] = '-';
    ways.push_back(join(words, joins));
    // Only a decimal number has another reading; for whole numbers these strings are empty.
    if (!nombre.autreTraditionnelle.empty()) {
        ways.push_back(nombre.autreTraditionnelle);
        ways.push_back(nombre.autreRectifiee);
    }
    return ways;
}

// How many joins differ.
std::size_t apart(const std::string& a, const std::string& b)
{
    // Compares position by position over a's length, so b must be at least as long. Callers only
    // compare join strings of the same word list.
    std::size_t n = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        n += a[i] != b[i];
    return n;
}

// Each right way, one word changed, is refused at that word; one join
// changed, refused at a join unless the change made another right way, and
// at that join, in that way, when no other way is as near.
void checkChanges(const AEcrire& nombre, std::mt19937_64& random)
{
    // The replacement words are distinct, so the loop drawing a different word always ends.
    static const std::vector<std::string> kOthers = {"un",  "deux",   "cent",  "cents",   "mille",
                                                     "et",  "vingts", "zéro",  "million", "soixante"};
    for (const Orthographe chosen : kOrthographes) {
        const std::vector<std::string> ways = rightWays(nombre, chosen);
        // Every right way must pass before its changed forms are tried.
        for (const std::string& way : ways)
            ASSERT_TRUE(juge(way, nombre, chosen).juste) << way;
        for (const std::string& way : ways) {
            std::vector<std::string> words;
            std::string joins;
            cut(way, words, joins);
            const std::size_t at = random() % words.size();
            std::vector<std::string> changed = words;
            // Redraws until the word really differs from the original.
            do
                changed[at] = kOthers[random() % kOthers.size()];
            while (changed[at] == words[at]);
            const Jugement j = juge(join(changed, joins), nombre, chosen);
            EXPECT_FALSE(j.juste) << join(changed, joins);
            // A changed word must be refused at its own index, and the original word must be
            // marked in the correction.
            EXPECT_EQ(j.motFaux, at) << join(changed, joins);
            EXPECT_EQ(j.reponse.substr(j.debut, j.fin - j.debut), words[at]) << join(changed, joins);
            // A one-word number has no join to flip.
            if (joins.empty())
                continue;
            const std::size_t link = random() % joins.size();
            std::string flipped = joins;
            // Swaps a space for a hyphen, or a hyphen for a space.
            flipped[link] = flipped[link] == ' ' ? '-' : ' ';
            const std::string text = join(words, flipped);
            const Jugement k = juge(text, nombre, chosen);
            // `right`: the flipped joins are exactly another right way of the same words. `alone`:
            // no other way of the same words, apart from this one, is within one flip of the
            // result. Example: flipping the first join of "deux millions quatre-vingt-mille" gives
            // joins "- --". The all-hyphen way "----" differs at one join only, so the judge may
            // correct toward that way instead.
            bool right = false;
            bool alone = true;
            for (const std::string& other : ways) {
                std::vector<std::string> otherWords;
                std::string otherJoins;
                cut(other, otherWords, otherJoins);
                if (otherWords != words)
                    continue;
                right = right || otherJoins == flipped;
                alone = alone && (otherJoins == joins || apart(otherJoins, flipped) > 1);
            }
            EXPECT_EQ(k.juste, right) << text;
            if (k.juste)
                continue;
            // A wrong join is marked from the join character itself.
            EXPECT_TRUE(k.reponse[k.debut] == ' ' || k.reponse[k.debut] == '-') << text;
            // A join always comes before a word, so the wrong word is never word 0.
            EXPECT_GE(k.motFaux, 1u) << text;
            // When the correction can only be this way, the mark falls on the word after the
            // flipped join: link + 1.
            if (way == ways.front() || alone) {
                EXPECT_EQ(k.reponse, way) << text;
                EXPECT_EQ(k.motFaux, link + 1) << text;
            }
        }
    }
}

TEST(EcritureEnLettres, RandomNumbersRightAsExpectedAndWrongWhereChanged)
{
    // A fixed seed makes every run draw the same numbers.
    std::mt19937_64 random(20240917);
    for (int i = 0; i < 4000; ++i) {
        // As many short numbers as long ones.
        static constexpr std::array<std::int64_t, 4> kMaxima = {99, 9999, 999999, kPlusGrandEnLettres};
        const std::int64_t n = static_cast<std::int64_t>(random() % (kMaxima[i % 4] + 1));
        const Region region = kRegions[random() % kRegions.size()];
        checkChanges(aEcrire(n, region), random);
        // `pas` keeps the thousandths a multiple of 10^(3 − chiffres), so no digit falls past the
        // chosen count. With chiffres = 2, pas is 10, and 45230 gives 45,23.
        const int chiffres = static_cast<int>(random() % (kDecimales + 1));
        static constexpr std::array<std::int64_t, kDecimales + 1> kPas = {1000, 100, 10, 1};
        const std::int64_t pas = kPas[static_cast<std::size_t>(chiffres)];
        const NombreDecimal d{static_cast<std::int64_t>(random() % (kPlusGrandDecimal / pas + 1)) * pas, chiffres};
        const LectureDecimale lecture = random() % 2 ? LectureDecimale::Unites : LectureDecimale::Virgule;
        checkChanges(aEcrire(d, lecture, region), random);
        // Stops at the first number that fails and names it, rather than running all 4000 rounds.
        if (HasFailure())
            FAIL() << "n = " << n << ", decimal " << d.milliemes << '/' << chiffres;
    }
}

TEST(EcritureEnLettres, QuestionAndVerdictTexts)
{
    // kInsecable is put before the colon and between digit groups, as the expected texts show.
    const std::string nbsp = kInsecable;
    const AEcrire nombre = aEcrire(2080000, Region::France);
    EXPECT_EQ(consigneEnLettres(nombre), "Écris en lettres" + nbsp + ": 2" + nbsp + "080" + nbsp + "000");
    // Said digit by digit: the number's words would be the answer.
    EXPECT_EQ(consigneEnLettresParlee(nombre), "Écris en lettres" + nbsp + ": deux, zéro, huit, zéro, zéro, zéro, zéro");
    // {1063, 3} is 1,063, so the comma is said as "virgule" between the digits.
    EXPECT_EQ(consigneEnLettresParlee(aEcrire({1063, 3}, LectureDecimale::Unites, Region::France)),
              "Écris en lettres" + nbsp + ": un, virgule, zéro, six, trois");
    // The shown prompt writes a Belgian decimal with the comma: 45,23.
    EXPECT_EQ(consigneEnLettres(aEcrire({45230, 2}, LectureDecimale::Virgule, Region::Belgique)),
              "Écris en lettres" + nbsp + ": 45,23");

    const AEcrire deuxCents = aEcrire(200, Region::France);
    // A right answer in another case and spelling still gets the plain "Bravo !".
    EXPECT_EQ(verdictEnLettres(juge("Deux-cents", deuxCents, T)).texte, "Bravo" + nbsp + "!");
    EXPECT_EQ(verdictEnLettresParle(juge("deux cents", deuxCents, R)), "Bravo" + nbsp + "!");
    const Jugement pluriel = juge("deux-cent", deuxCents, R);
    const Verdict shown = verdictEnLettres(pluriel);
    const std::string regle = texteDeLaRegle(Regle::PlurielVingtCent, R);
    // The shown verdict gives the correction and then the rule; its span covers "cents" inside the
    // text.
    EXPECT_EQ(shown.texte, "Non" + nbsp + ": la réponse est deux-cents. " + regle);
    EXPECT_EQ(shown.texte.substr(shown.debut, shown.fin - shown.debut), "cents");
    // The spoken verdict spells the marked word letter by letter before the rule.
    EXPECT_EQ(verdictEnLettresParle(pluriel),
              "Non" + nbsp + ": la réponse est deux-cents. « cents » s'écrit c, e, n, t, s. " + regle);
    // A join mistake is spoken as the join expected between the two words that surround it.
    EXPECT_EQ(verdictEnLettresParle(juge("deux-cent un", aEcrire(201, Region::France), R)),
              "Non" + nbsp + ": la réponse est deux-cent-un. Entre « cent » et « un », un trait d'union. "
                  + texteDeLaRegle(Regle::TraitsDUnion, R));
    EXPECT_EQ(verdictEnLettresParle(juge("vingt-et un", aEcrire(21, Region::France), T)),
              "Non" + nbsp + ": la réponse est vingt et un. Entre « vingt » et « et », un espace. "
                  + texteDeLaRegle(Regle::EtDesDizaines, T));
    EXPECT_EQ(verdictEnLettresParle(juge("zero", aEcrire(0, Region::France), T)),
              "Non" + nbsp + ": la réponse est zéro. « zéro » s'écrit z, e accent aigu, r, o. "
                  + texteDeLaRegle(Regle::Accents, T));
    // No classic rule: the words alone.
    const Verdict septante = verdictEnLettres(juge("septante", aEcrire(70, Region::France), T));
    // With no classic rule, only the correction is given, and its span still marks the first wrong
    // word.
    EXPECT_EQ(septante.texte, "Non" + nbsp + ": la réponse est soixante-dix.");
    EXPECT_EQ(septante.texte.substr(septante.debut, septante.fin - septante.debut), "soixante");
    // The rule's examples in the spelling the pupil followed, not the class's.
    EXPECT_EQ(verdictEnLettres(juge("deux cent", deuxCents, R)).texte,
              "Non" + nbsp + ": la réponse est deux cents. " + texteDeLaRegle(Regle::PlurielVingtCent, T));
}

// Every rule told in both spellings, as the program writes its texts; the
// 1990 plurals' examples hyphenated.
TEST(EcritureEnLettres, RuleTexts)
{
    // No rule gives an empty text.
    EXPECT_EQ(texteDeLaRegle(Regle::Aucune, T), "");
    // Every rule, in each spelling, must end with a full stop and put a no-break space, never a
    // plain one, before its colon.
    for (const Regle regle : {Regle::PlurielVingtCent, Regle::MilleInvariable, Regle::EtDesDizaines,
                              Regle::TraitsDUnion, Regle::Million, Regle::Accents})
        for (const Orthographe o : kOrthographes) {
            const std::string texte = texteDeLaRegle(regle, o);
            EXPECT_FALSE(texte.empty());
            EXPECT_TRUE(texte.ends_with('.')) << texte;
            EXPECT_EQ(texte.find(" :"), std::string::npos) << texte;
            EXPECT_NE(texte.find(std::string(kInsecable) + ":"), std::string::npos) << texte;
            // The 1990 examples for plurals and mille must not show the unhyphenated forms.
            if (o == R && (regle == Regle::PlurielVingtCent || regle == Regle::MilleInvariable)) {
                for (const char* traditional : {"deux cent", "deux mille"})
                    EXPECT_EQ(texte.find(traditional), std::string::npos) << texte;
            }
        }
    // Million in 1990 spelling: the two readings of the rectifications
    // given, each right, neither as the only one.
    const std::string million = texteDeLaRegle(Regle::Million, R);
    // Both readings must appear in the 1990 million rule text, and each must be judged right even
    // for a traditional class.
    for (const char* way : {"deux millions trois-cents", "deux-millions-trois-cents"}) {
        EXPECT_NE(million.find(way), std::string::npos) << million;
        EXPECT_TRUE(juge(way, aEcrire(2'000'300, Region::France), T).juste) << way;
    }
    // The text must not say "même".
    EXPECT_EQ(million.find("même"), std::string::npos) << million;
    // The traditional million rule must not mention "rectifiée".
    EXPECT_EQ(texteDeLaRegle(Regle::Million, T).find("rectifiée"), std::string::npos);
}

} // namespace
} // namespace compteur
