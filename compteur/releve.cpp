// SPDX-License-Identifier: GPL-3.0-or-later
#include "compteur/releve.h"

#include <array>
#include <charconv>

namespace compteur {

namespace {

// Quoted only when a spreadsheet would otherwise split or misread it.
std::string champ(const std::string& texte)
{
    if (texte.find_first_of(";\"\r\n") == std::string::npos)
        return texte;
    std::string cite = "\"";
    for (const char c : texte) {
        if (c == '"')
            cite += '"';
        cite += c;
    }
    return cite + '"';
}

std::string secondes(double s)
{
    std::array<char, 32> texte{};
    const auto fin = std::to_chars(texte.data(), texte.data() + texte.size(), s, std::chars_format::fixed, 1).ptr;
    std::string ecrit(texte.data(), fin);
    for (char& c : ecrit)
        if (c == '.')
            c = ',';
    return ecrit;
}

} // namespace

std::string enTeteCsv()
{
    return "Élève;Date;Exercice;Jusqu'à;Question;Réponse donnée;Bonne réponse;Juste;Secondes";
}

std::string ligneCsv(const ReponseGardee& reponse)
{
    return champ(reponse.eleve.empty() ? "Sans nom" : reponse.eleve) + ';' + champ(reponse.date) + ';'
        + champ(reponse.exercice) + ';' + champ(reponse.jusqua) + ';' + champ(reponse.question) + ';'
        + champ(reponse.reponseDonnee) + ';' + champ(reponse.bonneReponse) + ';' + (reponse.juste ? "oui" : "non")
        + ';' + secondes(reponse.secondes);
}

} // namespace compteur
