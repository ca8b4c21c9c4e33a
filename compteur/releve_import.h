// SPDX-License-Identifier: GPL-3.0-or-later
// The spreadsheet export read back, on another computer, and its answers
// gathered again into series: the export keeps answers, not series.
#pragma once

#include "compteur/releve.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace compteur {

// What ligneCsv() wrote after enTeteCsv(), as it left the program or as a
// spreadsheet saved it again: a byte-order mark or none, fields separated
// by the header's ";", "," or tab, lines ended by CR LF or LF, fields quoted
// or not, quoted ones holding separators, quotes and line breaks. "Sans
// nom" reads as no pupil; the space before a field that could be a formula
// is dropped, as the apostrophe that once kept a name from being one. A
// date reads in the store's form ("2026-12-15 09:41:07") from the export's
// "2026-12-15T09:41:07", the store's own or the "15/12/2026 09:41:07" a
// spreadsheet may rewrite it as; a range a spreadsheet read as a number
// ("999999") is grouped by three again; seconds read with a comma or a
// point, empty ones as NaN.
struct ReleveLu {
    std::vector<ReponseGardee> reponses; // in the file's order
    // Why nothing was read ("pas un export de résultats de Numerilo",
    // "ligne 12 abîmée : 8 champs au lieu de 9"), empty when all was. One
    // damaged line refuses the file: a file cut short or edited would
    // otherwise be merged in part, without anyone knowing.
    std::string erreur;
};
ReleveLu lireReleveCsv(std::string_view octets);

// An answer continues the series of the one before it of the same pupil,
// exercise and range, in time order, unless that series already has its
// kQuestionsParSerie answers or more than kPauseEntreSeries seconds passed
// between them beyond the time the pupil took on the answer: a pupil goes
// from one question to the next in a few seconds, and a new series, after
// the score, as quickly, but then always after ten answers.
inline constexpr int kPauseEntreSeries = 120;

struct SerieRefaite {
    std::vector<std::size_t> reponses; // indices into the answers, in time order
    int bonnes = 0;
    bool terminee = false; // it has all its questions
};
// In the time order of their first answers.
std::vector<SerieRefaite> refaireSeries(const std::vector<ReponseGardee>& reponses);

} // namespace compteur
