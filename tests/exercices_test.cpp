// SPDX-License-Identifier: GPL-3.0-or-later
// The practice questions: their texts as a table, then ten thousand questions
// per exercise and range drawn from seeds: each within the range, none twice in
// a series, each answer found again by reading the question's own text, and
// the shares of inner zeros, of carries and borrows and of the tens that
// regions say differently. The same for decimal numbers, with the share of
// steps that cross the comma. Then what the voice says digit by digit, and
// "chiffre des, nombre de" series that give no answer away.
#include "compteur/exercices.h"
#include "typographie.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <set>

namespace compteur {
namespace {

// Checks the practice-question module from end to end. Fixed cases pin down the text of each kind
// of question, the verdicts, the score and the counter cells marked, for whole numbers and for
// numbers kept in thousandths. Helpers parse a question's shown text back into its answer
// (readNumber with answerOf, readDecimal with decimalAnswerOf), so generated series are checked
// against what a pupil reads. The series tests draw a thousand or more seeded series per exercise
// and range, assert bounds and no repeats inside a series, and print counted shares before holding
// them to thresholds. T and FR are the spelling and region used wherever a test does not vary
// them.
constexpr Orthographe T = Orthographe::Traditionnelle;
constexpr Region FR = Region::France;

TEST(Consigne, WritesEachKindOfQuestion)
{
    // Each pair is a question and its expected text, with the Question fields given as exercise,
    // number, step, column, chiffreDes flag, answer. Columns count from the right with 1 as the
    // units, so column 5 of 768249351 is its digit 4, and the number of hundreds (column 3) keeps
    // 7682493.
    const std::pair<Question, const char*> cases[] = {
        {{Exercice::Ecrire, 768249, 0, 0, true, 768249},
         "Écris en chiffres : sept cent soixante-huit mille deux cent quarante-neuf"},
        {{Exercice::Calculer, 1999999, 1000, 0, true, 2000999}, "Calcule : 1 999 999 + 1 000"},
        {{Exercice::Calculer, 40005, -10, 0, true, 39995}, "Calcule : 40 005 \u2212 10"},
        {{Exercice::Chiffre, 768249351, 0, 5, true, 4},
         "Dans 768 249 351, quel est le chiffre des dizaines de mille ?"},
        {{Exercice::Chiffre, 768249351, 0, 3, false, 7682493}, "Dans 768 249 351, quel est le nombre de centaines ?"},
        {{Exercice::Chiffre, 768249, 0, 1, false, 768249}, "Dans 768 249, quel est le nombre d'unités ?"},
        {{Exercice::Chiffre, 768249, 0, 4, false, 768}, "Dans 768 249, quel est le nombre d'unités de mille ?"},
    };
    // Every expected string in this file is passed through insecables before it is compared, so
    // both sides follow the same spacing rule.
    for (const auto& [question, text] : cases)
        EXPECT_EQ(consigne(question, T, FR), insecables(text));
    // cases[2] is 40005 minus 10: spoken, the number is read in words and the minus sign becomes
    // "moins".
    EXPECT_EQ(consigneParlee(cases[2].first, T, FR), insecables("Calcule : quarante mille cinq moins dix"));
}

// The number dictated is never in the text shown: the voice says it in the
// region's words, and the results keep it as the class writes it.
TEST(Consigne, DictatesWithoutShowingTheNumber)
{
    const Question whole{Exercice::Dictee, 4052, 0, 0, true, 4052};
    // The decimal question holds 45200 thousandths, written 45,2, on a decimal counter and read
    // with the word virgule.
    const Question decimal{Exercice::Dictee, 45200, 0, 0, true, 45200, Tableau(true), LectureDecimale::Virgule};
    // Both kinds show the same instruction, and the announced text is that same instruction, so
    // only the voice carries the number.
    for (const Question& q : {whole, decimal}) {
        EXPECT_EQ(consigne(q, T, FR), "Écoute, puis écris le nombre en chiffres.");
        EXPECT_EQ(consigneAnnoncee(q, T, FR), consigne(q, T, FR));
    }
    EXPECT_EQ(consigneParlee(whole, T, FR), "quatre mille cinquante-deux");
    // The rectified spelling joins every word of the number with hyphens, where the traditional
    // one above writes "quatre mille" apart.
    EXPECT_EQ(nombreDicte(whole, Orthographe::Rectifiee, FR), "quatre-mille-cinquante-deux");
    // The Belgian region says 71 as septante et un.
    EXPECT_EQ(nombreDicte({Exercice::Dictee, 71, 0, 0, true, 71}, T, Region::Belgique), "septante et un");
    EXPECT_EQ(nombreDicte(decimal, T, FR), "quarante-cinq virgule deux");
    // The kept question shows the number in digits after "dictée", so the results show what was
    // asked.
    EXPECT_EQ(questionGardee(whole, T, FR), insecables("dictée : 4 052"));
    EXPECT_EQ(questionGardee(decimal, T, FR), insecables("dictée : 45,2"));
    EXPECT_EQ(verdict(false, whole), insecables("Non : la réponse est 4 052."));
    EXPECT_EQ(verdict(false, decimal), insecables("Non : la réponse est 45,2."));
    // Another exercise keeps its question as shown.
    const Question ecrire{Exercice::Calculer, 40005, -10, 0, true, 39995};
    EXPECT_EQ(questionGardee(ecrire, T, FR), consigne(ecrire, T, FR));
}

// Dictated numbers are drawn as numbers to write: the same seed, the same numbers.
TEST(Serie, DictatesTheNumbersToWrite)
{
    // For each seed, a Dictee series and an Ecrire series are drawn with the same arguments. They
    // must give the same numbers in the same order, with the answer equal to the number and a
    // decimal counter only when decimals were asked for.
    for (const bool decimaux : {false, true}) {
        for (std::uint64_t seed = 1; seed <= 50; ++seed) {
            const std::vector<Question> ecrire = serie(Exercice::Ecrire, 999'999, seed, decimaux);
            const std::vector<Question> dictee = serie(Exercice::Dictee, 999'999, seed, decimaux);
            ASSERT_EQ(dictee.size(), ecrire.size());
            for (std::size_t i = 0; i < dictee.size(); ++i) {
                EXPECT_EQ(dictee[i].exercice, Exercice::Dictee);
                EXPECT_EQ(dictee[i].nombre, ecrire[i].nombre);
                EXPECT_EQ(dictee[i].reponse, dictee[i].nombre);
                EXPECT_EQ(dictee[i].tableau.decimaux(), decimaux);
            }
        }
    }
}

TEST(Verdict, SaysRightWrongAndTheScore)
{
    // With a right answer, the verdict is only praise, whatever the number.
    EXPECT_EQ(verdict(true, 5), insecables("Bravo !"));
    EXPECT_EQ(verdict(false, 768249351), insecables("Non : la réponse est 768 249 351."));
    // 0 and 1 take the singular "bonne réponse", and 2 or more take the plural.
    const std::pair<int, const char*> scores[] = {
        {10, "10 bonnes réponses sur 10."}, {8, "8 bonnes réponses sur 10."},
        {1, "1 bonne réponse sur 10."}, {0, "0 bonne réponse sur 10."}};
    for (const auto& [right, text] : scores)
        EXPECT_EQ(score(right, 10), insecables(text));
}

// The cells marked under a wrong answer: every column whose digit differs,
// the columns only one of the two numbers reaches included.
TEST(Verdict, MarksTheColumnsThatDiffer)
{
    // Columns count from the right. 4789 against 47489 aligns as 04789 against 47489, so columns
    // 3, 4 and 5 differ. 100000 against 1000 gives 4, 5 and 6, because a column only one number
    // reaches counts even where its digit is 0.
    const struct {
        std::int64_t donne, attendu;
        std::vector<int> colonnes;
    } cases[] = {
        {47489, 47489, {}},
        {47389, 47489, {3}},
        {4926, 3926, {4}},
        {4789, 47489, {3, 4, 5}},
        {100000, 1000, {4, 5, 6}},
        {0, 5, {1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(colonnesFausses(c.donne, c.attendu), c.colonnes) << c.donne << " for " << c.attendu;
}

// The cells a "chiffre des" or "nombre de" answer stands in.
TEST(Verdict, MarksTheAnswerInTheNumber)
{
    // A chiffre des question marks only its own column. A nombre de question marks its column and
    // every column to the left up to the leading digit: column 3 of 47489 gives 3, 4 and 5, and
    // column 2 of 105 gives 2 and 3.
    const struct {
        Question question;
        std::vector<int> colonnes;
    } cases[] = {
        {{Exercice::Chiffre, 47489, 0, 3, true, 4}, {3}},
        {{Exercice::Chiffre, 47489, 0, 3, false, 474}, {3, 4, 5}},
        {{Exercice::Chiffre, 768249351, 0, 8, false, 76}, {8, 9}},
        {{Exercice::Chiffre, 105, 0, 2, false, 10}, {2, 3}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(colonnesDeLaReponse(c.question), c.colonnes) << consigne(c.question, T, FR);
}

// Reads a grouped number at the start of `text`: "1 999 999 + 1 000" gives
// 1999999, and `text` is left at " + 1 000".
std::int64_t readNumber(std::string& text)
{
    std::string digits;
    std::size_t i = 0;
    const auto digitAt = [&text](std::size_t at) {
        return at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]));
    };
    // A no-break space counts as a group separator only when a digit follows it. Anything else
    // ends the number and stays in text.
    const std::string group = "\u00a0";
    while (digitAt(i) || (text.compare(i, group.size(), group) == 0 && digitAt(i + group.size()))) {
        if (digitAt(i))
            digits += text[i++];
        else
            i += group.size();
    }
    // The characters read are removed, so the caller continues with what follows the number.
    text.erase(0, i);
    // text must begin with a digit; otherwise digits stays empty and std::stoll throws
    // std::invalid_argument.
    return std::stoll(digits);
}

// The answer, from the question's text alone.
std::int64_t answerOf(const Question& q)
{
    // An Ecrire question is checked by rebuilding its expected text from nombreEnLettres. A
    // mismatch returns -1, so the comparison with the stored answer fails.
    std::string text = consigne(q, T, FR);
    if (q.exercice == Exercice::Ecrire)
        return text == insecables("Écris en chiffres : ") + nombreEnLettres(q.reponse, T, FR) ? q.reponse : -1;
    if (q.exercice == Exercice::Calculer) {
        text.erase(0, insecables("Calcule : ").size());
        const std::int64_t a = readNumber(text);
        // After the first number comes either " + " or a space, the minus sign U+2212 and a space.
        // That sign takes three bytes in UTF-8, so the second separator is five bytes long.
        const bool plus = text.rfind(" + ", 0) == 0;
        text.erase(0, plus ? 3 : std::string(" \u2212 ").size());
        const std::int64_t b = readNumber(text);
        return plus ? a + b : a - b;
    }
    // A Chiffre question: the number is read back and turned into plain digits, so "Dans 768 249
    // 351" gives the string 768249351.
    text.erase(0, std::string("Dans ").size());
    const std::string number = std::to_string(readNumber(text));
    // Each column name maps to its position counted from the right, with 1 as the units.
    static const std::map<std::string, int> columns = {
        {"unités", 1}, {"dizaines", 2}, {"centaines", 3},
        {"unités de mille", 4}, {"dizaines de mille", 5}, {"centaines de mille", 6},
        {"unités de millions", 7}, {"dizaines de millions", 8}, {"centaines de millions", 9}};
    const bool digit = text.find("chiffre des ") != std::string::npos;
    // "chiffre des " is 12 characters and "nombre d" is 8; the column name runs from there up to
    // the closing " ?".
    const std::size_t from = text.find(digit ? "chiffre des " : "nombre d") + (digit ? 12 : 8);
    std::string name = text.substr(from, text.size() - insecables(" ?").size() - from);
    // After "nombre d" comes either an apostrophe, as in d'unités, or "e ", as in de centaines.
    // Removing it leaves the bare column name.
    if (!digit)
        name.erase(0, name[0] == '\'' ? 1 : 2);
    const int column = columns.at(name);
    // kept is the count of digits from the left up to the asked column. For 768249351 and column
    // 3, kept is 9 − 3 + 1 = 7, so the digit is number[6], which is 3, and the number of hundreds
    // is the first seven digits, 7682493.
    const std::size_t kept = number.size() - static_cast<std::size_t>(column) + 1;
    return digit ? number[kept - 1] - '0' : std::stoll(number.substr(0, kept));
}

// True when any 0 follows the leading digit, trailing zeros included: 4052 and 450 count, while 45
// and 0 do not.
bool innerZero(std::int64_t n)
{
    return std::to_string(n).find('0', 1) != std::string::npos;
}

// A carry or borrow: the digit in the step's column is 9 going up, 0 going down.
bool crosses(const Question& q)
{
    const std::string n = std::to_string(q.nombre);
    // The step's column is its digit count, so a step of ±10 acts on column 2. For 40005 − 10 the
    // tens digit is 0, a borrow; for 1999999 + 1000 the thousands digit is 9, a carry.
    const std::size_t column = std::to_string(q.pas > 0 ? q.pas : -q.pas).size();
    // When the step has more digits than the number, there is no digit to test, and the question
    // counts as no crossing.
    if (column > n.size())
        return false;
    return n[n.size() - column] == (q.pas > 0 ? '9' : '0');
}

// Looks at the tens digit of each class of three digits, from the right; 7, 8 or 9 there means the
// class ends in 70 to 99. 768249 has tens digits 4 and 6, so it gives false; 71 gives true; 0
// gives false because the loop never runs.
bool regionalTens(std::int64_t n)
{
    for (; n > 0; n /= 1000) {
        if ((n / 10) % 10 >= 7)
            return true;
    }
    return false;
}

TEST(Serie, QuestionsThatTeach)
{
    // names is indexed by the exercise's enumerator value, so it must follow the enum's order.
    const char* names[] = {"Écrire", "Calculer", "Chiffre"};
    for (Exercice exercice : {Exercice::Ecrire, Exercice::Calculer, Exercice::Chiffre}) {
        for (std::int64_t maximum : {999LL, 999'999LL, 999'999'999LL}) {
            // These counts cover every question of the 1000 seeded series for one exercise and
            // range; the shares are computed from them after the loop.
            int questions = 0, zeros = 0, crossing = 0, regional = 0, nombreDe = 0;
            std::map<int, int> columns;
            for (std::uint64_t seed = 1; seed <= 1000; ++seed) {
                const std::vector<Question> series = serie(exercice, maximum, seed);
                ASSERT_EQ(series.size(), std::size_t(kQuestionsParSerie));
                // seen is reset for each series, so a number may come back in another series but
                // never within one.
                std::set<std::int64_t> seen;
                for (const Question& q : series) {
                    ASSERT_EQ(q.exercice, exercice);
                    ASSERT_TRUE(seen.insert(q.nombre).second) << "twice: " << q.nombre << ", seed " << seed;
                    ASSERT_GE(q.nombre, 0);
                    ASSERT_LE(q.nombre, maximum);
                    ASSERT_GE(q.reponse, 0);
                    ASSERT_LE(q.reponse, maximum);
                    // The answer read back from the shown text must equal the stored one.
                    ASSERT_EQ(answerOf(q), q.reponse) << consigne(q, T, FR);
                    if (exercice == Exercice::Chiffre) {
                        const int digits = static_cast<int>(std::to_string(q.nombre).size());
                        // The asked column must be one the number actually has.
                        ASSERT_LE(q.colonne, digits);
                        // A number of units that is neither the whole number
                        // again nor the leading digit again.
                        if (!q.chiffreDes) {
                            ASSERT_GT(q.colonne, 1) << consigne(q, T, FR);
                            ASSERT_LT(q.colonne, digits) << consigne(q, T, FR);
                        }
                        nombreDe += !q.chiffreDes;
                    }
                    if (exercice == Exercice::Calculer) {
                        ASSERT_LE(std::llabs(q.pas), maximum);
                    }
                    ++questions;
                    // Every exercise feeds all three tallies, but only the one that suits the
                    // exercise is printed and checked.
                    zeros += innerZero(q.nombre);
                    crossing += crosses(q);
                    regional += regionalTens(q.nombre);
                }
            }
            // Shares are printed for reading in the test output, then bounded. Inner zeros must
            // fall between 25 and 45 percent for every exercise and range.
            const double zeroShare = double(zeros) / questions;
            std::printf("%s up to %lld: %d questions, inner zeros %.1f %%", names[static_cast<int>(exercice)],
                        static_cast<long long>(maximum), questions, 100.0 * zeroShare);
            if (exercice == Exercice::Calculer)
                std::printf(", carries or borrows %.1f %%", 100.0 * crossing / questions);
            if (exercice == Exercice::Ecrire)
                std::printf(", a class with 70 to 99 %.1f %%", 100.0 * regional / questions);
            if (exercice == Exercice::Chiffre)
                std::printf(", \"nombre de\" %.1f %%", 100.0 * nombreDe / questions);
            std::printf("\n");
            EXPECT_GT(zeroShare, 0.25);
            EXPECT_LT(zeroShare, 0.45);
            if (exercice == Exercice::Calculer) {
                EXPECT_GT(double(crossing) / questions, 0.6);
            }
            if (exercice == Exercice::Ecrire) {
                EXPECT_GT(double(regional) / questions, 0.5);
            }
            if (exercice == Exercice::Chiffre) {
                // The smallest range asks nombre de less often. In a three-digit number only
                // column 2 is neither the units nor the leading digit, and a two-digit number has
                // no such column.
                EXPECT_GT(double(nombreDe) / questions, maximum == 999 ? 0.2 : 0.35);
            }
        }
    }
}

TEST(Serie, TheSameSeedMakesTheSameSeries)
{
    // Two draws with seed 42 must match, and a draw with seed 43 must differ.
    const std::vector<Question> a = serie(Exercice::Calculer, 999'999, 42);
    const std::vector<Question> b = serie(Exercice::Calculer, 999'999, 42);
    const std::vector<Question> c = serie(Exercice::Calculer, 999'999, 43);
    const auto numbers = [](const std::vector<Question>& s) {
        std::vector<std::int64_t> n;
        for (const Question& q : s)
            n.push_back(q.nombre * 1'000'000'000'000 + q.pas);
        return n;
    };
    EXPECT_EQ(numbers(a), numbers(b));
    EXPECT_NE(numbers(a), numbers(c));
}

// Decimal numbers.

// Stands for lettres.h's words of a decimal number, which its own tests
// cover: what the question hands over, the number as written and the reading.
std::string motsTemoins(const NombreDecimal& n, LectureDecimale lecture, Orthographe, Region)
{
    // Appended in place: GCC 12 for MinGW warns of an overlap in a literal plus a string.
    std::string temoin = "[";
    // The words are the class's written number in brackets with the reading, so 45230 read with
    // virgule gives "[45,23 virgule]". Orthographe and region are ignored, and decimalAnswerOf
    // reads the number back from inside the brackets.
    temoin.append(ecritureDecimale(n)).append(lecture == LectureDecimale::Virgule ? " virgule]" : " unités]");
    return temoin;
}

// Builds a question on the decimal counter, with number and answer in thousandths, read with
// unités unless virgule is set.
Question decimale(Exercice exercice, std::int64_t nombre, std::int64_t pas, int colonne, bool chiffreDes,
                  std::int64_t reponse, bool virgule = false)
{
    return {exercice, nombre, pas, colonne, chiffreDes, reponse, Tableau(true),
            virgule ? LectureDecimale::Virgule : LectureDecimale::Unites};
}

TEST(Decimaux, WritesAValueAsTheClassDoes)
{
    const std::pair<std::int64_t, const char*> cases[] = {
        {45200, "45,2"}, {45230, "45,23"}, {4000, "4"}, {4999, "4,999"},
        {10, "0,01"}, {0, "0"}, {1234050, "1 234,05"}, {999999999, "999 999,999"},
    };
    // sansZerosInutiles keeps the value in thousandths and drops trailing decimal zeros only in
    // writing: 45200 is written 45,2, 4000 is written 4, and 10 is written 0,01.
    for (const auto& [milliemes, text] : cases) {
        const NombreDecimal n = sansZerosInutiles(milliemes);
        EXPECT_EQ(n.milliemes, milliemes);
        EXPECT_EQ(ecritureDecimale(n), insecables(text));
    }
}

TEST(Decimaux, NamesEachRange)
{
    const struct {
        std::int64_t maximum;
        bool decimaux;
        std::int64_t plafond;
        const char* text;
    } cases[] = {
        {999, false, 999, "Jusqu'à 999"},
        {999'999'999, false, 999'999'999, "Jusqu'à 999 999 999"},
        {999, true, 9'999, "Jusqu'à 9,999"},
        {999'999, true, 999'999, "Jusqu'à 999,999"},
        {999'999'999, true, 999'999'999, "Jusqu'à 999 999,999"},
    };
    // jusqua writes the range's label. plafondDecimal gives the largest decimal value in
    // thousandths: 999 gives 9999, written 9,999, with one whole digit, while 999999 and 999999999
    // keep their own value.
    for (const auto& c : cases) {
        EXPECT_EQ(jusqua(c.maximum, c.decimaux), insecables(c.text));
        if (c.decimaux) {
            EXPECT_EQ(plafondDecimal(c.maximum), c.plafond);
        }
    }
}

TEST(Decimaux, WritesEachKindOfQuestion)
{
    // Decimal columns count from the thousandths: 1 is millièmes, 2 centièmes, 3 dixièmes and 4
    // unités. For 45230, column 3 gives the digit 2 and 452 tenths, and column 4 gives 45 units.
    const std::pair<Question, const char*> cases[] = {
        {decimale(Exercice::Ecrire, 45230, 0, 0, true, 45230, true), "Écris en chiffres : [45,23 virgule]"},
        {decimale(Exercice::Ecrire, 1234050, 0, 0, true, 1234050), "Écris en chiffres : [1 234,05 unités]"},
        {decimale(Exercice::Calculer, 3990, 10, 0, true, 4000), "Calcule : 3,99 + 0,01"},
        {decimale(Exercice::Calculer, 5000, -1, 0, true, 4999), "Calcule : 5 \u2212 0,001"},
        {decimale(Exercice::Calculer, 1234500, 10000, 0, true, 1244500), "Calcule : 1 234,5 + 10"},
        {decimale(Exercice::Chiffre, 45230, 0, 3, true, 2), "Dans 45,23, quel est le chiffre des dixièmes ?"},
        {decimale(Exercice::Chiffre, 45230, 0, 3, false, 452), "Dans 45,23, quel est le nombre de dixièmes ?"},
        {decimale(Exercice::Chiffre, 45230, 0, 4, false, 45), "Dans 45,23, quel est le nombre d'unités ?"},
        {decimale(Exercice::Chiffre, 45235, 0, 1, false, 45235), "Dans 45,235, quel est le nombre de millièmes ?"},
        {decimale(Exercice::Chiffre, 520, 0, 2, true, 2), "Dans 0,52, quel est le chiffre des centièmes ?"},
    };
    // consigne takes the words function as its last argument, and motsTemoins lets the expected
    // text show which number was handed over and how it is read.
    for (const auto& [question, text] : cases)
        EXPECT_EQ(consigne(question, T, FR, motsTemoins), insecables(text));
    // The digits need no words.
    EXPECT_EQ(consigne(cases[2].first, T, FR), insecables(cases[2].second));
    // Spoken, a subtraction read with unités says each operand through the words function and
    // "moins" for the sign. A Chiffre question says its number digit by digit.
    const std::pair<Question, const char*> spoken[] = {
        {cases[0].first, "Écris en chiffres : [45,23 virgule]"},
        {cases[3].first, "Calcule : [5 unités] moins [0,001 unités]"},
        {cases[6].first, "Dans quatre, cinq, virgule, deux, trois, quel est le nombre de dixièmes ?"},
    };
    for (const auto& [question, text] : spoken)
        EXPECT_EQ(consigneParlee(question, T, FR, motsTemoins), insecables(text));
}

TEST(Decimaux, WritesTheRightAnswerAsTheClassDoes)
{
    // A Chiffre answer is a count written as a whole number, so 452 tenths shows 452, not 0,452.
    // Ecrire and Calculer answers are thousandths written with the comma, so 4000 shows 4.
    const std::pair<Question, const char*> cases[] = {
        {decimale(Exercice::Ecrire, 45200, 0, 0, true, 45200), "Non : la réponse est 45,2."},
        {decimale(Exercice::Ecrire, 1234050, 0, 0, true, 1234050), "Non : la réponse est 1 234,05."},
        {decimale(Exercice::Calculer, 3990, 10, 0, true, 4000), "Non : la réponse est 4."},
        {decimale(Exercice::Chiffre, 45230, 0, 3, false, 452), "Non : la réponse est 452."},
        {{Exercice::Chiffre, 768249351, 0, 3, false, 7682493}, "Non : la réponse est 7 682 493."},
    };
    for (const auto& [question, text] : cases) {
        EXPECT_EQ(verdict(false, question), insecables(text));
        EXPECT_EQ(verdict(true, question), insecables("Bravo !"));
        // The spoken verdict for a right answer is also only the praise.
        EXPECT_EQ(verdictParle(true, question), insecables("Bravo !"));
    }
}

// In thousandths, the columns are the decimal counter's cells.
TEST(Decimaux, MarksTheCells)
{
    // On the decimal counter, column 1 is the thousandths. 500 against 50 is 500 against 050, so
    // columns 2 and 3 differ; 4999 against 5000 differs in all four columns.
    const struct {
        std::int64_t donne, attendu;
        std::vector<int> colonnes;
    } fausses[] = {
        {45200, 45200, {}}, {45000, 45200, {3}}, {500, 50, {2, 3}}, {500, 1500, {4}}, {4999, 5000, {1, 2, 3, 4}},
    };
    for (const auto& c : fausses)
        EXPECT_EQ(colonnesFausses(c.donne, c.attendu), c.colonnes) << c.donne << " for " << c.attendu;
    // The answer's cells follow the whole-number rule on these columns, so 452 tenths of 45230
    // fills columns 3 to 5.
    const struct {
        Question question;
        std::vector<int> colonnes;
    } reponses[] = {
        {decimale(Exercice::Chiffre, 45230, 0, 3, true, 2), {3}},
        {decimale(Exercice::Chiffre, 45230, 0, 3, false, 452), {3, 4, 5}},
        {decimale(Exercice::Chiffre, 520, 0, 2, false, 52), {2, 3}},
    };
    for (const auto& c : reponses)
        EXPECT_EQ(colonnesDeLaReponse(c.question), c.colonnes) << consigne(c.question, T, FR);
}

// Reads a number written as the class writes it at the start of `text`, in
// thousandths: "3,99 + 0,01" gives 3990, and `text` is left at " + 0,01".
std::int64_t readDecimal(std::string& text)
{
    // The whole part is read as for whole numbers, leaving text at the comma if there is one.
    const std::int64_t whole = readNumber(text);
    // decimals starts as "," so that its size is always the index in text of the next character to
    // test, assuming text[0] is the comma; the check after the loop confirms that.
    std::string decimals = ",";
    while (decimals.size() < text.size() && std::isdigit(static_cast<unsigned char>(text[decimals.size()])))
        decimals += text[decimals.size()];
    // No comma, or a comma with no digit after it as in "45, quel", means a whole value. text is
    // left untouched, and 45 gives 45000.
    if (text[0] != ',' || decimals.size() == 1)
        return whole * 1000;
    text.erase(0, decimals.size());
    // Padding to a comma and three digits turns ",99" into ",990", so 3,99 gives 3 × 1000 + 990 =
    // 3990.
    decimals.resize(4, '0');
    return whole * 1000 + std::stoll(decimals.substr(1));
}

// The answer, from the question's text alone.
std::int64_t decimalAnswerOf(const Question& q)
{
    // The text is built with motsTemoins, so an Ecrire question carries its number inside
    // brackets.
    std::string text = consigne(q, T, FR, motsTemoins);
    if (q.exercice == Exercice::Ecrire) {
        const std::string start = insecables("Écris en chiffres : [");
        const std::string reading = q.lecture == LectureDecimale::Virgule ? " virgule]" : " unités]";
        // The text must start with the instruction and its bracket and end with the reading asked
        // for; otherwise -1 makes the comparison fail.
        if (text.rfind(start, 0) != 0 || !text.ends_with(reading))
            return -1;
        text = text.substr(start.size(), text.size() - start.size() - reading.size());
        return readDecimal(text);
    }
    if (q.exercice == Exercice::Calculer) {
        text.erase(0, insecables("Calcule : ").size());
        // Operands are read in thousandths, so "5 − 0,001" gives 5000 − 1 = 4999.
        const std::int64_t a = readDecimal(text);
        const bool plus = text.rfind(" + ", 0) == 0;
        text.erase(0, plus ? 3 : std::string(" \u2212 ").size());
        const std::int64_t b = readDecimal(text);
        return plus ? a + b : a - b;
    }
    text.erase(0, std::string("Dans ").size());
    const std::int64_t number = readDecimal(text);
    // Each column's value in thousandths; dividing by it drops the columns to its right.
    static const std::map<std::string, std::int64_t> units = {
        {"millièmes", 1}, {"centièmes", 10}, {"dixièmes", 100}, {"unités", 1000}};
    const bool digit = text.find("chiffre des ") != std::string::npos;
    const std::size_t from = text.find(digit ? "chiffre des " : "nombre d") + (digit ? 12 : 8);
    std::string name = text.substr(from, text.size() - insecables(" ?").size() - from);
    if (!digit)
        name.erase(0, name[0] == '\'' ? 1 : 2);
    // For 45230 and dixièmes, 45230 / 100 = 452 tenths, and the last digit, 2, is the digit asked.
    const std::int64_t inColumn = number / units.at(name);
    return digit ? inColumn % 10 : inColumn;
}

// Returns 10 to the given power; a power of 0 or below gives 1.
std::int64_t puissance(int exposant)
{
    std::int64_t p = 1;
    while (exposant-- > 0)
        p *= 10;
    return p;
}

TEST(Decimaux, QuestionsThatTeach)
{
    const char* names[] = {"Écrire", "Calculer", "Chiffre"};
    for (Exercice exercice : {Exercice::Ecrire, Exercice::Calculer, Exercice::Chiffre}) {
        for (std::int64_t maximum : {999LL, 999'999LL, 999'999'999LL}) {
            // Decimal numbers are bounded by this ceiling in thousandths, not by maximum itself.
            const std::int64_t plafond = plafondDecimal(maximum);
            int questions = 0, virgule = 0, crossing = 0, wholeSteps = 0, nombreDe = 0, belowOne = 0;
            // These sets gather signed column numbers: positive for chiffre des or an upward step,
            // negative for nombre de or a downward step.
            std::set<int> columns, steps;
            for (std::uint64_t seed = 1; seed <= 1000; ++seed) {
                const std::vector<Question> series = serie(exercice, maximum, seed, true);
                ASSERT_EQ(series.size(), std::size_t(kQuestionsParSerie));
                std::set<std::int64_t> seen;
                for (const Question& q : series) {
                    ASSERT_EQ(q.exercice, exercice);
                    ASSERT_TRUE(q.tableau.decimaux());
                    ASSERT_TRUE(seen.insert(q.nombre).second) << "twice: " << q.nombre << ", seed " << seed;
                    // A decimal number must be above 0, where whole numbers may be 0.
                    ASSERT_GT(q.nombre, 0);
                    ASSERT_LE(q.nombre, plafond);
                    ASSERT_EQ(decimalAnswerOf(q), q.reponse) << consigne(q, T, FR, motsTemoins);
                    // after is the count of decimals written once trailing zeros are dropped.
                    const int after = sansZerosInutiles(q.nombre).chiffresApresVirgule;
                    // A Chiffre answer is a count rather than a value in thousandths, so only the
                    // other exercises keep their answer within the ceiling.
                    if (exercice != Exercice::Chiffre) {
                        ASSERT_GE(q.reponse, 0);
                        ASSERT_LE(q.reponse, plafond);
                    }
                    if (exercice == Exercice::Ecrire) {
                        // A number to write always has at least one digit after the comma.
                        ASSERT_GE(after, 1) << consigne(q, T, FR, motsTemoins);
                        virgule += q.lecture == LectureDecimale::Virgule;
                    }
                    if (exercice == Exercice::Calculer) {
                        const std::int64_t step = std::llabs(q.pas);
                        const int column = static_cast<int>(std::to_string(step).size());
                        // Every step is a power of ten in thousandths, at most 10000, which is 10;
                        // its digit count is its column.
                        ASSERT_EQ(step, puissance(column - 1));
                        ASSERT_LE(column, 5) << consigne(q, T, FR);
                        steps.insert(q.pas > 0 ? column : -column);
                        // Across the comma: a step after it that changes the whole part.
                        crossing += step < 1000 && q.nombre / 1000 != q.reponse / 1000;
                        wholeSteps += step >= 1000;
                    }
                    if (exercice == Exercice::Chiffre) {
                        // A column written in the number, the units or after the comma.
                        ASSERT_GE(q.colonne, 4 - after) << consigne(q, T, FR);
                        ASSERT_LE(q.colonne, 4) << consigne(q, T, FR);
                        // The digit count is taken in thousandths. 8,9 is 8900, with four digits,
                        // so its number of units, 8, would repeat the leading digit.
                        if (!q.chiffreDes) {
                            // Never the leading digit again.
                            ASSERT_LT(q.colonne, static_cast<int>(std::to_string(q.nombre).size()))
                                << consigne(q, T, FR);
                        }
                        columns.insert(q.chiffreDes ? q.colonne : -q.colonne);
                        nombreDe += !q.chiffreDes;
                    }
                    // Counted for every exercise: a value under 1000 thousandths is below 1.
                    belowOne += q.nombre < 1000;
                    ++questions;
                }
            }
            std::printf("%s, %s: %d questions, below 1 %.1f %%", names[static_cast<int>(exercice)],
                        jusqua(maximum, true).c_str(), questions, 100.0 * belowOne / questions);
            if (exercice == Exercice::Ecrire)
                std::printf(", read with \"virgule\" %.1f %%", 100.0 * virgule / questions);
            if (exercice == Exercice::Calculer)
                std::printf(", across the comma %.1f %%, steps of 1 or 10 %.1f %%", 100.0 * crossing / questions,
                            100.0 * wholeSteps / questions);
            if (exercice == Exercice::Chiffre)
                std::printf(", \"nombre de\" %.1f %%", 100.0 * nombreDe / questions);
            std::printf("\n");
            // Below 1 now and then, but a "chiffre des" number, which uses
            // its range.
            if (exercice == Exercice::Chiffre) {
                EXPECT_EQ(belowOne, 0);
            } else {
                EXPECT_GT(double(belowOne) / questions, 0.03);
            }
            if (exercice == Exercice::Ecrire) {
                EXPECT_GT(double(virgule) / questions, 0.4);
                EXPECT_LT(double(virgule) / questions, 0.6);
            }
            if (exercice == Exercice::Calculer) {
                EXPECT_GT(double(crossing) / questions, 0.6);
                // Steps of 1 or 10 change the whole part directly and must make up more than 4
                // percent of the questions.
                EXPECT_GT(double(wholeSteps) / questions, 0.04);
                // 0,001 to 1 both ways, and 10 where the range holds it.
                const std::set<int> all = {-4, -3, -2, -1, 1, 2, 3, 4};
                // std::includes needs sorted ranges, which both sets are; every step from 0,001 to
                // 1 must appear, in both directions.
                EXPECT_TRUE(std::includes(steps.begin(), steps.end(), all.begin(), all.end()));
                // A set holds each value once, so the count is 1 exactly when some series used a
                // step of +10. With a ceiling of 9,999, none may.
                EXPECT_EQ(steps.count(5), maximum > 999 ? 1u : 0u);
            }
            if (exercice == Exercice::Chiffre) {
                EXPECT_GT(double(nombreDe) / questions, 0.3);
                // Each column's digit, and each one's number but the units'
                // in a range of one whole digit.
                const std::set<int> all = {-3, -2, -1, 1, 2, 3, 4};
                EXPECT_TRUE(std::includes(columns.begin(), columns.end(), all.begin(), all.end()));
                // -4 is a nombre d'unités question. With a ceiling of 9,999 the whole part is one
                // digit, so that count would repeat the leading digit and must never appear.
                EXPECT_EQ(columns.count(-4), maximum > 999 ? 1u : 0u);
            }
        }
    }
}

TEST(Decimaux, TheSameSeedMakesTheSameSeries)
{
    const auto numbers = [](const std::vector<Question>& s) {
        std::vector<std::int64_t> n;
        for (const Question& q : s)
            n.push_back(q.nombre * 1'000'000 + q.pas);
        return n;
    };
    EXPECT_EQ(numbers(serie(Exercice::Calculer, 999'999, 42, true)), numbers(serie(Exercice::Calculer, 999'999, 42, true)));
    EXPECT_NE(numbers(serie(Exercice::Calculer, 999'999, 42, true)), numbers(serie(Exercice::Calculer, 999'999, 43, true)));
}

// Said digit by digit.

TEST(ChiffreParChiffre, SaysEachDigitAndTheComma)
{
    // A written number with group spaces and a comma becomes one word per digit, with "virgule"
    // for the comma; the group spaces are not said.
    const std::pair<const char*, const char*> cases[] = {
        {"706", "sept, zéro, six"},
        {"1 725 332", "un, sept, deux, cinq, trois, trois, deux"},
        {"768 249 350", "sept, six, huit, deux, quatre, neuf, trois, cinq, zéro"},
        {"45,2", "quatre, cinq, virgule, deux"},
        {"0,05", "zéro, virgule, zéro, cinq"},
        {"1 204,5", "un, deux, zéro, quatre, virgule, cinq"},
    };
    for (const auto& [written, said] : cases)
        EXPECT_EQ(chiffreParChiffre(insecables(written)), said) << written;
}

// The number a "chiffre des, nombre de" question is about is said as it is
// written, its words would give the answer; the other questions as before.
TEST(ChiffreParChiffre, SaysTheQuestionWithoutTheAnswer)
{
    // Both the spoken and the announced texts say the number digit by digit and keep the
    // question's own words around it.
    const std::pair<Question, const char*> cases[] = {
        {{Exercice::Chiffre, 1725332, 0, 3, true, 3},
         "Dans un, sept, deux, cinq, trois, trois, deux, quel est le chiffre des centaines ?"},
        {{Exercice::Chiffre, 66151, 0, 4, false, 66},
         "Dans six, six, un, cinq, un, quel est le nombre d'unités de mille ?"},
        {{Exercice::Chiffre, 708049351, 0, 6, true, 0},
         "Dans sept, zéro, huit, zéro, quatre, neuf, trois, cinq, un, quel est le chiffre des centaines de mille ?"},
        {decimale(Exercice::Chiffre, 8900, 0, 3, true, 9), "Dans huit, virgule, neuf, quel est le chiffre des dixièmes ?"},
        {decimale(Exercice::Chiffre, 120050, 0, 2, false, 12005),
         "Dans un, deux, zéro, virgule, zéro, cinq, quel est le nombre de centièmes ?"},
    };
    for (const auto& [question, text] : cases) {
        EXPECT_EQ(consigneParlee(question, T, FR), insecables(text));
        EXPECT_EQ(consigneAnnoncee(question, T, FR), insecables(text));
    }
    // Other exercises announce exactly their written text.
    const Question others[] = {
        {Exercice::Ecrire, 768249, 0, 0, true, 768249},
        {Exercice::Calculer, 40005, -10, 0, true, 39995},
        decimale(Exercice::Calculer, 3990, 10, 0, true, 4000),
    };
    for (const Question& q : others)
        EXPECT_EQ(consigneAnnoncee(q, T, FR), consigne(q, T, FR));
}

// A wrong answer's correction for the voice: what to write, then its digits.
TEST(ChiffreParChiffre, SaysTheAnswerToWrite)
{
    // The spoken correction repeats the written one, then says its digits. A decimal answer says
    // its comma, and a Chiffre count of 0 is said as zéro.
    const std::pair<Question, const char*> cases[] = {
        {{Exercice::Ecrire, 706, 0, 0, true, 706}, "Non : la réponse est 706 : sept, zéro, six."},
        {{Exercice::Calculer, 1696, 10, 0, true, 1706}, "Non : la réponse est 1 706 : un, sept, zéro, six."},
        {{Exercice::Ecrire, 100200300, 0, 0, true, 100200300},
         "Non : la réponse est 100 200 300 : un, zéro, zéro, deux, zéro, zéro, trois, zéro, zéro."},
        {{Exercice::Chiffre, 768249351, 0, 3, false, 7682493},
         "Non : la réponse est 7 682 493 : sept, six, huit, deux, quatre, neuf, trois."},
        {{Exercice::Chiffre, 405, 0, 2, true, 0}, "Non : la réponse est 0 : zéro."},
        {decimale(Exercice::Ecrire, 45200, 0, 0, true, 45200, true), "Non : la réponse est 45,2 : quatre, cinq, virgule, deux."},
        {decimale(Exercice::Calculer, 3990, 10, 0, true, 4000), "Non : la réponse est 4 : quatre."},
        {decimale(Exercice::Calculer, 1000, -1, 0, true, 999), "Non : la réponse est 0,999 : zéro, virgule, neuf, neuf, neuf."},
        {decimale(Exercice::Chiffre, 45230, 0, 3, false, 452), "Non : la réponse est 452 : quatre, cinq, deux."},
    };
    for (const auto& [question, text] : cases) {
        EXPECT_EQ(verdictParle(false, question), insecables(text));
        EXPECT_EQ(verdictParle(true, question), insecables("Bravo !"));
    }
}

// Counts the digits other than 0: 4052 gives 3, 100200300 gives 3, and 0 gives 0.
std::int64_t nonZeroDigits(std::int64_t n)
{
    const std::string digits = std::to_string(n);
    return static_cast<std::int64_t>(digits.size()) - std::count(digits.begin(), digits.end(), '0');
}

// Over many series of each range, whole and decimal: numbers that use the
// range, two digits other than 0, a spoken question that says the number
// only digit by digit, and no one answer given to every question that scores.
TEST(ChiffreParChiffre, QuestionsThatGiveNothingAway)
{
    const struct {
        std::int64_t maximum;
        bool decimaux;
        // lowest is the smallest number each range may draw: 10 up to 99, 100 up to 999, 10000 up
        // to 999999. For decimals it is 1000 thousandths, that is 1, up to 9,999.
        std::int64_t lowest; // in thousandths for decimal numbers
    } ranges[] = {
        {99, false, 10}, {999, false, 100}, {999'999, false, 10'000}, {999'999'999, false, 10'000'000},
        {999, true, 1'000}, {999'999, true, 100'000}, {999'999'999, true, 10'000'000},
    };
    // Every word allowed in the spoken number.
    const std::set<std::string> digitWords = {"zéro", "un", "deux", "trois", "quatre", "cinq",
                                              "six", "sept", "huit", "neuf", "virgule"};
    constexpr int kSeries = 2000;
    for (const auto& range : ranges) {
        const std::int64_t highest = range.decimaux ? plafondDecimal(range.maximum) : range.maximum;
        // fixedRight[d] counts the questions, across all series of a range, whose answer is the
        // digit d.
        std::array<int, 10> fixedRight{};
        for (std::uint64_t seed = 1; seed <= kSeries; ++seed) {
            for (const Question& q : serie(Exercice::Chiffre, range.maximum, seed, range.decimaux)) {
                const std::string written = consigne(q, T, FR);
                ASSERT_GE(q.nombre, range.lowest) << written;
                ASSERT_LE(q.nombre, highest) << written;
                ASSERT_GE(nonZeroDigits(q.nombre), 2) << written;
                // "Dans <digits>, quel est..." as written, but for the digits.
                const std::string spoken = consigneParlee(q, T, FR);
                // Both texts share the tail from ", quel est le " on. A decimal comma is followed
                // by a digit, so find stops at the question's own comma.
                const std::size_t writtenEnd = written.find(", quel est le ");
                const std::size_t spokenEnd = spoken.find(", quel est le ");
                ASSERT_EQ(spoken.substr(spokenEnd), written.substr(writtenEnd)) << spoken;
                ASSERT_EQ(spoken.find_first_of("0123456789"), std::string::npos) << spoken;
                // One word a digit or comma written, each a digit's or "virgule".
                const std::string number = written.substr(5, writtenEnd - 5);
                // Digits and the decimal comma are counted; group spaces are not said, so they are
                // not counted.
                const auto digits = static_cast<std::size_t>(std::count_if(number.begin(), number.end(), [](char c) {
                    return std::isdigit(static_cast<unsigned char>(c)) || c == ',';
                }));
                std::size_t said = 0;
                // A trailing ", " is added so that the last word is found like the others.
                const std::string words = spoken.substr(5, spokenEnd - 5) + ", ";
                for (std::size_t at = 0, next; (next = words.find(", ", at)) != std::string::npos; at = next + 2) {
                    ASSERT_TRUE(digitWords.count(words.substr(at, next - at))) << spoken;
                    ++said;
                }
                ASSERT_EQ(said, digits) << spoken;
                // A nombre de answer of 10 or more counts for no digit.
                for (int d = 0; d <= 9; ++d)
                    fixedRight[static_cast<std::size_t>(d)] += q.reponse == d;
            }
        }
        std::printf("%s: right out of 10 when answering always", jusqua(range.maximum, range.decimaux).c_str());
        for (int d = 0; d <= 9; ++d) {
            // The mean per series of ten is what a pupil would score by answering d every time,
            // and it must stay under 2.
            const double mean = double(fixedRight[static_cast<std::size_t>(d)]) / kSeries;
            std::printf(" %d: %.2f", d, mean);
            EXPECT_LT(mean, 2.0) << "always " << d << ", " << jusqua(range.maximum, range.decimaux);
        }
        std::printf("\n");
    }
}

} // namespace
} // namespace compteur
