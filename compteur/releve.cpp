// SPDX-License-Identifier: GPL-3.0-or-later
#include "compteur/releve.h"

#include "compteur/secondes.h"

#include <algorithm>
#include <array>

namespace compteur {

namespace {

constexpr std::string_view kDebutsDeFormule = "=+-@\t\r";

// Quoted whatever it holds: LibreOffice's import, which also splits at
// commas, tabs and whatever else its last user ticked, still reads a
// quoted field as a number or a date when it is one.
std::string champ(std::string_view valeur)
{
    std::string cite = "\"";
    for (const char c : valeur) {
        if (c == '"')
            cite += '"';
        cite += c;
    }
    return cite + '"';
}

// A space rather than the apostrophe: LibreOffice shows the apostrophe in
// the cell, and evaluates a quoted "=…" when its import is told to evaluate
// formulas, but never one after a space.
std::string texte(std::string valeur)
{
    return commeUneFormule(valeur) ? " " + valeur : valeur;
}

bool nombre(std::string_view valeur)
{
    std::size_t i = valeur.starts_with('-') ? 1 : 0;
    const std::size_t chiffres = i;
    while (i < valeur.size() && valeur[i] >= '0' && valeur[i] <= '9')
        ++i;
    if (i == chiffres)
        return false;
    if (i < valeur.size() && (valeur[i] == ',' || valeur[i] == '.')) {
        const std::size_t decimales = ++i;
        while (i < valeur.size() && valeur[i] >= '0' && valeur[i] <= '9')
            ++i;
        if (i == decimales)
            return false;
    }
    return i == valeur.size();
}

// "2026-12-15 09:41:07" with a "T" between the date and the time.
std::string dateEcrite(std::string date)
{
    if (date.size() == 19 && date[10] == ' ')
        date[10] = 'T';
    return date;
}

} // namespace

bool commeUneFormule(std::string_view champ)
{
    champ.remove_prefix(std::min(champ.find_first_not_of(' '), champ.size()));
    if (champ.starts_with('\''))
        return champ.size() > 1 && kDebutsDeFormule.find(champ[1]) != std::string_view::npos;
    return !champ.empty() && kDebutsDeFormule.find(champ.front()) != std::string_view::npos && !nombre(champ);
}

std::string enTeteCsv()
{
    return "Élève;Date;Exercice;Jusqu'à;Question;Réponse donnée;Bonne réponse;Juste;Secondes";
}

std::string ligneCsv(const ReponseGardee& reponse)
{
    const std::array<std::string, 9> champs = {
        reponse.eleve.empty() ? "Sans nom" : texte(reponse.eleve), texte(dateEcrite(reponse.date)),
        texte(reponse.exercice), texte(reponse.jusqua), texte(reponse.question), texte(reponse.reponseDonnee),
        texte(reponse.bonneReponse), reponse.juste ? "oui" : "non", texte(secondesEcrites(reponse.secondes)),
    };
    std::string ligne = champ(champs.front());
    for (std::size_t i = 1; i < champs.size(); ++i)
        ligne += ';' + champ(champs[i]);
    return ligne;
}

} // namespace compteur
