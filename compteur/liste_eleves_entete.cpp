// SPDX-License-Identifier: GPL-3.0-or-later
#include "compteur/liste_eleves_entete.h"

#include <algorithm>
#include <array>

namespace compteur {

namespace {

std::string_view sansEspaces(std::string_view texte)
{
    // The plain space, the no-break space and the narrow one French typography uses.
    constexpr std::array<std::string_view, 3> espaces = {" ", "\u00A0", "\u202F"};
    for (bool retire = true; retire;) {
        retire = false;
        for (const std::string_view espace : espaces) {
            if (texte.starts_with(espace)) {
                texte.remove_prefix(espace.size());
                retire = true;
            }
            if (texte.ends_with(espace)) {
                texte.remove_suffix(espace.size());
                retire = true;
            }
        }
    }
    return texte;
}

// What a header's column holds.
enum class Role { Aucun, Prenom, Nom, NomComplet };

// The words come folded by motsReplies, and the first word decides; the others only tell whether
// the column also names the other part. A trailing "s" is allowed. "Prénom(s)" gives "prenom","s"
// (Prenom), "Nom et prénom" gives NomComplet, and "Prénom de l'élève" gives Prenom. dit matches
// whole words, so "prenom" never counts as "nom".
Role role(std::string_view colonne)
{
    const std::vector<std::string> mots = motsReplies(colonne);
    const auto dit = [&](std::string_view mot) {
        return std::ranges::any_of(mots, [&](const std::string& m) { return m == mot || m == std::string(mot) + 's'; });
    };
    if (mots.empty())
        return Role::Aucun;
    const std::string_view premier = mots.front();
    const auto est = [&](std::string_view mot) { return premier == mot || premier == std::string(mot) + 's'; };
    // "Prénom(s)", "Prénom usuel", "Prénom de l'élève"; "Nom", "Nom de
    // famille", "Nom de l'élève"; "Nom et prénom", "Prénom Nom", "Élève".
    if (est("prenom"))
        return dit("nom") ? Role::NomComplet : Role::Prenom;
    if (est("nom"))
        return dit("prenom") ? Role::NomComplet : Role::Nom;
    return est("eleve") ? Role::NomComplet : Role::Aucun;
}

} // namespace

// Byte by byte: the separators and quotes are ASCII, which never occurs
// inside a longer UTF-8 sequence.
std::vector<std::string> colonnes(std::string_view ligne, std::string_view separateurs)
{
    // It starts with one empty column, so a blank line gives one empty column. Each quote flips
    // the state and is dropped, so a doubled quote leaves nothing.
    std::vector<std::string> lues(1);
    bool entreGuillemets = false;
    for (const char c : ligne) {
        if (c == '"')
            entreGuillemets = !entreGuillemets;
        else if (!entreGuillemets && separateurs.find(c) != std::string_view::npos)
            lues.emplace_back();
        else
            lues.back() += c;
    }
    // Trimming comes after cutting, so spaces just inside quotes are trimmed too.
    for (std::string& colonne : lues)
        colonne = std::string(sansEspaces(colonne));
    return lues;
}

std::string_view separateurDe(std::string_view ligne)
{
    // The counts are kept in the order of `ordre`. The quote test uses !=, which flips the state
    // on each quote.
    std::array<std::size_t, kSeparateurs.size()> nombres{};
    constexpr std::string_view ordre = ";\t,";
    bool entreGuillemets = false;
    for (const char c : ligne) {
        entreGuillemets = entreGuillemets != (c == '"');
        if (const std::size_t i = ordre.find(c); !entreGuillemets && i != std::string_view::npos)
            ++nombres[i];
    }
    // max_element returns the first of equal counts. "Nom,Prénom;Classe" holds one "," and one
    // ";", so it gives ";".
    const auto plus = std::ranges::max_element(nombres); // the first of the most
    return *plus == 0 ? kSeparateurs : ordre.substr(static_cast<std::size_t>(plus - nombres.begin()), 1);
}

std::vector<std::string> motsReplies(std::string_view texte)
{
    // Only the e's are folded. Any other byte, a byte of another non-ASCII letter among them, ends
    // the word and is dropped: "Zoé" gives "zoe".
    constexpr std::array<std::string_view, 8> accentues = {"é", "É", "è", "È", "ê", "Ê", "ë", "Ë"};
    std::vector<std::string> mots(1);
    while (!texte.empty()) {
        const auto accent = std::ranges::find_if(accentues, [&](std::string_view e) { return texte.starts_with(e); });
        const auto c = static_cast<unsigned char>(texte.front());
        if (accent != accentues.end()) {
            mots.back() += 'e';
            texte.remove_prefix(accent->size());
        } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            mots.back() += static_cast<char>(c | 0x20);
            texte.remove_prefix(1);
        } else if ((c == 0xCC || c == 0xCD) && texte.size() >= 2) {
            // The lead byte 0xCC or 0xCD is dropped with the byte after it, so "E" followed by a
            // combining acute folds like "É".
            texte.remove_prefix(2); // a combining accent, U+0300 to U+036F
        } else {
            if (!mots.back().empty())
                mots.emplace_back();
            texte.remove_prefix(1);
        }
    }
    // A trailing separator leaves an empty last word, which is dropped here. Empty text gives no
    // words.
    if (mots.back().empty())
        mots.pop_back();
    return mots;
}

// The first "Prénom" column wins, then the first full-name column, then the first "Nom" column. A
// family-name column is kept only beside first names. For "Nom;Prénom", noms is 1, familles is 0
// and the title is "Prénom". The separators stay at their default for the caller to set.
std::optional<EnTete> enTete(const std::vector<std::string>& ligne)
{
    const auto colonneDe = [&](Role voulu) -> std::optional<std::size_t> {
        for (std::size_t i = 0; i < ligne.size(); ++i) {
            if (role(ligne[i]) == voulu)
                return i;
        }
        return std::nullopt;
    };
    EnTete lu;
    if (const auto prenoms = colonneDe(Role::Prenom)) {
        lu.noms = *prenoms;
        lu.familles = colonneDe(Role::Nom);
    } else if (const auto complets = colonneDe(Role::NomComplet)) {
        lu.noms = *complets;
    } else if (const auto familles = colonneDe(Role::Nom)) {
        lu.noms = *familles;
    } else {
        return std::nullopt;
    }
    lu.titre = ligne[lu.noms];
    return lu;
}

} // namespace compteur
