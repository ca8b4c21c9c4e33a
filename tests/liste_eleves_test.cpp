// SPDX-License-Identifier: GPL-3.0-or-later
// Class lists as teachers' files hold them: UTF-8 or Windows-1252, any line
// end, one name a line or CSV columns, a header and the column it names,
// first names told apart by the family name's initial, blanks and repeats,
// and the files refused.
#include "compteur/liste_eleves.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <utility>
#include <vector>

namespace compteur {
namespace {

using namespace std::string_literals;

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
                             " Nom ", "\"Nom\"", "\"Prénom\",\"Nom\"", "Nom\tClasse",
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
        {"L\0\xE9\0a\0"s, "pas un fichier texte"}, // UTF-16 without its mark
        {"\xFF\xFEL\0\0\0a\0"s, "pas un fichier texte"},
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


// A table as a school's software exports it: the "Prénom" column gives the
// names, the "Nom" column tells two pupils of one first name apart.
TEST(LireListeEleves, ReadsTheFirstNameColumn)
{
    const std::pair<std::string, std::vector<std::string>> cas[] = {
        {"Nom;Prénom;Date de naissance\nMARTIN;Léa;01/02/2017\nMARTIN;Hugo;01/02/2017\nDUPONT;Léa;03/04/2017\n"
         "Bernard;Zoé;05/06/2017",
         {"Léa M.", "Hugo", "Léa D.", "Zoé"}},
        // Two initials alike: the whole family names.
        {"Prénom,Nom\nLéa,MARTIN\nLéa,MOREAU\nLéa,DUPONT",
         {"Léa MARTIN", "Léa MOREAU", "Léa D."}},
        // In small letters, the initial in capitals; a pupil without one
        // keeps the first name alone.
        {"Classe\tNOM\tPRENOM\nCE2\télie\tLéa\nCE2\tdurand\tLéa\nCE2\t\tLéa",
         {"Léa É.", "Léa D.", "Léa"}},
        // No "Nom" column: the first names alone, a repeat added once.
        {"Prénom(s);Classe\nLéa;CE2\nLéa;CM1\nZoé;CE2", {"Léa", "Zoé"}},
        {"Classe;Nom de l'élève\nCE2;Léa Martin\nCE2;Zoé Dupont", {"Léa Martin", "Zoé Dupont"}},
        {"N°;Nom et prénom;Classe\n1;MARTIN Léa;CE2\n2;DUPONT Léa;CE2", {"MARTIN Léa", "DUPONT Léa"}},
        // A line shorter than the header: no name on it.
        {"Nom;Prénom\nMARTIN\nDUPONT;Zoé", {"Zoé"}},
    };
    for (const auto& [octets, noms] : cas) {
        SCOPED_TRACE(octets);
        const ListeEleves liste = lireListeEleves(octets);
        EXPECT_EQ(liste.noms, noms);
        EXPECT_EQ(liste.erreur, "");
    }
}

TEST(LireListeEleves, FindsTheHeaderWhateverItsAccentsAndCase)
{
    const std::pair<std::string, std::string> enTetes[] = {
        {"Nom;Prénom", "Prénom"},           {"NOM;PRENOM", "PRENOM"},         {"nom;prénom", "prénom"},
        {"Nom;Prénom(s)", "Prénom(s)"},     {"Nom;PRÉNOMS", "PRÉNOMS"},       {"Nom,Prénom", "Prénom"},
        {"Nom\tPrénom", "Prénom"},          {"\"Nom\";\"Prénom\"", "Prénom"}, {" Nom ; Prénom usuel ", "Prénom usuel"},
        {"Nom;Pre\u0301nom", "Pre\u0301nom"}, // accent written apart, as a Mac may
        {"Nom de famille;Prénom de l'élève", "Prénom de l'élève"},
    };
    for (const auto& [enTete, colonne] : enTetes) {
        SCOPED_TRACE(enTete);
        // The rows cut as the header is.
        const char separateur = enTete.find(',') != std::string::npos ? ',' : enTete.find('\t') != std::string::npos ? '\t' : ';';
        std::string lignes = "\r\nMARTIN;Léa\r\nDUPONT;Léa\r\nDUPONT;Zoé\r\n";
        std::ranges::replace(lignes, ';', separateur);
        const ListeEleves liste = lireListeEleves(enTete + lignes);
        EXPECT_EQ(liste.colonne, colonne);
        EXPECT_EQ(liste.noms, (std::vector<std::string>{"Léa M.", "Léa D.", "Zoé"}));
    }
    const ListeEleves windows = lireListeEleves("NOM;PR\xC9NOM\r\nMARTIN;L\xE9" "a\r\nDUPONT;L\xE9" "a\r\n");
    EXPECT_EQ(windows.colonne, "PRÉNOM");
    EXPECT_EQ(windows.noms, (std::vector<std::string>{"Léa M.", "Léa D."}));
    EXPECT_EQ(lireListeEleves("Léa\nZoé").colonne, "");
}

TEST(LireListeEleves, SaysTheNamesGivenTwice)
{
    const ListeEleves liste = lireListeEleves("Léa\nZoé\nLéa\n\nZoé\nHugo\nLéa;CM1\n");
    EXPECT_EQ(liste.noms, (std::vector<std::string>{"Léa", "Zoé", "Hugo"}));
    ASSERT_EQ(liste.doublons.size(), 2u);
    EXPECT_EQ(enTexte(liste.doublons[0]), "Léa, lignes 1, 3 et 7");
    EXPECT_EQ(enTexte(liste.doublons[1]), "Zoé, lignes 2 et 5");
    // The same pupil twice in a table is one name twice, told apart or not.
    const ListeEleves table = lireListeEleves("Nom;Prénom\nMARTIN;Léa\nDUPONT;Léa\nMARTIN;Léa\nMARTIN;Hugo\n");
    EXPECT_EQ(table.noms, (std::vector<std::string>{"Léa M.", "Léa D.", "Hugo"}));
    ASSERT_EQ(table.doublons.size(), 1u);
    EXPECT_EQ(enTexte(table.doublons[0]), "Léa M., lignes 2 et 4");
    EXPECT_TRUE(lireListeEleves("Léa\nZoé").doublons.empty());
}

TEST(LireListeEleves, RefusesLettersAndTables)
{
    std::string classe, tableau = "Élève;Date;Exercice\n";
    for (std::size_t i = 1; i <= kElevesMax + 1; ++i)
        classe += "Enfant " + std::to_string(i) + "\n";
    for (int i = 0; i < 3000; ++i)
        tableau += "Élève " + std::to_string(i) + ";2026-12-15;Calculer\n";
    const std::pair<std::string, std::string> cas[] = {
        {"Chers parents,\n\nLa sortie au musée aura lieu le 12 mai.\nMerci de signer.\nLa directrice",
         "une phrase plutôt qu'un nom, ligne 3"},
        {"Léa\nZoé\nMerci de votre attention !", "une phrase plutôt qu'un nom, ligne 3"},
        {"Léa\nJe vous remercie de bien vouloir signer ce mot", "une phrase plutôt qu'un nom, ligne 2"},
        {classe, "plus de 60 noms, plus qu'une classe n'en compte"},
        {tableau, "plus de 60 noms, plus qu'une classe n'en compte"},
    };
    for (const auto& [octets, erreur] : cas) {
        SCOPED_TRACE(octets.substr(0, 40));
        EXPECT_EQ(lu(octets), (Resultat{{}, erreur}));
    }
    // What a name may be: initials, long names, a class of sixty.
    classe.erase(classe.rfind("Enfant"));
    for (const std::string& octets : {"Léa M.\nAnne Marie Louise de Saint-Exupéry\nJean-Luc D."s, classe}) {
        SCOPED_TRACE(octets.substr(0, 40));
        EXPECT_EQ(lu(octets).second, "");
    }
}
// Excel's "Texte Unicode": UTF-16 after its mark, cut by tabs.
TEST(LireListeEleves, ReadsUtf16WithItsMark)
{
    const auto utf16 = [](std::u16string_view texte, bool grosBoutiste) {
        std::string octets = grosBoutiste ? "\xFE\xFF" : "\xFF\xFE";
        for (const char16_t c : texte) {
            const char fort = static_cast<char>(c >> 8), faible = static_cast<char>(c & 0xFF);
            octets += grosBoutiste ? std::string{fort, faible} : std::string{faible, fort};
        }
        return octets;
    };
    const std::u16string table = u"Nom\tPrénom\tClasse\r\nMARTIN\tLéa\tCE2, Mme Roux\r\nDUPONT\tLéa\tCE2\r\n"
                                 u"ŒUF\tZoé \U0001F600\tCE2\r\n";
    for (const bool grosBoutiste : {false, true}) {
        SCOPED_TRACE(grosBoutiste);
        const ListeEleves liste = lireListeEleves(utf16(table, grosBoutiste));
        EXPECT_EQ(liste.erreur, "");
        EXPECT_EQ(liste.colonne, "Prénom");
        EXPECT_EQ(liste.noms, (std::vector<std::string>{"Léa M.", "Léa D.", "Zoé \U0001F600"}));
    }
    // A lone surrogate, and a last odd byte, are shown replaced.
    EXPECT_EQ(lu(utf16(u"L\xD800" u"a\nZoé", false) + "x"), (Resultat{{"L\uFFFDa", "Zoé\uFFFD"}, ""}));
}

// School software writes titles above its table; its header's separator
// alone cuts the rows, whose other fields may hold the others.
TEST(LireListeEleves, FindsTheHeaderUnderTitles)
{
    const std::pair<std::string, std::vector<std::string>> cas[] = {
        {"Liste des élèves CE2 A;;;\r\nNom;Prénom;Classe;Date de naissance\r\nMARTIN;Léa;CE2 A;01/02/2017\r\n"
         "DUPONT;Zoé;CE2 A;03/04/2017\r\n",
         {"Léa", "Zoé"}},
        {"École Jules Ferry\n\nAnnée 2026-2027;Classe : CE2 A\n;;\nCE2 A\nNom;Prénom\nMARTIN;Léa\nDUPONT;Léa\n",
         {"Léa M.", "Léa D."}},
        {"Classe;Nom;Prénom\nCE2, Mme Roux;MARTIN;Léa\nCE2, Mme Roux;DUPONT;Léa\n\"CE2; A\";BERNARD;Zoé",
         {"Léa M.", "Léa D.", "Zoé"}},
        {"Prénom,Remarque\nLéa,lit bien; écrit bien\nZoé,\"a; b\"", {"Léa", "Zoé"}},
        {"Élève\tExercice\tScore\nLéa\tCalculer, jusqu'à 999\t8\nZoé\tDictée; nombres\t9", {"Léa", "Zoé"}},
        // One column under a title is a name, and so are more than five
        // titles' lines.
        {"Léa\nPrénom\nZoé", {"Léa", "Prénom", "Zoé"}},
        {"Un\nDeux\nTrois\nQuatre\nCinq\nSix\nNom;Prénom\nMARTIN;Léa",
         {"Un", "Deux", "Trois", "Quatre", "Cinq", "Six", "Nom", "MARTIN"}},
    };
    for (const auto& [octets, noms] : cas) {
        SCOPED_TRACE(octets);
        const ListeEleves liste = lireListeEleves(octets);
        EXPECT_EQ(liste.erreur, "");
        EXPECT_EQ(liste.noms, noms);
    }
    EXPECT_EQ(lireListeEleves("Liste CE2;;\nNom;Prénom;Classe\nMARTIN;Léa;CE2").colonne, "Prénom");
}

// A spreadsheet's own file is no text: the teacher is told what to do.
TEST(LireListeEleves, RefusesSpreadsheetsSayingToSaveAsCsv)
{
    const std::string conseil = "un classeur de tableur, pas un texte. Enregistrez la liste au format CSV, puis "
                                "importez ce fichier";
    const std::pair<std::string, std::string> cas[] = {
        // As LibreOffice writes them: .ods, .xlsx and .xls.
        {"PK\x03\x04\x14\0\0\b\0\0mimetypeapplication/vnd.oasis.opendocument.spreadsheetPK"s, conseil},
        {"PK\x03\x04\x14\0\b\b\b\0_rels/.relsPK\x03\x04xl/workbook.xml"s, conseil},
        {"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1\0\0R\0o\0o\0t\0\0\0W\0o\0r\0k\0b\0o\0o\0k\0"s, conseil},
        // Other archives and compound files are no spreadsheet.
        {"PK\x03\x04\x14\0\0\0word/document.xml"s, "pas un fichier texte"},
        {"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1\0\0W\0o\0r\0d\0D\0o\0c\0"s, "pas un fichier texte"},
        // A text that begins as one does.
        {"PK\x03\x04", ""},
    };
    for (const auto& [octets, erreur] : cas) {
        SCOPED_TRACE(octets);
        EXPECT_EQ(lu(octets).second, erreur);
    }
}

// "Sans nom" is the series made without choosing a pupil, as an export of
// the results names them: no pupil of the class.
TEST(LireListeEleves, LeavesOutSansNom)
{
    EXPECT_EQ(lu("Élève;Date;Exercice\nSans nom;2026-12-15;Calculer\nLéa;2026-12-15;Calculer\n"
                 "SANS NOM;2026-12-16;Calculer\n\"sans nom\";;\nSans nom 2;;"),
              (Resultat{{"Léa", "Sans nom 2"}, ""}));
    EXPECT_EQ(lu("Sans nom\n"), (Resultat{{}, "aucun nom"}));
    EXPECT_TRUE(estSansNom("Sans nom"));
    EXPECT_TRUE(estSansNom("SANS NOM"));
    EXPECT_FALSE(estSansNom("Sans nom 2"));
    EXPECT_FALSE(estSansNom("Sansnom"));
}
} // namespace
} // namespace compteur
