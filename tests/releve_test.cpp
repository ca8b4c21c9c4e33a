// SPDX-License-Identifier: GPL-3.0-or-later
// The export's lines as a French spreadsheet reads them: every field quoted,
// none taken for a formula, dates as dates, the seconds with a comma.
#include "compteur/releve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

namespace compteur {
namespace {

using namespace std::string_literals;

ReponseGardee reponse()
{
    return {"Léa", "2026-12-15 09:41:07", "Écrire en chiffres", "999\u00A0999",
            "Écris en chiffres\u00A0: quatre mille deux", "4\u00A0002", "4\u00A0002", true, 4.2};
}

// The nine names, in order, joined by semicolons with no quotes, unlike the lines below.
TEST(EnTeteCsv, NamesTheNineColumns)
{
    EXPECT_EQ(enTeteCsv(), "Élève;Date;Exercice;Jusqu'à;Question;Réponse donnée;Bonne réponse;Juste;Secondes");
}

// Every field is quoted, the date is written with "T", Juste is written as oui or non, and the
// seconds get one decimal after a comma (12 gives "12,0"). An empty pupil name is written as "Sans
// nom".
TEST(LigneCsv, WritesTheFieldsInTheHeadersOrder)
{
    EXPECT_EQ(ligneCsv(reponse()), "\"Léa\";\"2026-12-15T09:41:07\";\"Écrire en chiffres\";\"999\u00A0999\";"
                                   "\"Écris en chiffres\u00A0: quatre mille deux\";\"4\u00A0002\";\"4\u00A0002\";\"oui\";\"4,2\"");
    ReponseGardee fausse = reponse();
    fausse.eleve.clear();
    fausse.reponseDonnee = "4\u00A0020";
    fausse.juste = false;
    fausse.secondes = 12;
    EXPECT_EQ(ligneCsv(fausse), "\"Sans nom\";\"2026-12-15T09:41:07\";\"Écrire en chiffres\";\"999\u00A0999\";"
                                "\"Écris en chiffres\u00A0: quatre mille deux\";\"4\u00A0020\";\"4\u00A0002\";\"non\";\"12,0\"");
}

// Each text field quoted alike: the value is put in all seven. LibreOffice
// splits at commas and tabs too unless they are quoted.
TEST(LigneCsv, QuotesEveryField)
{
    // Each value with its quoted form; a quote inside a value is doubled.
    const std::pair<std::string, std::string> cas[] = {
        {"Zoé", "\"Zoé\""},
        {"", "\"\""},
        {"Anaïs, Jérôme et Œdipe", "\"Anaïs, Jérôme et Œdipe\""},
        {"Chiffre des, nombre de", "\"Chiffre des, nombre de\""},
        {"un\tdeux", "\"un\tdeux\""},
        {"999\u00A0999", "\"999\u00A0999\""},
        {"Calcule\u00A0: 3 \u2212 1", "\"Calcule\u00A0: 3 \u2212 1\""},
        {"Jusqu'à 999,999", "\"Jusqu'à 999,999\""},
        {"Dupont; Léa", "\"Dupont; Léa\""},
        {"Léa \"la grande\"", "\"Léa \"\"la grande\"\"\""},
        {"\"", "\"\"\"\""},
        {"deux\nlignes", "\"deux\nlignes\""},
        {"deux\r\nlignes", "\"deux\r\nlignes\""},
        {"deux\rlignes", "\"deux\rlignes\""},
        {"a;\"b\"\nc", "\"a;\"\"b\"\"\nc\""},
    };
    for (const auto& [valeur, ecrit] : cas) {
        SCOPED_TRACE(valeur);
        // The value goes into the seven text fields, the date included, which ligneCsv writes
        // quoted as given here.
        ReponseGardee r{valeur, valeur, valeur, valeur, valeur, valeur, valeur, true, 1};
        // An empty pupil would be written as "Sans nom", so the pupil becomes "x" and only the
        // other six fields hold the empty value.
        if (valeur.empty())
            r.eleve = "x";
        std::string attendue = valeur.empty() ? "\"x\";" : "";
        for (int i = valeur.empty() ? 1 : 0; i < 7; ++i)
            attendue += ecrit + ";";
        // Juste true and 1 second always end the line this way.
        EXPECT_EQ(ligneCsv(r), attendue + "\"oui\";\"1,0\"");
    }
}

// Whatever field it is in, what a spreadsheet would take for a formula is
// written after a space, which LibreOffice never evaluates, nor shows as it
// shows an apostrophe; numbers stay numbers.
TEST(LigneCsv, KeepsEveryFieldFromBeingAFormula)
{
    // Text starting with =, +, -, @, a tab or CR, spaces then =, or an apostrophe then = gets one
    // more leading space. Negative numbers, an apostrophe before a name, a hyphen inside a word,
    // and a space before ordinary text are kept as they are.
    const std::pair<std::string, std::string> cas[] = {
        {"=CMD()", " =CMD()"},
        {"=HYPERLINK(\"http://x\";\"a\")", " =HYPERLINK(\"\"http://x\"\";\"\"a\"\")"},
        {"=A1;B1", " =A1;B1"},
        {"+33 6 12", " +33 6 12"},
        {"+1", " +1"},
        {"-Léa", " -Léa"},
        {"-1+1", " -1+1"},
        {"-", " -"},
        {"@SOMME(A1)", " @SOMME(A1)"},
        {"\t=1", " \t=1"},
        {"\r=1", " \r=1"},
        {"  =1", "   =1"},
        {"'=1+1", " '=1+1"},
        {"-1", "-1"},
        {"-1,3", "-1,3"},
        {"-0.5", "-0.5"},
        {"'Léa", "'Léa"},
        {"Léa=Zoé", "Léa=Zoé"},
        {"Jean-Luc", "Jean-Luc"},
        {" Léa", " Léa"},
    };
    const ReponseGardee modele{"Léa", "2026-12-15 09:41:07", "Calculer", "999", "Calcule", "4", "4", true, 4.2};
    // Every case in every one of the seven text fields, in column order, through the pointers
    // below.
    for (std::size_t champ = 0; champ < 7; ++champ) {
        for (const auto& [valeur, ecrit] : cas) {
            SCOPED_TRACE(valeur);
            SCOPED_TRACE(champ);
            ReponseGardee r = modele;
            std::string* champs[] = {&r.eleve, &r.date, &r.exercice, &r.jusqua, &r.question, &r.reponseDonnee,
                                     &r.bonneReponse};
            *champs[champ] = valeur;
            // The expected line is the model's own line with field `champ` swapped. Each find of
            // the closing-quote, semicolon, opening-quote sequence plus 2 lands on the next
            // field's opening quote; `fin` ends just past its closing quote. This works because no
            // model field holds that sequence.
            std::string attendue = ligneCsv(modele);
            std::size_t debut = 0;
            for (std::size_t i = 0; i < champ; ++i)
                debut = attendue.find("\";\"", debut) + 2;
            const std::size_t fin = attendue.find("\";\"", debut + 1) + 1;
            attendue.replace(debut, fin - debut, "\"" + ecrit + "\"");
            EXPECT_EQ(ligneCsv(r), attendue);
        }
    }
    ReponseGardee sansNom = modele;
    sansNom.eleve.clear();
    EXPECT_TRUE(ligneCsv(sansNom).starts_with("\"Sans nom\";"));
    // -1.25 rounds away from zero to "-1,3".
    ReponseGardee negatives = modele;
    negatives.secondes = -1.25;
    EXPECT_TRUE(ligneCsv(negatives).ends_with(";\"-1,3\""));
}

// Seconds to a tenth: 0.05, 0.15, 0.25 and 4.25 all round up, and 0.15's double lies just below
// 0.15. 9.96 gives "10,0", -0.04 loses its sign, and NaN leaves an empty quoted field.
TEST(LigneCsv, WritesTheSecondsToATenthWithAComma)
{
    const std::pair<double, const char*> cas[] = {
        {4.2, "4,2"},     {12, "12,0"},     {0.5, "0,5"},     {0, "0,0"},
        {0.04, "0,0"},    {0.05, "0,1"},    {0.15, "0,2"},    {0.25, "0,3"},
        {4.25, "4,3"},    {2.449, "2,4"},   {9.96, "10,0"},   {59.95, "60,0"},
        {123.45, "123,5"}, {3600, "3600,0"}, {-0.04, "0,0"},   {-1.25, "-1,3"},
        {std::nan(""), ""},
    };
    for (const auto& [secondes, ecrit] : cas) {
        SCOPED_TRACE(secondes);
        ReponseGardee r = reponse();
        r.secondes = secondes;
        const std::string ligne = ligneCsv(r);
        // The seconds are what follows the last semicolon, since the fixture's last field holds
        // none.
        EXPECT_EQ(ligne.substr(ligne.rfind(';') + 1), "\"" + std::string(ecrit) + "\"");
    }
}

} // namespace
} // namespace compteur
