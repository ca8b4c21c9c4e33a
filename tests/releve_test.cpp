// SPDX-License-Identifier: GPL-3.0-or-later
// The export's lines as a French spreadsheet reads them: quoting, the pupil's
// name kept from being a formula, the seconds with a comma. Then class lists
// as teachers' files hold them: UTF-8 or Windows-1252, any line end, one name
// a line or CSV columns, a header, blanks and repeats, and the files refused.
#include "compteur/releve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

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

using Resultat = std::pair<std::vector<std::string>, std::string>;

Resultat lu(std::string_view octets)
{
    ListeEleves liste = lireListeEleves(octets);
    return {std::move(liste.noms), std::move(liste.erreur)};
}

TEST(LireListeEleves, ReadsUtf8AndWindows1252Alike)
{
    const Resultat classe{{"Léa", "Zoé", "Anaïs", "Jérôme", "Œdipe"}, ""};
    const std::string utf8 = "Léa\nZoé\nAnaïs\nJérôme\nŒdipe\n";
    EXPECT_EQ(lu(utf8), classe);
    EXPECT_EQ(lu("\xEF\xBB\xBF" + utf8), classe);
    EXPECT_EQ(lu("L\xE9" "a\nZo\xE9\nAna\xEF" "s\nJ\xE9r\xF4" "me\n\x8C" "dipe\n"), classe);
}

TEST(LireListeEleves, ConvertsEachWindows1252Byte)
{
    const std::pair<unsigned char, const char*> cas[] = {
        {0x80, "€"}, {0x83, "ƒ"}, {0x8A, "Š"}, {0x8C, "Œ"}, {0x91, "‘"}, {0x92, "’"},
        {0x96, "–"}, {0x9C, "œ"}, {0x9F, "Ÿ"}, {0xA0, "\u00A0"}, {0xC7, "Ç"}, {0xE9, "é"},
        {0xFF, "ÿ"},
        // Undefined in Windows-1252: shown as replaced, not dropped.
        {0x81, "\uFFFD"}, {0x8D, "\uFFFD"}, {0x8F, "\uFFFD"}, {0x90, "\uFFFD"}, {0x9D, "\uFFFD"},
    };
    for (const auto& [octet, utf8] : cas) {
        SCOPED_TRACE(static_cast<int>(octet));
        EXPECT_EQ(lu("A"s + static_cast<char>(octet) + "z"), (Resultat{{"A"s + utf8 + "z"}, ""}));
    }
}

// Without a byte-order mark, one ill-formed sequence makes the whole file
// Windows-1252; with one, the file stays UTF-8 and the byte is replaced.
TEST(LireListeEleves, TakesOnlyWellFormedUtf8AsUtf8)
{
    const std::pair<std::string, Resultat> cas[] = {
        {"Léa\nZo\xE9", {{"LÃ©a", "Zoé"}, ""}},
        {"Zo\xC3", {{"ZoÃ"}, ""}},                          // cut short
        {"\xC0\xAF", {{"À¯"}, ""}},                          // "/" overlong,
        {"\xE0\x80\xAF", {{"à€¯"}, ""}},                     // in three bytes
        {"\xF0\x80\x80\xAF", {{"ð€€¯"}, ""}},                // and in four
        {"\xED\xA0\x80", {{"í\u00A0€"}, ""}},                // a surrogate
        {"\xF4\x90\x80\x80", {{"ô\uFFFD€€"}, ""}},           // past U+10FFFF
        {"\xF4\x8F\xBF\xBF", {{"\U0010FFFF"}, ""}},          // the last code point
        {"Léa \xF0\x9F\x98\x80", {{"Léa \U0001F600"}, ""}},
        {"\xEF\xBB\xBFLéa\nZo\xE9", {{"Léa", "Zo\uFFFD"}, ""}},
    };
    for (const auto& [octets, resultat] : cas) {
        SCOPED_TRACE(octets);
        EXPECT_EQ(lu(octets), resultat);
    }
}

TEST(LireListeEleves, CutsLinesAtLfCrLfAndCr)
{
    const Resultat classe{{"Léa", "Zoé"}, ""};
    for (const char* octets : {"Léa\nZoé", "Léa\nZoé\n", "Léa\r\nZoé\r\n", "Léa\rZoé\r", "Léa\r\n\r\nZoé",
                               "Léa\r\rZoé", "Léa\n\rZoé", "\n\nLéa\n\r\n\rZoé\n\n", "Léa\r\nZoé\nZoé\rLéa"}) {
        SCOPED_TRACE(octets);
        EXPECT_EQ(lu(octets), classe);
    }
}

TEST(LireListeEleves, SkipsAHeaderOnTheFirstLine)
{
    const char* enTetes[] = {"Nom", "NOM", "nom", "Noms", "Prénom", "PRÉNOM", "prenom", "PRENOM", "Prénoms",
                             " Nom ", "\"Nom\"", "Nom;Prénom;Classe", "\"Prénom\",\"Nom\"", "Nom\tClasse",
                             "Nom et prénom", "NOM Prénom", "Nom de l'élève", "Élève", "élèves", "\n\r\nNom"};
    for (const char* enTete : enTetes) {
        SCOPED_TRACE(enTete);
        EXPECT_EQ(lu(enTete + "\nLéa\nZoé"s), (Resultat{{"Léa", "Zoé"}, ""}));
    }
    for (const char* nom : {"Noam", "Nomi", "Éléonore", "Prénomme"}) {
        SCOPED_TRACE(nom);
        EXPECT_EQ(lu(nom + "\nLéa\nZoé"s), (Resultat{{nom, "Léa", "Zoé"}, ""}));
    }
    EXPECT_EQ(lu("Léa\nNom\nPrénom"), (Resultat{{"Léa", "Nom", "Prénom"}, ""}));
}

TEST(LireListeEleves, TakesTheFirstColumn)
{
    const std::pair<const char*, const char*> cas[] = {
        {"Dupont;Léa;CE2", "Dupont"},
        {"Dupont,Léa,CE2", "Dupont"},
        {"Dupont\tLéa\tCE2", "Dupont"},
        {"Léa Dupont,CE2;CM1", "Léa Dupont"},
        {"\"Dupont, Léa\",CE2", "Dupont, Léa"},
        {"\"Dupont; Léa\";CE2", "Dupont; Léa"},
        {"\"Zoé\"", "Zoé"},
        {"Zo\"é\";CE2", "Zoé"},
        {"\"Dupont, Léa", "Dupont, Léa"}, // a quote left open ends with the line
        {"  \"  Jérôme  \" ;CE2", "Jérôme"},
        {"\u00A0Anaïs\u202F\u00A0 ;CE2", "Anaïs"},
        {"Léa  Dupont", "Léa  Dupont"},
        {"Anne-Marie O'Neil;CE2", "Anne-Marie O'Neil"},
    };
    for (const auto& [ligne, nom] : cas) {
        SCOPED_TRACE(ligne);
        EXPECT_EQ(lu(ligne), (Resultat{{nom}, ""}));
    }
    EXPECT_EQ(lu("\"Dupont, Léa\nZoé;CE2"), (Resultat{{"Dupont, Léa", "Zoé"}, ""}));
}

TEST(LireListeEleves, LeavesOutEmptyNamesAndRepeats)
{
    EXPECT_EQ(lu("Léa\n;CE2\n\"\";CE2\n  \n\u00A0\nZoé\nLéa\n Léa \n\"Léa\";CM1\nléa\nLéa Dupont\nZoé\n"),
              (Resultat{{"Léa", "Zoé", "léa", "Léa Dupont"}, ""}));
}

TEST(LireListeEleves, RefusesWhatIsNoClassList)
{
    const std::string tropLong(61, 'x');
    std::string eTropLong;
    for (int i = 0; i < 61; ++i)
        eTropLong += "é";
    const std::pair<std::string, std::string> cas[] = {
        {"Léa\0Zoé"s, "pas un fichier texte"},
        {"\xFF\xFEL\0\xE9\0a\0"s, "pas un fichier texte"}, // UTF-16
        {"", "aucun nom"},
        {"\xEF\xBB\xBF", "aucun nom"},
        {"Nom\r\n", "aucun nom"},
        {"\n\r\n;;\n\"\",CE2\n \n\u00A0", "aucun nom"},
        {tropLong, "nom trop long, ligne 1"},
        {"Nom\r\nLéa\r\n\r\n" + eTropLong + ";CE2\r\nZoé", "nom trop long, ligne 4"},
        {"Léa\rZoé\r\r" + tropLong + "\r", "nom trop long, ligne 4"},
        {"L\xE9" "a\n" + std::string(61, '\xE9'), "nom trop long, ligne 2"},
    };
    for (const auto& [octets, erreur] : cas) {
        SCOPED_TRACE(octets);
        EXPECT_EQ(lu(octets), (Resultat{{}, erreur}));
    }
}

TEST(LireListeEleves, AcceptsSixtyCodePoints)
{
    std::string soixante;
    for (int i = 0; i < 60; ++i)
        soixante += "é";
    EXPECT_EQ(lu(soixante), (Resultat{{soixante}, ""}));
    EXPECT_EQ(lu("  \"" + soixante + "\" ;CE2"), (Resultat{{soixante}, ""}));
}

} // namespace
} // namespace compteur
