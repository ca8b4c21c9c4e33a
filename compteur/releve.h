// SPDX-License-Identifier: GPL-3.0-or-later
// What is kept of a pupil's practice for the teacher, as the spreadsheet
// export writes it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace compteur {

// One answer, as a line of the export.
struct ReponseGardee {
    std::string eleve;   // empty for "Sans nom"
    std::string date;    // local time, "2026-12-15 09:41:07"
    std::string exercice; // "Écrire en chiffres"
    std::string jusqua;  // "999 999", "999,999"
    std::string question; // as the pupil read it
    std::string reponseDonnee;
    std::string bonneReponse;
    bool juste = false;
    double secondes = 0;
};

// "Élève;Date;Exercice;Jusqu'à;Question;Réponse donnée;Bonne réponse;Juste;Secondes"
std::string enTeteCsv();
// One line of the export, without its end: fields separated by ";", quoted
// when they hold ";", a quote or a line break (quotes doubled), "Sans nom"
// for no pupil, an apostrophe before a name a spreadsheet would take for a
// formula ("'=A1"), "oui" or "non", the seconds as secondesEcrites writes
// them. A French spreadsheet opens it directly.
std::string ligneCsv(const ReponseGardee& reponse);

} // namespace compteur
