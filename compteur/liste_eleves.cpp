// SPDX-License-Identifier: GPL-3.0-or-later
#include "compteur/liste_eleves.h"

#include "compteur/decodage.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <utility>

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

// Byte by byte: the separators and quotes are ASCII, which never occurs
// inside a longer UTF-8 sequence.
std::vector<std::string> colonnes(std::string_view ligne)
{
    std::vector<std::string> lues(1);
    bool entreGuillemets = false;
    for (const char c : ligne) {
        if (c == '"')
            entreGuillemets = !entreGuillemets;
        else if (!entreGuillemets && (c == ';' || c == ',' || c == '\t'))
            lues.emplace_back();
        else
            lues.back() += c;
    }
    for (std::string& colonne : lues)
        colonne = std::string(sansEspaces(colonne));
    return lues;
}

// The words of a header, in lower case and without the accents of
// "Prénom" and "Élève", written precomposed or not.
std::vector<std::string> motsReplies(std::string_view texte)
{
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
            texte.remove_prefix(2); // a combining accent, U+0300 to U+036F
        } else {
            if (!mots.back().empty())
                mots.emplace_back();
            texte.remove_prefix(1);
        }
    }
    if (mots.back().empty())
        mots.pop_back();
    return mots;
}

// What a header's column holds.
enum class Role { Aucun, Prenom, Nom, NomComplet };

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

struct EnTete {
    std::size_t noms = 0; // the column of the names
    std::optional<std::size_t> familles; // of the family names, beside first names
    std::string titre;
};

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

std::size_t pointsDeCode(std::string_view utf8)
{
    return static_cast<std::size_t>(
        std::ranges::count_if(utf8, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Longer than any pupil's name: a longer one means another kind of file (a
// letter, a report), refused rather than read as a class of sentences.
constexpr std::size_t longueurMaxNom = 60;

// A line of a letter or a report rather than a name: many words, or a few
// that end as a sentence does. "Léa M." is a name.
bool estPhrase(std::string_view nom)
{
    std::size_t mots = 0;
    bool dansMot = false;
    for (const char c : nom) {
        const bool espace = c == ' ';
        mots += !espace && !dansMot;
        dansMot = !espace;
    }
    constexpr std::array<std::string_view, 5> fins = {".", "!", "?", ":", "…"};
    const bool finDePhrase = std::ranges::any_of(fins, [&](std::string_view fin) { return nom.ends_with(fin); });
    return mots > 6 || (mots >= 3 && finDePhrase);
}

// The first letter of a family name, in capitals as initials are written.
std::string initiale(std::string_view famille)
{
    std::string lettre(famille.substr(0, 1));
    const auto premier = static_cast<unsigned char>(famille.front());
    if (premier >= 'a' && premier <= 'z')
        lettre[0] = static_cast<char>(premier & ~0x20);
    for (std::size_t i = 1; i < famille.size() && (static_cast<unsigned char>(famille[i]) & 0xC0) == 0x80; ++i)
        lettre += famille[i];
    // "é" to "É": Latin-1's small letters from U+00E0, but the division sign.
    if (lettre.size() == 2 && premier == 0xC3) {
        const auto second = static_cast<unsigned char>(lettre[1]);
        if (second >= 0xA0 && second <= 0xBE && second != 0xB7)
            lettre[1] = static_cast<char>(second - 0x20);
    }
    return lettre;
}

struct Ligne {
    std::size_t numero;
    std::string nom;
    std::string famille;
};

// Two pupils with one first name and different family names are told apart
// by the initial, or by the whole family name when the initials are alike.
void distinguer(std::vector<Ligne>& lignes)
{
    std::map<std::string, std::set<std::string>> famillesDe;
    for (const Ligne& ligne : lignes)
        famillesDe[ligne.nom].insert(ligne.famille);
    for (Ligne& ligne : lignes) {
        const std::set<std::string>& familles = famillesDe[ligne.nom];
        if (familles.size() < 2 || ligne.famille.empty())
            continue;
        const std::string lettre = initiale(ligne.famille);
        const bool pareille = std::ranges::count_if(familles, [&](const std::string& f) {
                                  return !f.empty() && initiale(f) == lettre;
                              }) > 1;
        ligne.nom += ' ' + (pareille ? ligne.famille : lettre + '.');
    }
}

ListeEleves refus(std::string erreur)
{
    return {{}, {}, {}, std::move(erreur)};
}

} // namespace

std::string enTexte(const Doublon& doublon)
{
    std::string texte = doublon.nom + ", lignes ";
    for (std::size_t i = 0; i < doublon.lignes.size(); ++i) {
        if (i > 0)
            texte += i + 1 == doublon.lignes.size() ? " et " : ", ";
        texte += std::to_string(doublon.lignes[i]);
    }
    return texte;
}

ListeEleves lireListeEleves(std::string_view octets)
{
    if (octets.find('\0') != std::string_view::npos)
        return refus("pas un fichier texte");
    const std::string texte = enUtf8(octets);

    ListeEleves liste;
    std::optional<EnTete> entete;
    bool premiereLigne = true;
    std::vector<Ligne> lignes;
    std::size_t numero = 0;
    // Lines are cut before the columns: a stray quote must not run a name
    // on over the rest of the file.
    for (std::size_t debut = 0; debut < texte.size();) {
        const std::size_t fin = std::min(texte.find_first_of("\r\n", debut), texte.size());
        const std::vector<std::string> ligne = colonnes(std::string_view(texte).substr(debut, fin - debut));
        debut = fin + (texte.compare(fin, 2, "\r\n") == 0 ? 2 : 1);
        ++numero;
        if (std::ranges::all_of(ligne, &std::string::empty))
            continue;
        // The header is looked for on the first line that is not blank, past
        // those a spreadsheet may leave above.
        if (std::exchange(premiereLigne, false) && (entete = enTete(ligne))) {
            liste.colonne = entete->titre;
            continue;
        }
        const auto colonne = [&](std::size_t i) { return i < ligne.size() ? ligne[i] : std::string(); };
        Ligne lue{numero, colonne(entete ? entete->noms : 0), {}};
        if (lue.nom.empty())
            continue;
        if (estPhrase(lue.nom))
            return refus("une phrase plutôt qu'un nom, ligne " + std::to_string(numero));
        if (entete && entete->familles)
            lue.famille = colonne(*entete->familles);
        lignes.push_back(std::move(lue));
    }
    distinguer(lignes);

    std::map<std::string, std::size_t> doublonDe;
    std::set<std::string> vus;
    for (Ligne& ligne : lignes) {
        if (pointsDeCode(ligne.nom) > longueurMaxNom)
            return refus("nom trop long, ligne " + std::to_string(ligne.numero));
        if (vus.insert(ligne.nom).second) {
            liste.noms.push_back(ligne.nom);
            continue;
        }
        const auto [place, nouveau] = doublonDe.try_emplace(ligne.nom, liste.doublons.size());
        if (nouveau) {
            const auto premiere = std::ranges::find(lignes, ligne.nom, &Ligne::nom);
            liste.doublons.push_back({ligne.nom, {premiere->numero}});
        }
        liste.doublons[place->second].lignes.push_back(ligne.numero);
    }
    if (liste.noms.empty())
        return refus("aucun nom");
    if (liste.noms.size() > kElevesMax)
        return refus("plus de " + std::to_string(kElevesMax) + " noms, plus qu'une classe n'en compte");
    return liste;
}

} // namespace compteur
