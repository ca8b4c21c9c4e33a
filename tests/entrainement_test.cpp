// SPDX-License-Identifier: GPL-3.0-or-later
// A series as a pupil works through it, on the in-memory counter: keys typed
// back to back, then the series and the panel read at once.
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
    switch (exercice) {
    case Exercice::Ecrire: return {{exercice, 7080, 0, 0, true, 7080}, {exercice, 99, 0, 0, true, 99}};
    case Exercice::Calculer: return {{exercice, 40005, -10, 0, true, 39995}, {exercice, 1999, 1, 0, true, 2000}};
    case Exercice::Chiffre: break;
    }
    return {{exercice, 47489, 0, 3, false, 474}, {exercice, 405, 0, 2, true, 0}};
}

// 'e' Entrer un nombre, digits, 'v' Valider, 'a' Ajouter, 'x' stopped.
void taper(Entrainement& serie, const std::string& touches)
{
    for (char t : touches) {
        if (t == 'x')
            serie.arreter();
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

const Cas kCas[] = {
    {"right", Exercice::Calculer, "e39995v", Etape::Verdict, 1, 1, 1, "39995", "Bravo !", "", ""},
    {"wrong", Exercice::Calculer, "e39994v", Etape::Verdict, 1, 0, 1, "39994", "Non : la réponse est 39 995.", "", ""},
    {"digit first on the fixed number", Exercice::Calculer, "39995v", Etape::Verdict, 1, 1, 1, "39995", "Bravo !", "", ""},
    {"counting does nothing", Exercice::Calculer, "a", Etape::Reponse, 1, 0, 0, "40005", "", "", ""},
    {"E after a verdict", Exercice::Calculer, "39995ve", Etape::Reponse, 2, 1, 1, "1999", "", "", ""},
    {"a digit after a verdict", Exercice::Calculer, "39995v7", Etape::Verdict, 1, 1, 1, "39995", "Bravo !", "", ""},
    {"the score", Exercice::Calculer, "39995ve2001v", Etape::Score, 2, 1, 2, "2001",
     "Non : la réponse est 2 000.", "", "Score : 1 bonne réponse sur 2."},
    {"E after the score", Exercice::Calculer, "39995ve2000ve", Etape::Score, 2, 2, 2, "",
     "Entrer et valider le nombre !", "", "Score : 2 bonnes réponses sur 2."},
    {"counting after the score", Exercice::Calculer, "39995ve2000va", Etape::Score, 2, 2, 2, "2001", "Bravo !", "",
     "Score : 2 bonnes réponses sur 2."},
    {"stopped", Exercice::Calculer, "39995vx", Etape::Arrete, 1, 1, 1, "39995", "Bravo !", "",
     "Exercice arrêté : 1 bonne réponse sur 1."},
    {"stopped before any answer", Exercice::Calculer, "x", Etape::Arrete, 1, 0, 0, "40005", "", "", "Exercice arrêté."},
    {"stopped twice", Exercice::Calculer, "39995vxx", Etape::Arrete, 1, 1, 1, "39995", "Bravo !", "",
     "Exercice arrêté : 1 bonne réponse sur 1."},
    {"an eleventh digit keeps the answer", Exercice::Calculer, "e12345678901", Etape::Reponse, 1, 0, 0, "123456789",
     "Entrer et valider le nombre !", "", ""},
    {"empty cells refused", Exercice::Ecrire, "v", Etape::Reponse, 1, 0, 0, "", "Entrer un nombre !", "", ""},
    {"a digit after the refusal", Exercice::Ecrire, "v7080v", Etape::Verdict, 1, 1, 1, "7080", "Bravo !", "", ""},
    {"leading zeros are the same number", Exercice::Ecrire, "07080v", Etape::Verdict, 1, 1, 1, "7080", "Bravo !", "", ""},
    {"written in digits, next", Exercice::Ecrire, "7080ve", Etape::Reponse, 2, 1, 1, "", "Entrer et valider le nombre !", "", ""},
    {"the number stays in the cells", Exercice::Chiffre, "474v", Etape::Verdict, 1, 1, 1, "47489", "Bravo !", "474", ""},
    {"E empties the answer field", Exercice::Chiffre, "47e5v", Etape::Verdict, 1, 0, 1, "47489",
     "Non : la réponse est 474.", "5", ""},
    {"an empty answer refused", Exercice::Chiffre, "v", Etape::Reponse, 1, 0, 0, "47489", "Entrer un nombre !", "", ""},
    {"nine digits at most", Exercice::Chiffre, "1234567890", Etape::Reponse, 1, 0, 0, "47489", "", "123456789", ""},
    {"a zero answer", Exercice::Chiffre, "474ve0v", Etape::Score, 2, 2, 2, "405", "Bravo !", "0",
     "Score : 2 bonnes réponses sur 2."},
};

void PrintTo(const Cas& c, std::ostream* os)
{
    *os << c.nom << " (" << c.touches << ")";
}

class EntrainementTest : public ::testing::TestWithParam<Cas> {};

TEST_P(EntrainementTest, KeysBackToBack)
{
    const Cas& c = GetParam();
    MemoryCounter compteur;
    Entrainement serie(compteur, deuxQuestions(c.exercice));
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
    EXPECT_EQ(serie.bilan(), insecables(c.bilan));
}

INSTANTIATE_TEST_SUITE_P(Series, EntrainementTest, ::testing::ValuesIn(kCas),
                         [](const ::testing::TestParamInfo<Cas>& info) {
                             std::string name;
                             for (const char* p = info.param.nom; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

// While a question waits, the digits are on and counting is off; the
// answer field has its own Valider; after the series the counter's own.
TEST(Entrainement, HoldsTheButtonsItNeeds)
{
    MemoryCounter compteur;
    Entrainement chiffre(compteur, deuxQuestions(Exercice::Chiffre));
    EXPECT_EQ(chiffre.etatImpose(Button::cinq), true);
    EXPECT_EQ(chiffre.etatImpose(Button::Valider), true);
    EXPECT_EQ(chiffre.etatImpose(Button::Ajouter), false);
    EXPECT_EQ(chiffre.etatImpose(Button::Raz), std::nullopt);
    taper(chiffre, "4v");
    EXPECT_EQ(chiffre.etatImpose(Button::cinq), false);
    EXPECT_EQ(chiffre.etatImpose(Button::Valider), false);
    EXPECT_EQ(chiffre.etatImpose(Button::Suivant), false);
    taper(chiffre, "e0v");
    EXPECT_EQ(chiffre.etape(), Etape::Score);
    for (const ButtonInfo& b : kButtons)
        EXPECT_EQ(chiffre.etatImpose(b.button), std::nullopt);

    Entrainement calculer(compteur, deuxQuestions(Exercice::Calculer));
    EXPECT_EQ(calculer.etatImpose(Button::zero), true);
    // Valider in the cells is the counter's: off on the fixed number.
    EXPECT_EQ(calculer.etatImpose(Button::Valider), std::nullopt);
    EXPECT_FALSE(compteur.isEnabled(Button::Valider));
}

TEST(Entrainement, TellsWhatComesNext)
{
    MemoryCounter compteur;
    Entrainement serie(compteur, deuxQuestions(Exercice::Chiffre));
    EXPECT_EQ(serie.entete(), "Question 1 sur 2");
    EXPECT_EQ(serie.suite(), "Écris ta réponse, puis Valider.");
    EXPECT_EQ(serie.reponseAffichee(), insecables("Ta réponse : "));
    EXPECT_EQ(serie.appuyer(Button::quatre), Entrainement::Evenement::Saisie);
    EXPECT_EQ(serie.reponseAffichee(), insecables("Ta réponse : 4"));
    EXPECT_EQ(serie.appuyer(Button::Valider), Entrainement::Evenement::Verdict);
    EXPECT_EQ(serie.suite(), insecables("Entrer un nombre : question suivante."));
    EXPECT_EQ(serie.appuyer(Button::Raz), Entrainement::Evenement::Question);
    EXPECT_EQ(serie.entete(), "Question 2 sur 2");
    serie.appuyer(Button::zero);
    EXPECT_EQ(serie.appuyer(Button::Valider), Entrainement::Evenement::Score);
    EXPECT_EQ(serie.suite(), "");
    EXPECT_EQ(serie.reponseAffichee(), "");
}

} // namespace
} // namespace compteur
