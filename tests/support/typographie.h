// SPDX-License-Identifier: GPL-3.0-or-later
// Expected texts written with plain spaces, as a person reads them, turned
// into the program's French typography: a no-break space between the groups
// of a number, before ":", "?" and "!", and between a score's "sur" and its
// total.
#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace compteur {

inline std::string insecables(const std::string& texte)
{
    std::string sortie;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const bool entreChiffres = i > 0 && i + 1 < texte.size() && std::isdigit(static_cast<unsigned char>(texte[i - 1]))
                                   && std::isdigit(static_cast<unsigned char>(texte[i + 1]));
        const bool avantPonctuation = i + 1 < texte.size() && std::string_view(":?!").find(texte[i + 1]) != std::string_view::npos;
        // A score's total stays with its "sur".
        const bool total = i >= 3 && i + 1 < texte.size() && texte.compare(i - 3, 3, "sur") == 0
                           && std::isdigit(static_cast<unsigned char>(texte[i + 1]));
        sortie += texte[i] == ' ' && (entreChiffres || avantPonctuation || total) ? std::string("\u00a0")
                                                                                  : std::string(1, texte[i]);
    }
    return sortie;
}

} // namespace compteur
