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
// One line of the export, without its end: every field quoted (quotes
// doubled), separated by ";", so that a spreadsheet that also splits at
// commas and tabs, as LibreOffice's does by default, keeps each in its
// column. "Sans nom" for no pupil; the date as "2026-12-15T09:41:07", the
// form a spreadsheet reads as a date by default; "oui" or "non"; the
// seconds as secondesEcrites writes them. A field a spreadsheet could take
// for a formula (commeUneFormule) is written after a space.
std::string ligneCsv(const ReponseGardee& reponse);

// A field that starts, past any spaces, with "=", "+", "-", "@", a tab or a
// carriage return, or with the apostrophe that once kept a name from being
// a formula before one of them; but not a number ("-1", "-1,3"), which no
// spreadsheet reads as a formula. The space written before it is read back
// from the export.
bool commeUneFormule(std::string_view champ);

} // namespace compteur
