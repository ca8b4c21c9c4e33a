// SPDX-License-Identifier: GPL-3.0-or-later
#include "compteur/releve.h"

#include "compteur/secondes.h"

#include <algorithm>
#include <array>
#include <unordered_set>
#include <utility>

namespace compteur {

namespace {

// A field is quoted only when it must be, so the usual line reads plainly.
std::string champ(std::string_view valeur)
{
    if (valeur.find_first_of(";\"\r\n") == std::string_view::npos)
        return std::string(valeur);
    std::string cite = "\"";
    for (const char c : valeur) {
        if (c == '"')
            cite += '"';
        cite += c;
    }
    return cite + '"';
}

std::string eleveEcrit(std::string_view eleve)
{
    if (eleve.empty())
        return "Sans nom";
    // A spreadsheet takes a cell that starts with "=", "+", "-" or "@" for a
    // formula, which could run commands: the apostrophe keeps it text. Only
    // the name needs it, being typed freely; the other fields are our own
    // texts and answers keyed as numbers, which never start so.
    if (std::string_view("=+-@").find(eleve.front()) != std::string_view::npos)
        return std::string("'").append(eleve);
    return std::string(eleve);
}

// The length of the well-formed UTF-8 sequence that starts `octets`, or 0:
// no overlong form, surrogate or code point past U+10FFFF.
std::size_t sequenceUtf8(std::string_view octets)
{
    const auto octet = [&](std::size_t i) {
        return i < octets.size() ? static_cast<unsigned char>(octets[i]) : 0u;
    };
    const unsigned premier = octet(0);
    if (premier < 0x80)
        return 1;
    std::size_t longueur = 0;
    unsigned bas = 0x80, haut = 0xBF; // the second byte's range
    if (premier >= 0xC2 && premier <= 0xDF) {
        longueur = 2;
    } else if (premier >= 0xE0 && premier <= 0xEF) {
        longueur = 3;
        bas = premier == 0xE0 ? 0xA0 : bas;
        haut = premier == 0xED ? 0x9F : haut;
    } else if (premier >= 0xF0 && premier <= 0xF4) {
        longueur = 4;
        bas = premier == 0xF0 ? 0x90 : bas;
        haut = premier == 0xF4 ? 0x8F : haut;
    } else {
        return 0;
    }
    for (std::size_t i = 1; i < longueur; ++i) {
        const unsigned suite = octet(i);
        if (suite < (i == 1 ? bas : 0x80) || suite > (i == 1 ? haut : 0xBF))
            return 0;
    }
    return longueur;
}

// Code points below U+10000: all that Windows-1252 and U+FFFD need.
void ajouterUtf8(std::string& texte, char16_t c)
{
    if (c < 0x80) {
        texte += static_cast<char>(c);
    } else if (c < 0x800) {
        texte += static_cast<char>(0xC0 | (c >> 6));
        texte += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        texte += static_cast<char>(0xE0 | (c >> 12));
        texte += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        texte += static_cast<char>(0x80 | (c & 0x3F));
    }
}

constexpr char16_t remplacement = 0xFFFD;

struct Decodage {
    std::string texte;
    bool intact = true; // no byte replaced
};

// Each ill-formed byte becomes U+FFFD, which shows where a name was damaged.
Decodage depuisUtf8(std::string_view octets)
{
    Decodage decodage;
    while (!octets.empty()) {
        const std::size_t longueur = sequenceUtf8(octets);
        if (longueur == 0) {
            ajouterUtf8(decodage.texte, remplacement);
            decodage.intact = false;
            octets.remove_prefix(1);
        } else {
            decodage.texte += octets.substr(0, longueur);
            octets.remove_prefix(longueur);
        }
    }
    return decodage;
}

// 0x80 to 0x9F; the bytes from 0xA0 are Latin-1's. The five bytes that
// Windows-1252 leaves undefined become U+FFFD rather than vanish, so a name
// is never silently shortened.
constexpr std::array<char16_t, 32> windows1252 = {
    0x20AC, remplacement, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030,       0x0160, 0x2039, 0x0152, remplacement, 0x017D, remplacement,
    remplacement, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122,       0x0161, 0x203A, 0x0153, remplacement, 0x017E, 0x0178,
};

std::string depuisWindows1252(std::string_view octets)
{
    std::string texte;
    for (const char c : octets) {
        const auto octet = static_cast<unsigned char>(c);
        ajouterUtf8(texte, octet >= 0x80 && octet < 0xA0 ? windows1252[octet - 0x80] : char16_t{octet});
    }
    return texte;
}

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
std::string premiereColonne(std::string_view ligne)
{
    std::string colonne;
    bool entreGuillemets = false;
    for (const char c : ligne) {
        if (c == '"')
            entreGuillemets = !entreGuillemets;
        else if (!entreGuillemets && (c == ';' || c == ',' || c == '\t'))
            break;
        else
            colonne += c;
    }
    return std::string(sansEspaces(colonne));
}

// The leading letters, lower case and without the accents of "Prénom" and
// "Élève", as a header may be written in either way.
std::string premierMotReplie(std::string_view texte)
{
    constexpr std::array<std::string_view, 4> accentues = {"é", "É", "è", "È"};
    std::string mot;
    while (!texte.empty()) {
        const auto accent = std::ranges::find_if(accentues, [&](std::string_view e) { return texte.starts_with(e); });
        const char c = texte.front();
        if (accent != accentues.end()) {
            mot += 'e';
            texte.remove_prefix(accent->size());
        } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            mot += static_cast<char>(c | 0x20);
            texte.remove_prefix(1);
        } else {
            break;
        }
    }
    return mot;
}

// "Nom", "Prénoms", "NOM ET PRÉNOM", "Nom de l'élève", "Élève" as our own
// export writes it.
bool estEnTete(std::string_view colonne)
{
    constexpr std::array<std::string_view, 6> mots = {"nom", "noms", "prenom", "prenoms", "eleve", "eleves"};
    return std::ranges::find(mots, premierMotReplie(colonne)) != mots.end();
}

std::size_t pointsDeCode(std::string_view utf8)
{
    std::size_t n = 0;
    for (const char c : utf8)
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

// Longer than any pupil's name: a longer first column means another kind of
// file (a letter, a report), refused rather than read as a class of sentences.
constexpr std::size_t longueurMaxNom = 60;

} // namespace

std::string enTeteCsv()
{
    return "Élève;Date;Exercice;Jusqu'à;Question;Réponse donnée;Bonne réponse;Juste;Secondes";
}

std::string ligneCsv(const ReponseGardee& reponse)
{
    const std::array<std::string, 9> champs = {
        eleveEcrit(reponse.eleve), reponse.date, reponse.exercice,
        reponse.jusqua, reponse.question, reponse.reponseDonnee,
        reponse.bonneReponse, reponse.juste ? "oui" : "non", secondesEcrites(reponse.secondes),
    };
    std::string ligne = champ(champs.front());
    for (std::size_t i = 1; i < champs.size(); ++i)
        ligne += ';' + champ(champs[i]);
    return ligne;
}

ListeEleves lireListeEleves(std::string_view octets)
{
    if (octets.find('\0') != std::string_view::npos)
        return {{}, "pas un fichier texte"};

    // A byte-order mark says UTF-8 even if a byte is damaged; without one,
    // any ill-formed byte means the file is Windows-1252 throughout.
    const bool marque = octets.starts_with("\xEF\xBB\xBF");
    if (marque)
        octets.remove_prefix(3);
    Decodage utf8 = depuisUtf8(octets);
    const std::string texte = marque || utf8.intact ? std::move(utf8.texte) : depuisWindows1252(octets);

    ListeEleves liste;
    std::unordered_set<std::string> vus;
    bool premierNom = true;
    std::size_t numero = 0;
    // Lines are cut before the columns: a stray quote must not run a name
    // on over the rest of the file.
    for (std::size_t debut = 0; debut < texte.size();) {
        const std::size_t fin = std::min(texte.find_first_of("\r\n", debut), texte.size());
        const std::string_view ligne = std::string_view(texte).substr(debut, fin - debut);
        debut = fin + (texte.compare(fin, 2, "\r\n") == 0 ? 2 : 1);
        ++numero;

        std::string nom = premiereColonne(ligne);
        if (nom.empty())
            continue;
        if (pointsDeCode(nom) > longueurMaxNom)
            return {{}, "nom trop long, ligne " + std::to_string(numero)};
        // The header is looked for on the first line that has a name, past
        // the blank lines a spreadsheet may leave above.
        if (std::exchange(premierNom, false) && estEnTete(nom))
            continue;
        if (vus.insert(nom).second)
            liste.noms.push_back(std::move(nom));
    }
    if (liste.noms.empty())
        liste.erreur = "aucun nom";
    return liste;
}

} // namespace compteur
