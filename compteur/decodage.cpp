// SPDX-License-Identifier: GPL-3.0-or-later
#include "compteur/decodage.h"

#include <array>
#include <utility>

namespace compteur {

namespace {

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

void ajouterUtf8(std::string& texte, char32_t c)
{
    if (c < 0x80) {
        texte += static_cast<char>(c);
    } else if (c < 0x800) {
        texte += static_cast<char>(0xC0 | (c >> 6));
        texte += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        texte += static_cast<char>(0xE0 | (c >> 12));
        texte += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        texte += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        texte += static_cast<char>(0xF0 | (c >> 18));
        texte += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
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
        ajouterUtf8(texte, octet >= 0x80 && octet < 0xA0 ? windows1252[octet - 0x80] : char32_t{octet});
    }
    return texte;
}

// Excel's "Texte Unicode": UTF-16 after its mark, little-endian or big.
// A lone surrogate, or a last odd byte, becomes U+FFFD.
std::string depuisUtf16(std::string_view octets, bool grosBoutiste)
{
    const auto unite = [&](std::size_t i) {
        const auto a = static_cast<unsigned char>(octets[i]), b = static_cast<unsigned char>(octets[i + 1]);
        return static_cast<char32_t>(grosBoutiste ? (a << 8) | b : (b << 8) | a);
    };
    std::string texte;
    std::size_t i = 0;
    for (; i + 1 < octets.size(); i += 2) {
        const char32_t c = unite(i);
        const bool haut = c >= 0xD800 && c <= 0xDBFF;
        const char32_t suite = haut && i + 3 < octets.size() ? unite(i + 2) : 0;
        if (suite >= 0xDC00 && suite <= 0xDFFF) {
            ajouterUtf8(texte, 0x10000 + ((c - 0xD800) << 10) + (suite - 0xDC00));
            i += 2;
        } else {
            ajouterUtf8(texte, c >= 0xD800 && c <= 0xDFFF ? char32_t{remplacement} : c);
        }
    }
    if (i < octets.size())
        ajouterUtf8(texte, remplacement);
    return texte;
}

} // namespace

std::string enUtf8(std::string_view octets)
{
    if (octets.starts_with("\xFF\xFE") || octets.starts_with("\xFE\xFF"))
        return depuisUtf16(octets.substr(2), octets.front() == '\xFE');
    // A byte-order mark says UTF-8 even if a byte is damaged.
    const bool marque = octets.starts_with("\xEF\xBB\xBF");
    if (marque)
        octets.remove_prefix(3);
    Decodage utf8 = depuisUtf8(octets);
    return marque || utf8.intact ? std::move(utf8.texte) : depuisWindows1252(octets);
}

} // namespace compteur
