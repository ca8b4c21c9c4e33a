// SPDX-License-Identifier: GPL-3.0-or-later
// A series as a pupil works through it, on the in-memory counter: keys typed
// back to back, then the series and the panel read at once; whole numbers,
// then decimal numbers keyed with the comma.
#include "compteur/entrainement.h"
#include "memory_counter.h"
#include "typographie.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace compteur {
namespace {

using Etape = Entrainement::Etape;

// Two questions of each exercise: the second one ends the series.
std::vector<Question> deuxQuestions(Exercice exercice)
{
    // Ecrire and Dictee share the same two questions, whose expected answer, the last figure of
    // each brace, is the number itself: 7080, then 99. Calculer's third figure is added to the
    // number: 40005 with −10 expects 39995, and 1999 with 1 expects 2000.
    switch (exercice) {
    case Exercice::Ecrire:
    case Exercice::Dictee: return {{exercice, 7080, 0, 0, true, 7080}, {exercice, 99, 0, 0, true, 99}};
    case Exercice::Calculer: return {{exercice, 40005, -10, 0, true, 39995}, {exercice, 1999, 1, 0, true, 2000}};
    case Exercice::Lettres: return {{exercice, 80, 0, 0, true, 80}, {exercice, 2'080'000, 0, 0, true, 2'080'000}};
    case Exercice::Chiffre: break;
    }
    // Chiffre leaves the switch and gets these two. With the flag false the answer is a count, 474
    // for 47489; with it true it is a single digit, 0 for 405. The zero answer lets a case check
    // that a keyed 0 is accepted and judged right.
    return {{exercice, 47489, 0, 3, false, 474}, {exercice, 405, 0, 2, true, 0}};
}

// 'e' Entrer un nombre, digits, ',' the comma, 'v' Valider (Enter), 'a'
// Ajouter, 'b' Backspace, 'x' stopped.
void taper(Entrainement& serie, const std::string& touches)
{
    // Each character is one key, taken in order, so a string replays a whole session. Any
    // character not listed is taken as a digit counted from Button::zero, which needs the ten
    // digit buttons to follow one another in the enum.
    for (char t : touches) {
        if (t == 'x')
            serie.arreter();
        else if (t == 'b')
            serie.appuyer(Button::Effacer);
        else if (t == ',')
            serie.appuyer(Button::virgule);
        else if (t == 'e')
            serie.appuyer(Button::Raz);
        else if (t == 'v')
            serie.appuyer(Button::Valider);
        else if (t == 'a')
            serie.appuyer(Button::Ajouter);
        else
            serie.appuyer(static_cast<Button>(static_cast<int>(Button::zero) + (t - '0')));
    }
}

// One keyed session and everything expected once its keys are typed: the step, the question's
// number in the series, the right and the answered counts, the text of the cells, the counter's
// message line, the answer field, and the summary line.
struct Cas {
    const char* nom;
    Exercice exercice;
    const char* touches;
    Etape etape;
    int numero, bonnes, repondues;
    const char* cellules;
    const char* message;
    const char* saisie;
    const char* bilan;
};

// Whole-number sessions, each replayed on a fresh counter by verifier. In "the score", 39995
// answers 40005 − 10 right, e moves to question 2 on 1999, and 2001 is wrong, so the series ends
// on Score with 1 of 2. An eleventh digit leaves nine in the cells, "123456789", and the question
// still waits.
const Cas kCas[] = {
    {"right", Exercice::Calculer, "e39995v", Etape::Verdict, 1, 1, 1, "39995", "Bravo !", "", ""},
    {"wrong", Exercice::Calculer, "e39994v", Etape::Verdict, 1, 0, 1, "39994", "Non : la réponse est 39 995.", "", ""},
    {"digit first on the fixed number", Exercice::Calculer, "39995v", Etape::Verdict, 1, 1, 1, "39995", "Bravo !", "", ""},
    {"counting does nothing", Exercice::Calculer, "a", Etape::Reponse, 1, 0, 0, "40005", "", "", ""},
    {"E after a verdict", Exercice::Calculer, "39995ve", Etape::Reponse, 2, 1, 1, "1999", "", "", ""},
    {"a digit after a verdict", Exercice::Calculer, "39995v7", Etape::Verdict, 1, 1, 1, "39995", "Bravo !", "", ""},
    {"the score", Exercice::Calculer, "39995ve2001v", Etape::Score, 2, 1, 2, "2001",
     "Non : la réponse est 2 000.", "", "Série terminée : 1 bonne réponse sur 2."},
    {"Enter after a verdict", Exercice::Calculer, "39995vv", Etape::Reponse, 2, 1, 1, "1999", "", "", ""},
    // The score holds the panel: E and Enter ask the window for a new series.
    {"E after the score", Exercice::Calculer, "39995ve2000ve", Etape::Score, 2, 2, 2, "2000", "Bravo !", "",
     "Série terminée : 2 bonnes réponses sur 2."},
    {"digits and counting after the score", Exercice::Calculer, "39995ve2000v5ab", Etape::Score, 2, 2, 2, "2000",
     "Bravo !", "", "Série terminée : 2 bonnes réponses sur 2."},
    {"Backspace in the cells", Exercice::Calculer, "39994b5v", Etape::Verdict, 1, 1, 1, "39995", "Bravo !", "", ""},
    {"Backspace to the empty cells", Exercice::Calculer, "12bb39995v", Etape::Verdict, 1, 1, 1, "39995", "Bravo !",
     "", ""},
    {"Backspace keeps the question's number", Exercice::Calculer, "b", Etape::Reponse, 1, 0, 0, "40005", "", "", ""},
    {"Backspace after a verdict", Exercice::Calculer, "39995vb", Etape::Verdict, 1, 1, 1, "39995", "Bravo !", "", ""},
    {"Backspace in the answer field", Exercice::Chiffre, "475b4v", Etape::Verdict, 1, 1, 1, "47489", "Bravo !", "474",
     ""},
    {"Backspace on an empty field", Exercice::Chiffre, "bb474v", Etape::Verdict, 1, 1, 1, "47489", "Bravo !", "474",
     ""},
    // Stopped, the partial score holds the panel as the score does, and
    // the last verdict leaves the counter's message line.
    {"keys once stopped are no answer", Exercice::Calculer, "xe12b", Etape::Arrete, 1, 0, 0, "40005", "", "",
     "Exercice arrêté."},
    {"stopped", Exercice::Calculer, "39995vx", Etape::Arrete, 1, 1, 1, "39995", "", "",
     "Exercice arrêté : 1 bonne réponse sur 1."},
    {"stopped before any answer", Exercice::Calculer, "x", Etape::Arrete, 1, 0, 0, "40005", "", "", "Exercice arrêté."},
    {"stopped twice", Exercice::Calculer, "39995vxx", Etape::Arrete, 1, 1, 1, "39995", "", "",
     "Exercice arrêté : 1 bonne réponse sur 1."},
    {"stopped while keying", Exercice::Ecrire, "70x", Etape::Arrete, 1, 0, 0, "70", "Entrer et valider le nombre !",
     "", "Exercice arrêté."},
    {"an eleventh digit keeps the answer", Exercice::Calculer, "e12345678901", Etape::Reponse, 1, 0, 0, "123456789",
     "Entrer et valider le nombre !", "", ""},
    // Backspace takes back the ninth digit, and keying goes on.
    {"Backspace after a digit too many", Exercice::Ecrire, "1234567890b", Etape::Reponse, 1, 0, 0, "12345678",
     "Entrer et valider le nombre !", "", ""},
    {"keying goes on after it", Exercice::Ecrire, "70801234567bbbbbv", Etape::Verdict, 1, 1, 1, "7080", "Bravo !", "",
     ""},
    {"empty cells refused", Exercice::Ecrire, "v", Etape::Reponse, 1, 0, 0, "", "Entrer un nombre !", "", ""},
    {"a digit after the refusal", Exercice::Ecrire, "v7080v", Etape::Verdict, 1, 1, 1, "7080", "Bravo !", "", ""},
    {"leading zeros are the same number", Exercice::Ecrire, "07080v", Etape::Verdict, 1, 1, 1, "7080", "Bravo !", "", ""},
    {"written in digits, next", Exercice::Ecrire, "7080ve", Etape::Reponse, 2, 1, 1, "", "Entrer et valider le nombre !", "", ""},
    // A dictated number is keyed as one written in words.
    {"dictated, right", Exercice::Dictee, "7080v", Etape::Verdict, 1, 1, 1, "7080", "Bravo !", "", ""},
    {"dictated, wrong", Exercice::Dictee, "780v", Etape::Verdict, 1, 0, 1, "780", "Non : la réponse est 7 080.", "", ""},
    {"dictated, next on empty cells", Exercice::Dictee, "7080vv", Etape::Reponse, 2, 1, 1, "",
     "Entrer et valider le nombre !", "", ""},
    {"the number stays in the cells", Exercice::Chiffre, "474v", Etape::Verdict, 1, 1, 1, "47489", "Bravo !", "474", ""},
    {"E empties the answer field", Exercice::Chiffre, "47e5v", Etape::Verdict, 1, 0, 1, "47489",
     "Non : la réponse est 474.", "5", ""},
    {"an empty answer refused", Exercice::Chiffre, "v", Etape::Reponse, 1, 0, 0, "47489", "Entrer un nombre !", "", ""},
    {"nine digits at most", Exercice::Chiffre, "1234567890", Etape::Reponse, 1, 0, 0, "47489", "", "123456789", ""},
    {"a zero answer", Exercice::Chiffre, "474ve0v", Etape::Score, 2, 2, 2, "405", "Bravo !", "0",
     "Série terminée : 2 bonnes réponses sur 2."},
};

// Prints a case as its name and keys, so a failing parameter reads as such in the test output.
void PrintTo(const Cas& c, std::ostream* os)
{
    *os << c.nom << " (" << c.touches << ")";
}

// constexpr, so every decimal Question below can be built with it at no runtime cost.
constexpr Tableau kDecimal(true);

// Decimal numbers: 45,2 and 0,005 to write; 3,99 + 0,01 and 5 − 0,001;
// the number of tenths in 45,23 and the tenths' digit in 7,05.
std::vector<Question> deuxQuestionsDecimales(Exercice exercice)
{
    // Values are thousandths: 45200 stands for 45,2, 5 for 0,005, and 3990 with 10 for 3,99 + 0,01
    // = 4. Only the first question of Ecrire, Dictee and Lettres carries LectureDecimale::Virgule;
    // the second keeps the default reading.
    switch (exercice) {
    case Exercice::Ecrire:
    case Exercice::Dictee:
        return {{exercice, 45200, 0, 0, true, 45200, kDecimal, LectureDecimale::Virgule},
                {exercice, 5, 0, 0, true, 5, kDecimal}};
    case Exercice::Calculer:
        return {{exercice, 3990, 10, 0, true, 4000, kDecimal}, {exercice, 5000, -1, 0, true, 4999, kDecimal}};
    case Exercice::Lettres:
        return {{exercice, 45230, 0, 0, true, 45230, kDecimal, LectureDecimale::Virgule},
                {exercice, 80500, 0, 0, true, 80500, kDecimal}};
    case Exercice::Chiffre: break;
    }
    // 45230 asked with the flag false expects 452, the count of tenths in 45,23; 7050 with it true
    // expects 0, the tenths' digit of 7,05.
    return {{exercice, 45230, 0, 3, false, 452, kDecimal}, {exercice, 7050, 0, 3, true, 0, kDecimal}};
}

// Builds a new counter and series for each case, so no state passes from one case to the next.
void verifier(const Cas& c, bool decimaux)
{
    MemoryCounter compteur;
    // The counter gets its table before the series is built, because the series shows the
    // question's number in the cells as it starts: "the number asked about" expects "3,99" with no
    // key typed.
    compteur.setTableau(Tableau(decimaux), 0);
    Entrainement serie(compteur, decimaux ? deuxQuestionsDecimales(c.exercice) : deuxQuestions(c.exercice));
    taper(serie, c.touches);
    EXPECT_EQ(serie.etape(), c.etape);
    EXPECT_EQ(serie.numero(), c.numero);
    EXPECT_EQ(serie.bonnes(), c.bonnes);
    EXPECT_EQ(serie.repondues(), c.repondues);
    EXPECT_EQ(compteur.display(), c.cellules);
    // The counter's own texts stand as they are; the series' are French.
    const bool duCompteur = std::find(messages::all.begin(), messages::all.end(), c.message) != messages::all.end();
    EXPECT_EQ(compteur.messageLine, duCompteur ? std::string(c.message) : insecables(c.message));
    EXPECT_EQ(serie.saisie(), c.saisie);
    // The summary is always one of the series' French texts, so it is always compared through
    // insecables.
    EXPECT_EQ(serie.bilan(), insecables(c.bilan));
}

// Google Test accepts only letters, digits and underscores in a parameter's name, so each other
// character becomes '_': "E after a verdict" gives "E_after_a_verdict". The names must stay unique
// within a table.
std::string nomDuCas(const ::testing::TestParamInfo<Cas>& info)
{
    std::string name;
    for (const char* p = info.param.nom; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
}

// One fixture per table, so the two tables can share the instantiation prefix Series and reuse
// case names such as "wrong".
class EntrainementTest : public ::testing::TestWithParam<Cas> {};

TEST_P(EntrainementTest, KeysBackToBack)
{
    verifier(GetParam(), false);
}

// Each entry of kCas becomes its own test, named by nomDuCas.
INSTANTIATE_TEST_SUITE_P(Series, EntrainementTest, ::testing::ValuesIn(kCas), nomDuCas);

// Decimal sessions, run on a decimal counter with deuxQuestionsDecimales. "45,20" is judged the
// same number as 45,2, while "452" without the comma is wrong. A comma keyed first gives "0,2" or
// "0,005" in the cells.
const Cas kCasDecimaux[] = {
    {"right with the comma", Exercice::Ecrire, "45,2v", Etape::Verdict, 1, 1, 1, "45,2", "Bravo !", "", ""},
    {"a zero after is the same number", Exercice::Ecrire, "45,20v", Etape::Verdict, 1, 1, 1, "45,20", "Bravo !", "", ""},
    {"wrong", Exercice::Ecrire, "45,02v", Etape::Verdict, 1, 0, 1, "45,02", "Non : la réponse est 45,2.", "", ""},
    {"no comma", Exercice::Ecrire, "452v", Etape::Verdict, 1, 0, 1, "452", "Non : la réponse est 45,2.", "", ""},
    {"Backspace after the comma", Exercice::Ecrire, "45,3b2v", Etape::Verdict, 1, 1, 1, "45,2", "Bravo !", "", ""},
    {"Backspace takes the comma back", Exercice::Ecrire, "45,b,2v", Etape::Verdict, 1, 1, 1, "45,2", "Bravo !", "",
     ""},
    {"Backspace after a fourth decimal", Exercice::Ecrire, "45,2000bbv", Etape::Verdict, 1, 1, 1, "45,2", "Bravo !", "",
     ""},
    {"the comma first", Exercice::Ecrire, "45,2ve,005v", Etape::Score, 2, 2, 2, "0,005", "Bravo !", "",
     "Série terminée : 2 bonnes réponses sur 2."},
    {"the comma after a refusal", Exercice::Ecrire, "v,2v", Etape::Verdict, 1, 0, 1, "0,2", "Non : la réponse est 45,2.",
     "", ""},
    {"dictated with the comma", Exercice::Dictee, "45,2v", Etape::Verdict, 1, 1, 1, "45,2", "Bravo !", "", ""},
    {"dictated, no comma", Exercice::Dictee, "452v", Etape::Verdict, 1, 0, 1, "452", "Non : la réponse est 45,2.", "", ""},
    {"the number asked about", Exercice::Calculer, "", Etape::Reponse, 1, 0, 0, "3,99", "", "", ""},
    {"a whole answer", Exercice::Calculer, "4v", Etape::Verdict, 1, 1, 1, "4", "Bravo !", "", ""},
    {"zeros after the comma", Exercice::Calculer, "4,00v", Etape::Verdict, 1, 1, 1, "4,00", "Bravo !", "", ""},
    {"the comma first on the number", Exercice::Calculer, ",4v", Etape::Verdict, 1, 0, 1, "0,4",
     "Non : la réponse est 4.", "", ""},
    {"counting does nothing", Exercice::Calculer, "a", Etape::Reponse, 1, 0, 0, "3,99", "", "", ""},
    {"borrowed across the comma", Exercice::Calculer, "4ve4,999v", Etape::Score, 2, 2, 2, "4,999", "Bravo !", "",
     "Série terminée : 2 bonnes réponses sur 2."},
    {"the number stays in the cells", Exercice::Chiffre, "452v", Etape::Verdict, 1, 1, 1, "45,23", "Bravo !", "452", ""},
    {"the field takes no comma", Exercice::Chiffre, "45,2v", Etape::Verdict, 1, 1, 1, "45,23", "Bravo !", "452", ""},
    {"the comma does not validate", Exercice::Chiffre, "4,", Etape::Reponse, 1, 0, 0, "45,23", "", "4", ""},
    {"a wrong number of tenths", Exercice::Chiffre, "45v", Etape::Verdict, 1, 0, 1, "45,23",
     "Non : la réponse est 452.", "45", ""},
    {"the digit of the tenths", Exercice::Chiffre, "452ve0v", Etape::Score, 2, 2, 2, "7,05", "Bravo !", "0",
     "Série terminée : 2 bonnes réponses sur 2."},
};

// Same test body as EntrainementTest with decimaux set; it is kept as a separate fixture so the
// two tables instantiate apart.
class DecimauxTest : public ::testing::TestWithParam<Cas> {};

TEST_P(DecimauxTest, KeysBackToBack)
{
    verifier(GetParam(), true);
}

INSTANTIATE_TEST_SUITE_P(Series, DecimauxTest, ::testing::ValuesIn(kCasDecimaux), nomDuCas);

// montrerFixe puts a number in the cells as the question shows it, trailing decimal zeros dropped:
// 45200 gives "45,2", 4000 gives "4", 1234050 gives "1234,05". The value read back is unchanged
// and nombrevalide is 1.
TEST(Entrainement, ShowsTheNumberFixed)
{
    const struct {
        bool decimaux;
        std::int64_t n;
        const char* cellules;
    } cases[] = {
        {false, 7080, "7080"}, {true, 45200, "45,2"}, {true, 4000, "4"},
        {true, 5, "0,005"}, {true, 1234050, "1234,05"}, {true, 999999999, "999999,999"},
    };
    for (const auto& c : cases) {
        MemoryCounter compteur;
        compteur.setTableau(Tableau(c.decimaux), 0);
        montrerFixe(compteur, c.n);
        EXPECT_EQ(compteur.display(), c.cellules);
        EXPECT_EQ(compteur.valeur(), c.n);
        EXPECT_EQ(compteur.nombrevalide, 1);
    }
}

// The comma is on while an answer in the cells waits for it: the counter's
// own once keying, held on over the question's number; off in the answer
// field, after a verdict and the score, and for whole numbers.
TEST(Entrainement, HoldsTheComma)
{
    // etatImpose returns std::nullopt when the series leaves a button to the counter, and true or
    // false when it forces it; these checks read both.
    MemoryCounter compteur;
    compteur.setTableau(Tableau(true), 0);
    Entrainement ecrire(compteur, deuxQuestionsDecimales(Exercice::Ecrire));
    EXPECT_EQ(ecrire.etatImpose(Button::virgule), std::nullopt);
    EXPECT_TRUE(compteur.isEnabled(Button::virgule));
    taper(ecrire, "45,");
    EXPECT_EQ(ecrire.etatImpose(Button::virgule), std::nullopt);
    // Once the comma is keyed, the counter itself turns it off while the series still imposes
    // nothing.
    EXPECT_FALSE(compteur.isEnabled(Button::virgule));
    taper(ecrire, "2v");
    // A verdict forces the comma off.
    EXPECT_EQ(ecrire.etatImpose(Button::virgule), false);

    // The same counter is reused. Over the fixed 3,99 the series forces the comma on; from the
    // first digit the counter's own state rules and turns it on.
    Entrainement calculer(compteur, deuxQuestionsDecimales(Exercice::Calculer));
    EXPECT_EQ(calculer.etatImpose(Button::virgule), true);
    taper(calculer, "4");
    EXPECT_EQ(calculer.etatImpose(Button::virgule), std::nullopt);
    EXPECT_TRUE(compteur.isEnabled(Button::virgule));

    Entrainement chiffre(compteur, deuxQuestionsDecimales(Exercice::Chiffre));
    // Chiffre's answer field takes no comma, so the comma is forced off from the start.
    EXPECT_EQ(chiffre.etatImpose(Button::virgule), false);
    // The score holds the panel, the comma with it.
    taper(chiffre, "452ve0v");
    EXPECT_EQ(chiffre.etatImpose(Button::virgule), false);
    chiffre.arreter();
    EXPECT_EQ(chiffre.etatImpose(Button::virgule), false);

    // A counter with no setTableau call serves the whole-number questions, and the comma is forced
    // off there.
    MemoryCounter entiers;
    Entrainement calculerEntiers(entiers, deuxQuestions(Exercice::Calculer));
    EXPECT_EQ(calculerEntiers.etatImpose(Button::virgule), false);
}

// The keys of `milliemes` as the class writes it, or with the three digits
// after the comma: 45,2 or 45,200.
std::string touchesDe(std::int64_t milliemes, bool troisDecimales)
{
    // kDecimales digits keep 45200 as 45,200; sansZerosInutiles gives 45,2. The comma is left out
    // when no digit remains after it, so 4000 keys as "4".
    const NombreDecimal n = troisDecimales ? NombreDecimal{milliemes, kDecimales} : sansZerosInutiles(milliemes);
    const std::string entier = std::to_string(n.partieEntiere());
    return n.chiffresApresVirgule == 0 ? entier : entier + "," + n.chiffresDecimaux();
}

// Whole series drawn from seeds, answered on the keys: every answer right
// but the fifth, in either writing, the question's number in the cells.
TEST(Entrainement, WorksThroughDecimalSeries)
{
    // Three exercises, three maxima and 20 seeds make 180 full series drawn by compteur::serie,
    // each checked question by question.
    for (Exercice exercice : {Exercice::Ecrire, Exercice::Calculer, Exercice::Chiffre}) {
        for (std::int64_t maximum : {999LL, 999'999LL, 999'999'999LL}) {
            for (std::uint64_t graine = 1; graine <= 20; ++graine) {
                MemoryCounter compteur;
                compteur.setTableau(Tableau(true), 0);
                Entrainement serie(compteur, compteur::serie(exercice, maximum, graine, true));
                for (int i = 0; i < kQuestionsParSerie; ++i) {
                    const Question q = serie.question();
                    ASSERT_EQ(serie.numero(), i + 1);
                    // Ecrire starts on cells holding 0; the other exercises show the question's
                    // number there.
                    ASSERT_EQ(compteur.valeur(), exercice == Exercice::Ecrire ? 0 : q.nombre);
                    const bool faux = i == 4;
                    // The fifth question, i == 4, is answered one unit too high, so exactly one
                    // answer per series is wrong and the summary expects 9 of 10.
                    const std::int64_t reponse = q.reponse + (faux ? 1 : 0);
                    // Chiffre's field is keyed as a plain whole number. The others alternate the
                    // two writings: odd i with three decimals, even i as the class writes it.
                    taper(serie, exercice == Exercice::Chiffre ? std::to_string(reponse) : touchesDe(reponse, i % 2 == 1));
                    // Valider on the last question returns Score instead of Verdict.
                    EXPECT_EQ(serie.appuyer(Button::Valider),
                              i + 1 == kQuestionsParSerie ? Entrainement::Evenement::Score
                                                          : Entrainement::Evenement::Verdict);
                    // ASSERT stops the series at the first wrong judgment and prints the number,
                    // the answer and the seed to replay it.
                    ASSERT_EQ(serie.derniereJuste(), !faux) << q.nombre << " gives " << q.reponse << ", seed " << graine;
                    EXPECT_EQ(compteur.messageLine, verdict(!faux, q));
                    // e after a verdict moves to the next question. After the score it asks for a
                    // new series, and the step stays on Score.
                    taper(serie, "e");
                }
                EXPECT_EQ(serie.bilan(), insecables("Série terminée : 9 bonnes réponses sur 10."));
            }
        }
    }
}

// While a question waits, the digits are on and counting is off; the
// answer field has its own Valider; after the series the counter's own.
// Words typed: judged in either spelling against the number fixed in the
// cells, which the counter's keys leave alone; decimal ones in the
// question's reading.
TEST(Entrainement, JudgesTheWordsTyped)
{
    // Lettres is answered by text through repondre, not by keys. Digits and Raz are forced off and
    // Valider forced on, yet pressing Valider before any words judges nothing, and the cells keep
    // the question's number.
    for (const bool decimaux : {false, true}) {
        MemoryCounter compteur;
        compteur.setTableau(Tableau(decimaux), 0);
        Entrainement serie(compteur, decimaux ? deuxQuestionsDecimales(Exercice::Lettres) : deuxQuestions(Exercice::Lettres));
        EXPECT_EQ(compteur.valeur(), serie.question().nombre);
        EXPECT_EQ(serie.etatImpose(Button::cinq), false);
        EXPECT_EQ(serie.etatImpose(Button::Raz), false);
        EXPECT_EQ(serie.etatImpose(Button::Valider), true);
        EXPECT_EQ(serie.appuyer(Button::cinq), Entrainement::Evenement::Rien);
        EXPECT_EQ(serie.appuyer(Button::Valider), Entrainement::Evenement::Rien);
        EXPECT_EQ(compteur.valeur(), serie.question().nombre);
        // Enter before any word: asked for them, nothing judged.
        for (const char* vide : {"", "  ", "."}) {
            // Empty, blank or punctuation-only text counts as no answer. It shows kEcrisLeNombre
            // and leaves the answered count at 0 and the step on Reponse.
            EXPECT_EQ(serie.repondre(vide, Orthographe::Traditionnelle, Region::France),
                      Entrainement::Evenement::SansReponse);
            EXPECT_EQ(compteur.messageLine, kEcrisLeNombre);
            EXPECT_EQ(serie.repondues(), 0);
            EXPECT_EQ(serie.etape(), Entrainement::Etape::Reponse);
        }
        const char* faux = decimaux ? "quarante-cinq virgule vingt trois" : "quatre-vingt";
        EXPECT_EQ(serie.repondre(faux, Orthographe::Traditionnelle, Region::France), Entrainement::Evenement::Verdict);
        // A verdict on words leaves the counter's message line empty.
        EXPECT_EQ(compteur.messageLine, "");
        EXPECT_FALSE(serie.derniereJuste());
        // saisie keeps the words exactly as typed, while jugement().reponse gives the expected
        // spelling, "vingt-trois" and "quatre-vingts" with their hyphen and s.
        EXPECT_EQ(serie.saisie(), faux);
        EXPECT_EQ(serie.jugement().reponse, decimaux ? "quarante-cinq virgule vingt-trois" : "quatre-vingts");
        // Words sent after a verdict are not judged again and return Rien; only Valider moves on,
        // with Question.
        EXPECT_EQ(serie.repondre("quatre-vingts", Orthographe::Traditionnelle, Region::France),
                  Entrainement::Evenement::Rien);
        EXPECT_EQ(serie.appuyer(Button::Valider), Entrainement::Evenement::Question);
        // The class reads with the units: "virgule" is right too.
        const char* juste = decimaux ? "Quatre-vingts virgule cinq." : "deux millions quatre-vingt-mille";
        // The second question is the last, so a judged answer returns Score.
        EXPECT_EQ(serie.repondre(juste, Orthographe::Traditionnelle, Region::France), Entrainement::Evenement::Score);
        EXPECT_TRUE(serie.derniereJuste()) << juste;
        EXPECT_EQ(serie.bonnes(), 1);
    }
}

TEST(Entrainement, HoldsTheButtonsItNeeds)
{
    // Built on a whole-number counter, as no setTableau is called.
    MemoryCounter compteur;
    Entrainement chiffre(compteur, deuxQuestions(Exercice::Chiffre));
    EXPECT_EQ(chiffre.etatImpose(Button::cinq), true);
    EXPECT_EQ(chiffre.etatImpose(Button::Valider), true);
    EXPECT_EQ(chiffre.etatImpose(Button::Ajouter), false);
    // std::nullopt for Raz: "Entrer un nombre" stays the counter's while a question waits.
    EXPECT_EQ(chiffre.etatImpose(Button::Raz), std::nullopt);
    taper(chiffre, "4v");
    // After a verdict the digits are forced off; Valider stays on to go to the next question.
    EXPECT_EQ(chiffre.etatImpose(Button::cinq), false);
    EXPECT_EQ(chiffre.etatImpose(Button::Valider), true);
    EXPECT_EQ(chiffre.etatImpose(Button::Suivant), false);
    // After a verdict, Valider goes on.
    taper(chiffre, "e0v");
    EXPECT_EQ(chiffre.etape(), Etape::Score);
    // The score: Valider and "Entrer un nombre" alone, for a new series.
    for (const ButtonInfo& b : kButtons) {
        const std::optional<bool> expected =
            b.button == Button::Raz ? std::nullopt : std::optional<bool>(b.button == Button::Valider);
        EXPECT_EQ(chiffre.etatImpose(b.button), expected) << b.name;
    }
    // Stopping after the score keeps the step on Score rather than Arrete.
    chiffre.arreter();
    EXPECT_EQ(chiffre.etape(), Etape::Score);

    // Reuses the counter of the Chiffre series.
    Entrainement calculer(compteur, deuxQuestions(Exercice::Calculer));
    EXPECT_EQ(calculer.etatImpose(Button::zero), true);
    // Valider in the cells is the counter's: off on the fixed number.
    EXPECT_EQ(calculer.etatImpose(Button::Valider), std::nullopt);
    EXPECT_FALSE(compteur.isEnabled(Button::Valider));
}

// A digit too many is dropped and said, the band's line back at the next
// key: in the answer field, in the cells, after the comma.
TEST(Entrainement, SaysTheMostDigits)
{
    const struct {
        Exercice exercice;
        bool decimaux;
        const char* touches;
        const char* limite;
    } cases[] = {
        {Exercice::Chiffre, false, "123456789", "Neuf chiffres au plus."},
        {Exercice::Ecrire, false, "123456789", "Neuf chiffres au plus."},
        {Exercice::Calculer, false, "123456789", "Neuf chiffres au plus."},
        {Exercice::Chiffre, true, "123456789", "Neuf chiffres au plus."},
        {Exercice::Ecrire, true, "123456", "Six chiffres avant la virgule au plus."},
        {Exercice::Dictee, true, "45,200", "Trois décimales au plus."},
    };
    const std::string consigne = "Écris ta réponse, puis Valider.";
    for (const auto& c : cases) {
        MemoryCounter compteur;
        compteur.setTableau(Tableau(c.decimaux), 0);
        Entrainement serie(compteur, c.decimaux ? deuxQuestionsDecimales(c.exercice) : deuxQuestions(c.exercice));
        // The keys fill the limit exactly, so no band shows yet; the next sept is one digit too
        // many.
        taper(serie, c.touches);
        EXPECT_EQ(serie.limite(), "") << c.touches;
        EXPECT_EQ(serie.appuyer(Button::sept), Entrainement::Evenement::TropDeChiffres) << c.touches;
        EXPECT_EQ(serie.limite(), c.limite);
        // The band comes first on the instruction line, joined to the instruction by one space.
        EXPECT_EQ(serie.suite(), c.limite + (" " + consigne));
        EXPECT_EQ(serie.etatImpose(Button::Effacer).value_or(compteur.isEnabled(Button::Effacer)), true) << c.touches;
        // Effacer stays available, takes back a keyed digit, and clears the band from the
        // instruction line.
        EXPECT_EQ(serie.appuyer(Button::Effacer), Entrainement::Evenement::Saisie);
        EXPECT_EQ(serie.suite(), consigne);
        // The band is shown again at the next key, whichever it is.
        taper(serie, "77");
        EXPECT_EQ(serie.limite(), c.limite);
        // Raz empties the answer and clears the band.
        EXPECT_EQ(serie.appuyer(Button::Raz), Entrainement::Evenement::Saisie) << c.touches;
        EXPECT_EQ(serie.limite(), "");
    }
}

// Effacer is on while the answer has a digit to take back: in its field,
// or the counter's own in the cells; never over the question's number,
// the words, a verdict or the score.
TEST(Entrainement, HoldsEffacer)
{
    // Effacer's state as shown: the series' forced value when it has one, otherwise the counter's
    // own.
    const auto effacer = [](const Entrainement& serie, const MemoryCounter& compteur) {
        return serie.etatImpose(Button::Effacer).value_or(compteur.isEnabled(Button::Effacer));
    };
    for (Exercice exercice : {Exercice::Ecrire, Exercice::Calculer, Exercice::Chiffre, Exercice::Dictee}) {
        MemoryCounter compteur;
        Entrainement serie(compteur, deuxQuestions(exercice));
        // Nothing keyed yet, or the question's number in the cells, leaves nothing to take back.
        EXPECT_FALSE(effacer(serie, compteur));
        taper(serie, "4");
        EXPECT_TRUE(effacer(serie, compteur));
        taper(serie, "b");
        EXPECT_FALSE(effacer(serie, compteur));
        // After the verdict and again at the score, Effacer stays off even though a digit was just
        // keyed.
        taper(serie, "4v");
        EXPECT_FALSE(effacer(serie, compteur));
        taper(serie, "e4");
        EXPECT_TRUE(effacer(serie, compteur));
        taper(serie, "v");
        EXPECT_EQ(serie.etape(), Etape::Score);
        EXPECT_FALSE(effacer(serie, compteur));
        serie.arreter();
        EXPECT_FALSE(effacer(serie, compteur));
    }
    MemoryCounter compteur;
    Entrainement lettres(compteur, deuxQuestions(Exercice::Lettres));
    // For words Effacer is forced off outright.
    EXPECT_EQ(lettres.etatImpose(Button::Effacer), false);
}

// Stopped, the partial score holds the panel as the score does: Enter and
// "Entrer un nombre" ask for a new series, the other keys do nothing, and
// the verdict left on the message line goes, after the score too.
TEST(Entrainement, AStopEndsAsTheScoreDoes)
{
    MemoryCounter compteur;
    Entrainement serie(compteur, deuxQuestions(Exercice::Calculer));
    taper(serie, "39995v");
    EXPECT_EQ(compteur.messageLine, insecables("Bravo !"));
    serie.arreter();
    // Stopping clears the verdict "Bravo !" from the counter's message line; the partial score
    // moves to the summary.
    EXPECT_EQ(compteur.messageLine, "");
    EXPECT_EQ(serie.bilan(), insecables("Exercice arrêté : 1 bonne réponse sur 1."));
    EXPECT_EQ(serie.suite(), insecables("Entrée : une nouvelle série. Échap : revenir au compteur."));
    for (const ButtonInfo& b : kButtons) {
        const std::optional<bool> expected =
            b.button == Button::Raz ? std::nullopt : std::optional<bool>(b.button == Button::Valider);
        EXPECT_EQ(serie.etatImpose(b.button), expected) << b.name;
    }
    EXPECT_EQ(serie.appuyer(Button::cinq), Entrainement::Evenement::Rien);
    EXPECT_EQ(serie.appuyer(Button::Effacer), Entrainement::Evenement::Rien);
    // Digits and Effacer return Rien and leave the cells as they were.
    EXPECT_EQ(compteur.display(), "39995");
    EXPECT_EQ(serie.appuyer(Button::Valider), Entrainement::Evenement::NouvelleSerie);
    EXPECT_EQ(serie.appuyer(Button::Raz), Entrainement::Evenement::NouvelleSerie);

    // The same counter is reused. A stop after the last verdict keeps Score but still clears the
    // message line.
    Entrainement jusquAuScore(compteur, deuxQuestions(Exercice::Calculer));
    taper(jusquAuScore, "39995ve2000v");
    EXPECT_EQ(compteur.messageLine, insecables("Bravo !"));
    jusquAuScore.arreter();
    EXPECT_EQ(jusquAuScore.etape(), Etape::Score);
    EXPECT_EQ(compteur.messageLine, "");
}

TEST(Entrainement, TellsWhatComesNext)
{
    MemoryCounter compteur;
    Entrainement serie(compteur, deuxQuestions(Exercice::Chiffre));
    // The header counts from 1 over the series' length, here 2.
    EXPECT_EQ(serie.entete(), "Question 1 sur 2");
    EXPECT_EQ(serie.suite(), "Écris ta réponse, puis Valider.");
    EXPECT_EQ(serie.reponseAffichee(), insecables("Ta réponse : "));
    EXPECT_EQ(serie.appuyer(Button::quatre), Entrainement::Evenement::Saisie);
    EXPECT_EQ(serie.reponseAffichee(), insecables("Ta réponse : 4"));
    EXPECT_EQ(serie.appuyer(Button::Effacer), Entrainement::Evenement::Saisie);
    EXPECT_EQ(serie.reponseAffichee(), insecables("Ta réponse : "));
    // Effacer on an empty field does nothing and returns Rien.
    EXPECT_EQ(serie.appuyer(Button::Effacer), Entrainement::Evenement::Rien);
    // No score is shown until a first answer is judged; it reads "1 bonne réponse" in the
    // singular, then "2 bonnes réponses".
    EXPECT_EQ(serie.scoreEnCours(), "");
    serie.appuyer(Button::quatre);
    serie.appuyer(Button::sept);
    serie.appuyer(Button::quatre);
    EXPECT_EQ(serie.appuyer(Button::Valider), Entrainement::Evenement::Verdict);
    EXPECT_EQ(serie.suite(), insecables("Entrée : question suivante."));
    EXPECT_EQ(serie.scoreEnCours(), "1 bonne réponse");
    EXPECT_EQ(serie.appuyer(Button::Valider), Entrainement::Evenement::Question);
    EXPECT_EQ(serie.entete(), "Question 2 sur 2");
    serie.appuyer(Button::zero);
    EXPECT_EQ(serie.appuyer(Button::Valider), Entrainement::Evenement::Score);
    EXPECT_EQ(serie.scoreEnCours(), "2 bonnes réponses");
    EXPECT_EQ(serie.bilan(), insecables("Série terminée : 2 bonnes réponses sur 2."));
    EXPECT_EQ(serie.suite(), insecables("Entrée : une nouvelle série. Échap : revenir au compteur."));
    // At the score no answer field is shown.
    EXPECT_EQ(serie.reponseAffichee(), "");
    // After the score both Raz and Valider ask for a new series, while a digit does nothing.
    EXPECT_EQ(serie.appuyer(Button::Raz), Entrainement::Evenement::NouvelleSerie);
    EXPECT_EQ(serie.appuyer(Button::Valider), Entrainement::Evenement::NouvelleSerie);
    EXPECT_EQ(serie.appuyer(Button::cinq), Entrainement::Evenement::Rien);
}

} // namespace
} // namespace compteur
