// SPDX-License-Identifier: GPL-3.0-or-later
#include "compteur/liste_eleves.h"

#include "compteur/decodage.h"
#include "compteur/liste_eleves_entete.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <utility>

namespace compteur {

namespace {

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

// A spreadsheet's own file: OpenDocument's and Office Open XML's are ZIP
// archives that name their workbook, the older Excel's a compound file
// with a "Workbook" stream (named in UTF-16).
bool estUnClasseur(std::string_view octets)
{
    using namespace std::string_view_literals;
    if (octets.starts_with("PK\x03\x04"sv))
        return octets.find("application/vnd.oasis.opendocument.spreadsheet"sv) != std::string_view::npos
            || octets.find("xl/workbook"sv) != std::string_view::npos;
    return octets.starts_with("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"sv)
        && (octets.find("W\0o\0r\0k\0b\0o\0o\0k\0"sv) != std::string_view::npos
            || octets.find("B\0o\0o\0k\0"sv) != std::string_view::npos);
}

struct LigneLue {
    std::size_t numero;
    std::string_view texte;
};

// Titles a school's software writes above its table, before the header.
constexpr std::size_t titresMax = 5;

// The header and the index of the first line below it. The header is the
// first line that is not blank, or one of the next few that names its
// columns in more than one, under lines that are titles ("Liste des
// élèves CE2 A;;;").
std::pair<std::optional<EnTete>, std::size_t> trouverEnTete(const std::vector<LigneLue>& lues)
{
    for (std::size_t i = 0; i < lues.size() && i <= titresMax; ++i) {
        const std::string_view separateurs = separateurDe(lues[i].texte);
        const std::vector<std::string> ligne = colonnes(lues[i].texte, separateurs);
        const auto remplies = std::ranges::count_if(ligne, [](const std::string& c) { return !c.empty(); });
        std::optional<EnTete> entete = i == 0 || remplies > 1 ? enTete(ligne) : std::nullopt;
        if (entete) {
            entete->separateurs = separateurs;
            return {std::move(entete), i + 1};
        }
    }
    return {std::nullopt, 0};
}

ListeEleves refus(std::string erreur)
{
    return {{}, {}, {}, std::move(erreur)};
}

} // namespace

bool estSansNom(std::string_view nom)
{
    std::string replie(nom);
    for (char& c : replie)
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c | 0x20) : c;
    return replie == "sans nom";
}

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
    if (estUnClasseur(octets))
        return refus("un classeur de tableur, pas un texte. Enregistrez la liste au format CSV, puis importez ce "
                     "fichier");
    const std::string texte = enUtf8(octets);
    if (texte.find('\0') != std::string::npos)
        return refus("pas un fichier texte");

    // Lines are cut before the columns: a stray quote must not run a name
    // on over the rest of the file.
    std::vector<LigneLue> lues;
    std::size_t numero = 0;
    for (std::size_t debut = 0; debut < texte.size();) {
        const std::size_t fin = std::min(texte.find_first_of("\r\n", debut), texte.size());
        const std::string_view ligne = std::string_view(texte).substr(debut, fin - debut);
        debut = fin + (texte.compare(fin, 2, "\r\n") == 0 ? 2 : 1);
        ++numero;
        if (!std::ranges::all_of(colonnes(ligne), &std::string::empty))
            lues.push_back({numero, ligne});
    }

    ListeEleves liste;
    const auto [entete, premiere] = trouverEnTete(lues);
    if (entete)
        liste.colonne = entete->titre;
    std::vector<Ligne> lignes;
    for (const LigneLue& lue : std::span(lues).subspan(premiere)) {
        const std::vector<std::string> ligne = colonnes(lue.texte, entete ? entete->separateurs : kSeparateurs);
        const auto colonne = [&](std::size_t i) { return i < ligne.size() ? ligne[i] : std::string(); };
        Ligne eleve{lue.numero, colonne(entete ? entete->noms : 0), {}};
        // The name of the series made without choosing a pupil, as an
        // export of the results gives it.
        if (eleve.nom.empty() || estSansNom(eleve.nom))
            continue;
        if (estPhrase(eleve.nom))
            return refus("une phrase plutôt qu'un nom, ligne " + std::to_string(lue.numero));
        if (entete && entete->familles)
            eleve.famille = colonne(*entete->familles);
        lignes.push_back(std::move(eleve));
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
