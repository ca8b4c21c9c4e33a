// SPDX-License-Identifier: GPL-3.0-or-later
// The export's lines as a French spreadsheet reads them: quoting, the pupil's
// name kept from being a formula, the seconds with a comma.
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

TEST(EnTeteCsv, NamesTheNineColumns)
{
    EXPECT_EQ(enTeteCsv(), "Élève;Date;Exercice;Jusqu'à;Question;Réponse donnée;Bonne réponse;Juste;Secondes");
}

TEST(LigneCsv, WritesTheFieldsInTheHeadersOrder)
{
    EXPECT_EQ(ligneCsv(reponse()), "Léa;2026-12-15 09:41:07;Écrire en chiffres;999\u00A0999;"
                                   "Écris en chiffres\u00A0: quatre mille deux;4\u00A0002;4\u00A0002;oui;4,2");
    ReponseGardee fausse = reponse();
    fausse.eleve.clear();
    fausse.reponseDonnee = "4\u00A0020";
    fausse.juste = false;
    fausse.secondes = 12;
    EXPECT_EQ(ligneCsv(fausse), "Sans nom;2026-12-15 09:41:07;Écrire en chiffres;999\u00A0999;"
                                "Écris en chiffres\u00A0: quatre mille deux;4\u00A0020;4\u00A0002;non;12,0");
}

// Each text field quoted alike: the value is put in all seven.
TEST(LigneCsv, QuotesOnlyTheFieldsThatNeedIt)
{
    const std::pair<std::string, std::string> cas[] = {
        {"Zoé", "Zoé"},
        {"Anaïs, Jérôme et Œdipe", "Anaïs, Jérôme et Œdipe"}, // a comma is no separator here
        {"999\u00A0999", "999\u00A0999"},
        {"Calcule\u00A0: 3 \u2212 1", "Calcule\u00A0: 3 \u2212 1"},
        {"Jusqu'à 999,999", "Jusqu'à 999,999"},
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
        const ReponseGardee r{valeur, valeur, valeur, valeur, valeur, valeur, valeur, true, 1};
        std::string attendue;
        for (int i = 0; i < 7; ++i)
            attendue += ecrit + ";";
        EXPECT_EQ(ligneCsv(r), attendue + "oui;1,0");
    }
}

TEST(LigneCsv, KeepsThePupilsNameFromBeingAFormula)
{
    const std::pair<std::string, std::string> cas[] = {
        {"", "Sans nom"},
        {"=CMD()", "'=CMD()"},
        {"+33 6 12", "'+33 6 12"},
        {"-Léa", "'-Léa"},
        {"@SOMME(A1)", "'@SOMME(A1)"},
        {"=A1;B1", "\"'=A1;B1\""},
        {"=\"x\"", "\"'=\"\"x\"\"\""},
        {"Léa=Zoé", "Léa=Zoé"},
        {"Jean-Luc", "Jean-Luc"},
        {"'Léa", "'Léa"},
    };
    const std::string reste = ligneCsv(reponse()).substr(std::string("Léa").size());
    for (const auto& [eleve, ecrit] : cas) {
        SCOPED_TRACE(eleve);
        ReponseGardee r = reponse();
        r.eleve = eleve;
        EXPECT_EQ(ligneCsv(r), ecrit + reste);
    }
}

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
        EXPECT_EQ(ligne.substr(ligne.rfind(';') + 1), ecrit);
    }
}

} // namespace
} // namespace compteur
