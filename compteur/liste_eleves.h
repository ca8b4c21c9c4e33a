// SPDX-License-Identifier: GPL-3.0-or-later
// A class list read from a text or CSV file, as schools keep them: one name
// a line, or a table whose header names its columns.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace compteur {

// A name that more than one line gives, added once.
struct Doublon {
    std::string nom;
    std::vector<std::size_t> lignes; // from 1, in the file's order
};
// "Léa, lignes 2 et 5", "Léa, lignes 2, 5 et 9".
std::string enTexte(const Doublon& doublon);

struct ListeEleves {
    std::vector<std::string> noms; // UTF-8, in the file's order
    // The header of the column the names were read from ("Prénom"), empty
    // when the file has none.
    std::string colonne;
    std::vector<Doublon> doublons;
    // Why the file is no class list ("aucun nom", "pas un fichier texte",
    // "nom trop long, ligne 12"), empty when it is one.
    std::string erreur;
};

// "Sans nom" (in any case) names the series made without choosing a pupil:
// it is never a pupil's name.
bool estSansNom(std::string_view nom);

// The most names a list may give: more is some other table.
inline constexpr std::size_t kElevesMax = 60;

// The bytes are UTF-8, Windows-1252 or UTF-16 with its mark (enUtf8).
// Lines are cut at LF, CR LF or CR; columns at ";", "," or tab outside
// quotes, quotes removed, spaces trimmed; empty names and "Sans nom" left
// out.
// A first line that names its columns (accents and case ignored: "Nom",
// "PRÉNOM", "Prénom(s)", "Nom et prénom", "Élève") is a header, and so is
// such a line of several columns under up to five lines of titles. Its
// separator alone cuts the lines below it. Its "Prénom" column gives first
// names; two pupils with one first name and their "Nom" column's family
// names get its initial ("Léa M.", "Léa D."), or the whole family name
// when two initials are alike. Without a "Prénom" column, the column that
// names pupils or their family names; without a header, the first column.
// Refused: a spreadsheet's own file (saying to save it as CSV), a text
// with a NUL, no name, a name of over 60 characters, a line that is a
// sentence (a letter's), or more than kElevesMax names.
ListeEleves lireListeEleves(std::string_view octets);

} // namespace compteur
