// SPDX-License-Identifier: GPL-3.0-or-later
// A class list's lines cut into columns, and the header that names them.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace compteur {

// Every separator a line without a header may use.
inline constexpr std::string_view kSeparateurs = ";,\t";

// The columns of `ligne`, cut at `separateurs` outside quotes, quotes
// removed and spaces trimmed.
std::vector<std::string> colonnes(std::string_view ligne, std::string_view separateurs = kSeparateurs);

// The separator a header line uses: the one it holds most often outside
// quotes (";" before tab before "," when as many), or all of them when it
// holds none.
std::string_view separateurDe(std::string_view ligne);

// The words of a text, in lower case and without the accents of "Prénom"
// and "Élève", written precomposed or not.
std::vector<std::string> motsReplies(std::string_view texte);

struct EnTete {
    std::size_t noms = 0; // the column of the names
    std::optional<std::size_t> familles; // of the family names, beside first names
    std::string titre;
    std::string_view separateurs = kSeparateurs;
};

// The header that `ligne` is, if it names a column of names.
std::optional<EnTete> enTete(const std::vector<std::string>& ligne);

} // namespace compteur
