// SPDX-License-Identifier: GPL-3.0-or-later
// The practice questions: their texts as a table, then ten thousand questions
// per exercise and range drawn from seeds: each within the range, none twice in
// a series, each answer found again by reading the question's own text, and
// the shares of inner zeros, of carries and borrows and of the tens that
// regions say differently.
#include "compteur/exercices.h"
#include "typographie.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>

namespace compteur {
namespace {

constexpr Orthographe T = Orthographe::Traditionnelle;
constexpr Region FR = Region::France;

TEST(Consigne, WritesEachKindOfQuestion)
{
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
    for (const auto& [question, text] : cases)
        EXPECT_EQ(consigne(question, T, FR), insecables(text));
    EXPECT_EQ(consigneParlee(cases[2].first, T, FR), insecables("Calcule : quarante mille cinq moins dix"));
}

TEST(Verdict, SaysRightWrongAndTheScore)
{
    EXPECT_EQ(verdict(true, 5), insecables("Bravo !"));
    EXPECT_EQ(verdict(false, 768249351), insecables("Non : la réponse est 768 249 351."));
    EXPECT_EQ(verdictParle(false, 80, T, Region::Suisse), insecables("Non : la réponse est huitante."));
    const std::pair<int, const char*> scores[] = {
        {10, "10 bonnes réponses sur 10."}, {8, "8 bonnes réponses sur 10."},
        {1, "1 bonne réponse sur 10."}, {0, "0 bonne réponse sur 10."}};
    for (const auto& [right, text] : scores)
        EXPECT_EQ(score(right, 10), text);
}

// The cells marked under a wrong answer: every column whose digit differs,
// the columns only one of the two numbers reaches included.
TEST(Verdict, MarksTheColumnsThatDiffer)
{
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
    const std::string group = "\u00a0";
    while (digitAt(i) || (text.compare(i, group.size(), group) == 0 && digitAt(i + group.size()))) {
        if (digitAt(i))
            digits += text[i++];
        else
            i += group.size();
    }
    text.erase(0, i);
    return std::stoll(digits);
}

// The answer, from the question's text alone.
std::int64_t answerOf(const Question& q)
{
    std::string text = consigne(q, T, FR);
    if (q.exercice == Exercice::Ecrire)
        return text == insecables("Écris en chiffres : ") + nombreEnLettres(q.reponse, T, FR) ? q.reponse : -1;
    if (q.exercice == Exercice::Calculer) {
        text.erase(0, insecables("Calcule : ").size());
        const std::int64_t a = readNumber(text);
        const bool plus = text.rfind(" + ", 0) == 0;
        text.erase(0, plus ? 3 : std::string(" \u2212 ").size());
        const std::int64_t b = readNumber(text);
        return plus ? a + b : a - b;
    }
    text.erase(0, std::string("Dans ").size());
    const std::string number = std::to_string(readNumber(text));
    static const std::map<std::string, int> columns = {
        {"unités", 1}, {"dizaines", 2}, {"centaines", 3},
        {"unités de mille", 4}, {"dizaines de mille", 5}, {"centaines de mille", 6},
        {"unités de millions", 7}, {"dizaines de millions", 8}, {"centaines de millions", 9}};
    const bool digit = text.find("chiffre des ") != std::string::npos;
    const std::size_t from = text.find(digit ? "chiffre des " : "nombre d") + (digit ? 12 : 8);
    std::string name = text.substr(from, text.size() - insecables(" ?").size() - from);
    if (!digit)
        name.erase(0, name[0] == '\'' ? 1 : 2);
    const int column = columns.at(name);
    const std::size_t kept = number.size() - static_cast<std::size_t>(column) + 1;
    return digit ? number[kept - 1] - '0' : std::stoll(number.substr(0, kept));
}

bool innerZero(std::int64_t n)
{
    return std::to_string(n).find('0', 1) != std::string::npos;
}

// A carry or borrow: the digit in the step's column is 9 going up, 0 going down.
bool crosses(const Question& q)
{
    const std::string n = std::to_string(q.nombre);
    const std::size_t column = std::to_string(q.pas > 0 ? q.pas : -q.pas).size();
    if (column > n.size())
        return false;
    return n[n.size() - column] == (q.pas > 0 ? '9' : '0');
}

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
    const char* names[] = {"Écrire", "Calculer", "Chiffre"};
    for (Exercice exercice : {Exercice::Ecrire, Exercice::Calculer, Exercice::Chiffre}) {
        for (std::int64_t maximum : {999LL, 999'999LL, 999'999'999LL}) {
            int questions = 0, zeros = 0, crossing = 0, regional = 0, nombreDe = 0;
            std::map<int, int> columns;
            for (std::uint64_t seed = 1; seed <= 1000; ++seed) {
                const std::vector<Question> series = serie(exercice, maximum, seed);
                ASSERT_EQ(series.size(), std::size_t(kQuestionsParSerie));
                std::set<std::int64_t> seen;
                for (const Question& q : series) {
                    ASSERT_EQ(q.exercice, exercice);
                    ASSERT_TRUE(seen.insert(q.nombre).second) << "twice: " << q.nombre << ", seed " << seed;
                    ASSERT_GE(q.nombre, 0);
                    ASSERT_LE(q.nombre, maximum);
                    ASSERT_GE(q.reponse, 0);
                    ASSERT_LE(q.reponse, maximum);
                    ASSERT_EQ(answerOf(q), q.reponse) << consigne(q, T, FR);
                    if (exercice == Exercice::Chiffre) {
                        const int digits = static_cast<int>(std::to_string(q.nombre).size());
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
                    zeros += innerZero(q.nombre);
                    crossing += crosses(q);
                    regional += regionalTens(q.nombre);
                }
            }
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
                EXPECT_GT(double(nombreDe) / questions, maximum == 999 ? 0.2 : 0.35);
            }
        }
    }
}

TEST(Serie, TheSameSeedMakesTheSameSeries)
{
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

} // namespace
} // namespace compteur
