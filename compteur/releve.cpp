// SPDX-License-Identifier: GPL-3.0-or-later
#include "compteur/releve.h"

#include "compteur/secondes.h"

#include <array>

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

} // namespace compteur
