// SPDX-License-Identifier: GPL-3.0-or-later
// The export read back as another computer receives it: every field that
// ligneCsv() quotes comes back as it was, with or without the byte-order
// mark and with either line end; other files are refused, and a damaged
// line is named by its line in the file. Then the answers gathered into
// series again.
#include "compteur/releve_import.h"
#include "compteur/releve_formes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace compteur {
namespace {

ReponseGardee reponse(std::string eleve = "Léa", std::string date = "2026-12-15 09:41:07")
{
    return {std::move(eleve), std::move(date), "Calculer", "999\u00A0999", "Calcule\u00A0: 9 + 1",
            "10", "10", true, 4.2};
}

bool pareilles(const ReponseGardee& a, const ReponseGardee& b)
{
    const bool secondes = std::isnan(a.secondes) ? std::isnan(b.secondes) : a.secondes == b.secondes;
    return a.eleve == b.eleve && a.date == b.date && a.exercice == b.exercice && a.jusqua == b.jusqua
        && a.question == b.question && a.reponseDonnee == b.reponseDonnee && a.bonneReponse == b.bonneReponse
        && a.juste == b.juste && secondes;
}

std::string fichier(const std::vector<ReponseGardee>& reponses, const std::string& fin = "\r\n",
                    const std::string& marque = "\xEF\xBB\xBF")
{
    std::string texte = marque + enTeteCsv() + fin;
    for (const ReponseGardee& r : reponses)
        texte += ligneCsv(r) + fin;
    return texte;
}

// Every awkward value in the export round-trips through lireReleveCsv: separators and quotes
// inside fields, line breaks inside quotes, empty text, text that starts like a formula, and
// seconds that are whole, fractional, negative or missing.
TEST(LireReleveCsv, ReadsBackWhatTheExportWrote)
{
    // Each answer has the same value in six text fields. The date stays valid because the reader
    // parses it and refuses a bad one, and the seconds are fixed at 12.
    std::vector<ReponseGardee> reponses;
    for (const std::string valeur : {"Zoé", "Dupont; Léa", "Léa \"la grande\"", "\"", "deux\nlignes",
                                     "deux\r\nlignes", "a;\"b\"\r\nc;", ";", "", "'Léa", "Chiffre des, nombre de",
                                     "un\tdeux", "=HYPERLINK(\"http://x\";\"a\")", "+1", "-1", "@x", "\t=1", "\r=1",
                                     " =1", "'=1", " 'x", "-Léa"}) {
        ReponseGardee r{valeur, "2026-12-15 09:41:07", valeur, valeur, valeur, valeur, valeur, false, 12};
        reponses.push_back(r);
    }
    // These pupil names all start like a formula, which ligneCsv writes after a space. Since
    // pareilles compares them with the original name, the reader must take that space off again.
    for (const std::string eleve : {"=CMD()", "+33 6 12", "-Léa", "@SOMME(A1)", "=A1;B1", "=\"x\""})
        reponses.push_back(reponse(eleve));
    // Each of these has one decimal place, so ligneCsv's tenth loses nothing. NaN is written as an
    // empty field, and pareilles accepts it only if it comes back as NaN.
    for (const double secondes : {0.0, 0.5, 123.4, -1.3, std::nan("")}) {
        reponses.push_back(reponse());
        reponses.back().secondes = secondes;
    }
    // All four pairs of line end and byte-order mark, so the reader must accept every combination,
    // not only the one ligneCsv's callers write by default.
    const std::pair<std::string, std::string> formes[] = {
        {"\r\n", "\xEF\xBB\xBF"}, {"\n", "\xEF\xBB\xBF"}, {"\r\n", ""}, {"\n", ""},
    };
    for (const auto& [fin, marque] : formes) {
        // Two traces name the combination that failed, since the same answers are read once per
        // combination.
        SCOPED_TRACE(fin.size() == 2 ? "CR LF" : "LF");
        SCOPED_TRACE(marque.empty() ? "no mark" : "mark");
        const ReleveLu lu = lireReleveCsv(fichier(reponses, fin, marque));
        EXPECT_EQ(lu.erreur, "");
        // ASSERT rather than EXPECT, so the loop below never indexes past the answers actually
        // read.
        ASSERT_EQ(lu.reponses.size(), reponses.size());
        // Compared index by index, so the reader must also keep the file's order.
        for (std::size_t i = 0; i < reponses.size(); ++i) {
            SCOPED_TRACE(reponses[i].eleve);
            EXPECT_TRUE(pareilles(lu.reponses[i], reponses[i]));
        }
    }
}

// As LibreOffice Calc saves the export again: no mark, LF, the separator
// chosen, fields quoted only where they must be, numbers without their
// spaces, the seconds' ",0" dropped; or dates rewritten, seconds with a point.
TEST(LireReleveCsv, ReadsWhatASpreadsheetSavedAgain)
{
    // The single answer every case below must give back. The range "999999" is regrouped with a
    // no-break space, the "T" in the date becomes a space, and "4,2", "4.2" and "4.20" all come
    // back as 4.2.
    const ReponseGardee attendue{"=1+1", "2026-12-15 09:41:07", "Chiffre des, nombre de", "999\u00A0999",
                                 "Dans 52\u00A0073, chiffre des dizaines\u00A0?", "52073", "7", true, 4.2};
    // Each case pairs a separator with one line saved in it. With a comma as separator, only the
    // fields holding a comma are quoted, which includes the seconds "4,2".
    const std::pair<std::string, std::string> cas[] = {
        {";", " =1+1;2026-12-15T09:41:07;Chiffre des, nombre de;999999;Dans 52\u00A0073, chiffre des dizaines\u00A0?;"
              "52073;7;oui;4,2"},
        {",", " =1+1,2026-12-15T09:41:07,\"Chiffre des, nombre de\",999999,\"Dans 52\u00A0073, chiffre des"
              " dizaines\u00A0?\",52073,7,oui,\"4,2\""},
        {"\t", " =1+1\t2026-12-15T09:41:07\tChiffre des, nombre de\t999999\tDans 52\u00A0073, chiffre des"
               " dizaines\u00A0?\t52073\t7\toui\t4,2"},
        {";", "\" =1+1\";\"15/12/2026 09:41:07\";\"Chiffre des, nombre de\";\"999\u00A0999\";\"Dans 52\u00A0073,"
              " chiffre des dizaines\u00A0?\";\"52073\";\"7\";\"oui\";\"4.2\""},
        {";", " =1+1;2026-12-15 09:41:07;Chiffre des, nombre de;999999;Dans 52\u00A0073, chiffre des dizaines\u00A0?;"
              "52073;7;oui;4.20"},
        // As an earlier version wrote it: an apostrophe before the name.
        {";", "'=1+1;2026-12-15 09:41:07;\"Chiffre des, nombre de\";999\u00A0999;Dans 52\u00A0073, chiffre des"
              " dizaines\u00A0?;52073;7;oui;4,2"},
    };
    for (const auto& [separateur, ligne] : cas) {
        SCOPED_TRACE(ligne);
        // The header's semicolons are swapped for the case's separator, so the reader must find
        // the separator from the header itself. With a tab, for example, the header becomes nine
        // names joined by tabs.
        std::string enTete = enTeteCsv();
        for (char& c : enTete)
            c = c == ';' ? separateur.front() : c;
        // LF only and no mark, as in the comment above the test.
        const ReleveLu lu = lireReleveCsv(enTete + "\n" + ligne + "\n");
        EXPECT_EQ(lu.erreur, "");
        ASSERT_EQ(lu.reponses.size(), 1u);
        EXPECT_TRUE(pareilles(lu.reponses.front(), attendue));
    }
}

// dateLue takes ISO dates with "T" or a space, and day/month/year dates whose day, month and hour
// may have one digit. "5/1/2027 9:05:03", for example, gives "2027-01-05 09:05:03". value_or("")
// turns a refused date into the empty expectation.
TEST(DateLue, TakesTheFormsASpreadsheetLeaves)
{
    const std::pair<std::string, std::string> cas[] = {
        {"2026-12-15T09:41:07", "2026-12-15 09:41:07"}, {"2026-12-15 09:41:07", "2026-12-15 09:41:07"},
        {"15/12/2026 09:41:07", "2026-12-15 09:41:07"}, {"5/1/2027 9:05:03", "2027-01-05 09:05:03"},
        {"31/12/2026 23:59:59", "2026-12-31 23:59:59"},
        // Without its seconds an answer is no longer known from another.
        {"15/12/2026 09:41", ""}, {"2026-12-15T09:41", ""}, {"2026-12-15", ""},
        {"2026-12-15 09:41:07,500", ""}, {"12/15/2026 09:41:07", ""}, {"15/12/26 09:41:07", ""},
        {"2026-12-15 24:00:00", ""}, {"2026-00-15 09:41:07", ""}, {"2026-12-15  09:41:07", ""}, {"", ""},
    };
    for (const auto& [champ, lue] : cas) {
        SCOPED_TRACE(champ);
        EXPECT_EQ(dateLue(champ).value_or(""), lue);
    }
}

// jusquaLu regroups a bare run of digits by threes with no-break spaces and turns a decimal point
// into a comma. The decimal part is never grouped: "999999,999" gives "999 999,999", while
// "999,999" stays as it is. Text, signs and existing spaces are left alone.
TEST(JusquaLu, GroupsByThreeARangeReadAsANumber)
{
    const std::pair<std::string, std::string> cas[] = {
        {"999999", "999\u00A0999"}, {"999999999", "999\u00A0999\u00A0999"}, {"999", "999"},
        {"999,999", "999,999"}, {"999.999", "999,999"}, {"999999,999", "999\u00A0999,999"},
        {"999\u00A0999", "999\u00A0999"}, {"999 999", "999 999"}, {"Jusqu'à 999", "Jusqu'à 999"}, {"+1", "+1"},
    };
    for (const auto& [champ, lu] : cas) {
        SCOPED_TRACE(champ);
        EXPECT_EQ(jusquaLu(champ), lu);
    }
}

// formeComparee must give one form for every text in a group. Inside numbers it ignores ordinary,
// no-break and narrow no-break spaces, leading zeros, a plus sign, trailing decimal zeros and a
// comma versus a point. It also makes -0 equal to 0, trims outer spaces, and makes CR LF, CR and
// LF alike.
TEST(FormeComparee, ComparesNumbersWhateverTheirSpaces)
{
    const std::vector<std::vector<std::string>> memes = {
        {"52\u00A0073", "52073", "052073", "52 073", "52\u202F073", " 52073 "},
        {"999\u00A0999", "999999"},
        {"4,20", "4,2", "4.2", "4.200"},
        {"+1", "1", "01"},
        {"0", "-0", "0,0", "+0"},
        {"-1,5", "-1.50"},
        {"Dans 52\u00A0073, chiffre des dizaines\u00A0?", "Dans 52073, chiffre des dizaines\u00A0?"},
        {"Calcule\u00A0: 1\u00A0000 + 10", "Calcule\u00A0: 1000 + 10"},
        {"quatre mille deux", "quatre mille deux"},
        {"deux\nlignes", "deux\r\nlignes", "deux\rlignes"},
    };
    for (const std::vector<std::string>& groupe : memes) {
        for (const std::string& texte : groupe) {
            SCOPED_TRACE(texte);
            // Every member is compared with the group's first, so one mismatch names the text that
            // broke it.
            EXPECT_EQ(formeComparee(texte), formeComparee(groupe.front()));
        }
    }
    // Pairs that must stay apart: digits differ, a decimal comma versus none, a sign, the spaces
    // around an operator, a doubled space between words, and "1,5,0", which is no number.
    const std::pair<std::string, std::string> autres[] = {
        {"52\u00A0073", "52\u00A0074"}, {"4,2", "42"}, {"-1", "1"}, {"10", "1"}, {"4,02", "4,2"},
        {"Calcule\u00A0: 3 + 1", "Calcule\u00A0: 31"}, {"quatre mille deux", "quatre mille  deux"},
        {"1,5", "1,5,0"},
    };
    for (const auto& [a, b] : autres) {
        SCOPED_TRACE(a + " / " + b);
        EXPECT_NE(formeComparee(a), formeComparee(b));
    }
}

// The last line is read whether its line end is missing, followed by blank lines, or a lone CR.
// substr drops the final two bytes, the CR LF.
TEST(LireReleveCsv, TakesTheLastLineWithoutItsEndAndBlankLines)
{
    const std::string texte = fichier({reponse("Léa"), reponse("Zoé")});
    for (const std::string& variante : {texte.substr(0, texte.size() - 2), texte + "\r\n\r\n", enTeteCsv() + "\r\n" + ligneCsv(reponse()) + "\r"}) {
        SCOPED_TRACE(variante);
        const ReleveLu lu = lireReleveCsv(variante);
        EXPECT_EQ(lu.erreur, "");
        EXPECT_FALSE(lu.reponses.empty());
    }
    // A header with no lines is a valid empty export: no answers and no error.
    EXPECT_EQ(lireReleveCsv(fichier({})).reponses.size(), 0u);
    EXPECT_EQ(lireReleveCsv(fichier({})).erreur, "");
}

// Each input here gets the same message and no answers: empty text, a file without the header, the
// header encoded as the latin1 bytes (even with a good line after it), a header missing its ninth
// column, and bytes of another format.
TEST(LireReleveCsv, RefusesWhatIsNoExport)
{
    const std::string latin1 = "\xC9l\xE8ve;Date;Exercice;Jusqu'\xE0;Question;R\xE9ponse donn\xE9"
                               "e;Bonne r\xE9ponse;Juste;Secondes\r\n";
    // The last input is built with an explicit length of 19, because a string literal would stop
    // at its first NUL.
    for (const std::string& texte : {std::string(), std::string("Prénom\r\nLéa\r\nZoé\r\n"),
                                     latin1 + ligneCsv(reponse()),
                                     std::string("Élève;Date;Exercice;Jusqu'à;Question;Réponse donnée;Bonne réponse;Juste\r\n"),
                                     std::string("SQLite format 3\0\x10\0", 19)}) {
        SCOPED_TRACE(texte);
        const ReleveLu lu = lireReleveCsv(texte);
        EXPECT_EQ(lu.erreur, "pas un export de résultats de Numerilo");
        EXPECT_TRUE(lu.reponses.empty());
    }
}

TEST(LireReleveCsv, NamesTheDamagedLine)
{
    const std::string bonne = ligneCsv(reponse()) + "\r\n";
    ReponseGardee surDeuxLignes = reponse();
    surDeuxLignes.question = "deux\r\nlignes";
    const std::string deuxLignes = ligneCsv(surDeuxLignes) + "\r\n";
    const std::pair<std::string, std::string> cas[] = {
        {bonne + "Léa;2026-12-15 09:41:07;Calculer\r\n", "ligne 3 abîmée : 3 champs au lieu de 9"},
        {bonne + "Léa\r\n", "ligne 3 abîmée : 1 champ au lieu de 9"},
        // The line breaks inside quotes count.
        {deuxLignes + bonne + bonne.substr(0, bonne.rfind(';')) + "\r\n", "ligne 5 abîmée : 8 champs au lieu de 9"},
        {bonne + bonne.substr(0, bonne.size() - 2) + ";x\r\n", "ligne 3 abîmée : 10 champs au lieu de 9"},
        {bonne + "Léa;\"2026-12-15 09:41:07;Calculer\r\nLéa;2026-12-15T09:41:07;Calculer;999;Calcule;10;10;oui;4,2\r\n",
         "ligne 3 abîmée : guillemet non fermé"},
        {"\"Lé\"a" + bonne.substr(bonne.find(';')), "ligne 2 abîmée : guillemet mal placé"},
        {"Lé\"a\"" + bonne.substr(bonne.find(';')), "ligne 2 abîmée : guillemet mal placé"},
        {"Léa;15/12/2026 09:41" + bonne.substr(bonne.find(";\"C")), "ligne 2 abîmée : date illisible"},
        {"Léa;2026-13-15 09:41:07" + bonne.substr(bonne.find(";\"C")), "ligne 2 abîmée : date illisible"},
        {bonne.substr(0, bonne.find("\"oui")) + "\"vrai\";\"4,2\"\r\n", "ligne 2 abîmée : « Juste » n'est ni oui ni non"},
        {bonne.substr(0, bonne.find("\"4,2")) + "\"4,2 s\"\r\n", "ligne 2 abîmée : secondes illisibles"},
        {bonne.substr(0, bonne.find("\"4,2")) + "\"4,2,1\"\r\n", "ligne 2 abîmée : secondes illisibles"},
    };
    for (const auto& [lignes, erreur] : cas) {
        SCOPED_TRACE(lignes);
        // Every case has the byte-order mark and the CR LF header, so only the damage in its lines
        // can be at fault.
        const ReleveLu lu = lireReleveCsv("\xEF\xBB\xBF" + enTeteCsv() + "\r\n" + lignes);
        EXPECT_EQ(lu.erreur, erreur);
        EXPECT_TRUE(lu.reponses.empty());
    }
}

// Answers as "pupil exercise hh:mm:ss seconds"; series as the answers'
// indices.
struct Cas {
    // Shown in the trace when a case fails.
    const char* quoi;
    std::vector<ReponseGardee> reponses;
    // Each series as the indices of its answers in `reponses`, in the order refaireSeries lists
    // them.
    std::vector<std::vector<std::size_t>> series;
};

// An answer on 2026-12-15 at `heure`, taking 5 seconds in the "Calculer" exercise unless the
// arguments say otherwise.
ReponseGardee a(std::string eleve, std::string heure, double secondes = 5, std::string exercice = "Calculer")
{
    ReponseGardee r = reponse(std::move(eleve), "2026-12-15 " + heure);
    r.exercice = std::move(exercice);
    r.secondes = secondes;
    return r;
}

TEST(RefaireSeries, GathersAnswersThatFollowEachOther)
{
    // Twelve answers 5 s apart, from 09:00:00 to 09:00:55. The "0" pads only i = 0 and 1, whose
    // seconds are 0 and 5.
    std::vector<ReponseGardee> douze;
    for (int i = 0; i < 12; ++i)
        douze.push_back(a("Léa", "09:00:" + std::string(i < 2 ? "0" : "") + std::to_string(i * 5)));
    const Cas cas[] = {
        {"one pupil's answers a few seconds apart", {a("Léa", "09:00:00"), a("Léa", "09:00:07"), a("Léa", "09:00:20")}, {{0, 1, 2}}},
        {"ten at most, then the next series", douze, {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {10, 11}}},
        {"a pause past the answer's own time", {a("Léa", "09:00:00"), a("Léa", "09:02:06", 5), a("Léa", "09:04:11", 5)}, {{0}, {1, 2}}},
        {"a slow answer is no pause", {a("Léa", "09:00:00"), a("Léa", "09:05:00", 290)}, {{0, 1}}},
        {"pupils apart, even interleaved", {a("Léa", "09:00:00"), a("Zoé", "09:00:03"), a("Léa", "09:00:09"), a("", "09:00:10")},
         {{0, 2}, {1}, {3}}},
        {"exercises apart", {a("Léa", "09:00:00"), a("Léa", "09:00:05", 5, "Écrire en chiffres"), a("Léa", "09:00:09")}, {{0, 2}, {1}}},
        {"in time order, whatever the file's", {a("Léa", "09:00:20"), a("Léa", "09:00:00"), a("Léa", "08:00:00")}, {{2}, {1, 0}}},
        {"over midnight", {reponse("Léa", "2026-12-31 23:59:58"), reponse("Léa", "2027-01-01 00:00:03")}, {{0, 1}}},
        {"a date written otherwise tells no pause", {reponse("Léa", "2026-12-15 09:00:00"), reponse("Léa", "2026-12-15 9:00:05")},
         {{0}, {1}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        std::vector<std::vector<std::size_t>> series;
        // Only each series' indices are compared here; its score is checked in the next test.
        for (const SerieRefaite& s : refaireSeries(c.reponses))
            series.push_back(s.reponses);
        EXPECT_EQ(series, c.series);
    }
}

// Thirteen answers 4 s apart, wrong whenever i % 3 == 0 (0, 3, 6, 9, 12). The first ten hold four
// wrong, so 6 right, and count as finished. The last three, 10 to 12, hold one wrong, so 2 right,
// and are not finished.
TEST(RefaireSeries, ScoresEachSeries)
{
    std::vector<ReponseGardee> reponses;
    for (int i = 0; i < 13; ++i) {
        reponses.push_back(a("Léa", "09:00:" + std::string(i * 4 < 10 ? "0" : "") + std::to_string(i * 4)));
        reponses.back().juste = i % 3 != 0;
    }
    const std::vector<SerieRefaite> series = refaireSeries(reponses);
    ASSERT_EQ(series.size(), 2u);
    EXPECT_EQ(series[0].bonnes, 6);
    EXPECT_TRUE(series[0].terminee);
    EXPECT_EQ(series[1].bonnes, 2);
    EXPECT_FALSE(series[1].terminee);
}

} // namespace
} // namespace compteur
