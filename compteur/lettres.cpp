// SPDX-License-Identifier: GPL-3.0-or-later
#include "compteur/lettres.h"

#include "compteur/colonnes.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace compteur {

namespace {

// How two words of a number are joined.
enum class Join {
    Hyphen,   // within a number below a hundred: "dix-sept", "quatre-vingt-un"
    Et,       // around "et": "vingt et un", rectified "vingt-et-un"
    Compound, // around cent and mille: "deux cent", rectified "deux-cent"
    Noun,     // around "million": a noun, set apart by spaces in both spellings
};

constexpr std::array<std::string_view, 17> kUnits = {
    "",     "un",   "deux", "trois",    "quatre",   "cinq",   "six",   "sept",  "huit",
    "neuf", "dix",  "onze", "douze",    "treize",   "quatorze", "quinze", "seize",
};

class Words {
public:
    // `join` links the word to the one before it; the first word has none.
    void add(Join join, std::string_view word)
    {
        if (!words_.empty())
            joins_.push_back(join);
        words_.emplace_back(word);
    }

    // The words from here on belong to class `c`.
    void startClass(Classe c) { starts_[static_cast<std::size_t>(c)] = words_.size(); }

    // The text of each class, a separator going with the words before it.
    ParClasse text(Orthographe orthographe) const
    {
        ParClasse out;
        std::size_t c = 0;
        for (std::size_t i = 0; i < words_.size(); ++i) {
            while (c + 1 < out.size() && i >= starts_[c + 1])
                ++c;
            out[c] += words_[i];
            if (i + 1 < words_.size())
                out[c] += separator(joins_[i], orthographe);
        }
        return out;
    }

private:
    static char separator(Join join, Orthographe orthographe)
    {
        switch (join) {
        case Join::Hyphen: return '-';
        case Join::Noun: return ' ';
        case Join::Et:
        case Join::Compound: break;
        }
        return orthographe == Orthographe::Rectifiee ? '-' : ' ';
    }

    std::vector<std::string> words_;
    std::vector<Join> joins_;
    // Where each class's words start; a class with none starts where the next does.
    std::array<std::size_t, 3> starts_{};
};

// 1 to 99. `plural`: a bare quatre-vingt ends the number, or stands before
// "millions", and takes its s.
void belowHundred(Words& w, int n, Region region, bool plural, Join first)
{
    if (n <= 16) {
        w.add(first, kUnits[static_cast<std::size_t>(n)]);
        return;
    }
    if (n < 20) {
        w.add(first, "dix");
        w.add(Join::Hyphen, kUnits[static_cast<std::size_t>(n - 10)]);
        return;
    }
    const int tens = n / 10;
    const int units = n % 10;
    // France counts 70 to 79 and 90 to 99 as sixty and eighty plus ten to nineteen.
    if (region == Region::France && (tens == 7 || tens == 9)) {
        if (tens == 7) {
            w.add(first, "soixante");
            if (units == 1) {
                w.add(Join::Et, "et");
                w.add(Join::Et, "onze");
                return;
            }
        } else {
            w.add(first, "quatre");
            w.add(Join::Hyphen, "vingt");
        }
        belowHundred(w, 10 + units, region, false, Join::Hyphen);
        return;
    }
    if (tens == 8 && region != Region::Suisse) {
        w.add(first, "quatre");
        w.add(Join::Hyphen, units == 0 && plural ? "vingts" : "vingt");
        if (units != 0)
            w.add(Join::Hyphen, kUnits[static_cast<std::size_t>(units)]);
        return;
    }
    static constexpr std::array<std::string_view, 10> kTens = {
        "", "", "vingt", "trente", "quarante", "cinquante", "soixante", "septante", "huitante", "nonante",
    };
    w.add(first, kTens[static_cast<std::size_t>(tens)]);
    if (units == 1) {
        w.add(Join::Et, "et");
        w.add(Join::Et, "un");
    } else if (units != 0) {
        w.add(Join::Hyphen, kUnits[static_cast<std::size_t>(units)]);
    }
}

// 1 to 999. `plural`: cent and vingt take their s where nothing follows them
// but the end of the number or "millions"; before "mille" they do not.
void belowThousand(Words& w, int n, Region region, bool plural, Join first)
{
    const int hundreds = n / 100;
    const int rest = n % 100;
    if (hundreds == 0) {
        belowHundred(w, rest, region, plural, first);
        return;
    }
    if (hundreds > 1) {
        w.add(first, kUnits[static_cast<std::size_t>(hundreds)]);
        w.add(Join::Compound, rest == 0 && plural ? "cents" : "cent");
    } else {
        w.add(first, "cent");
    }
    if (rest != 0)
        belowHundred(w, rest, region, plural, Join::Compound);
}

// "un" as the last word before the feminine "unité(s)" becomes "une": "vingt
// et une unités", "cent une unités", but "vingt et un mille unités".
std::string auFeminin(std::string mots)
{
    const std::size_t n = mots.size();
    const bool finitParUn = mots == "un"
        || (n > 2 && mots.compare(n - 2, 2, "un") == 0 && (mots[n - 3] == ' ' || mots[n - 3] == '-'));
    if (finitParUn)
        mots += 'e';
    return mots;
}

} // namespace

ParClasse nombreEnLettresParClasse(std::int64_t n, Orthographe orthographe, Region region)
{
    if (n < 0 || n > kPlusGrandEnLettres)
        return {};
    if (n == 0)
        return {"", "", "zéro"};
    const int millions = static_cast<int>(n / 1'000'000);
    const int thousands = static_cast<int>(n / 1000 % 1000);
    const int units = static_cast<int>(n % 1000);
    Words w;
    // What joins the next group to the words before it.
    Join next = Join::Compound;
    if (millions != 0) {
        belowThousand(w, millions, region, true, next);
        w.add(Join::Noun, millions == 1 ? "million" : "millions");
        next = Join::Noun;
    }
    w.startClass(Classe::Mille);
    if (thousands != 0) {
        // 1 000 is "mille", not "un mille".
        if (thousands > 1)
            belowThousand(w, thousands, region, false, next);
        w.add(thousands > 1 ? Join::Compound : next, "mille");
        next = Join::Compound;
    }
    w.startClass(Classe::Unites);
    if (units != 0)
        belowThousand(w, units, region, true, next);
    return w.text(orthographe);
}

std::string nombreEnLettres(std::int64_t n, Orthographe orthographe, Region region)
{
    const ParClasse parts = nombreEnLettresParClasse(n, orthographe, region);
    return parts[0] + parts[1] + parts[2];
}

ParPartie decimalEnLettresParPartie(const NombreDecimal& n, LectureDecimale lecture, Orthographe orthographe,
                                    Region region)
{
    // The value of one unit of the last written digit, in thousandths.
    static constexpr std::array<std::int64_t, kDecimales + 1> kPas = {1000, 100, 10, 1};
    const int chiffres = n.chiffresApresVirgule;
    if (n.milliemes < 0 || n.milliemes > kPlusGrandDecimal || chiffres < 0 || chiffres > kDecimales
        || n.milliemes % kPas[static_cast<std::size_t>(chiffres)] != 0)
        return {};
    const std::int64_t entier = n.partieEntiere();
    const ParClasse classes = nombreEnLettresParClasse(entier, orthographe, region);
    ParPartie parts = {classes[1], classes[2], ""};
    // The whole part's last words, which the word leading on follows.
    std::string& fin = parts[1].empty() ? parts[0] : parts[1];
    const std::int64_t decimale = n.partieDecimale();
    if (chiffres == 0)
        return parts;
    if (lecture == LectureDecimale::Virgule) {
        fin += " virgule ";
        // The zeros before the first other digit are said one by one: the
        // number after them would not show them.
        const std::string ecrits = n.chiffresDecimaux();
        const std::size_t zeros = std::min(ecrits.find_first_not_of('0'), ecrits.size());
        for (std::size_t i = 0; i < zeros; ++i)
            parts[2] += i == 0 ? "zéro" : " zéro";
        if (decimale != 0)
            parts[2].append(zeros == 0 ? "" : " ").append(nombreEnLettres(decimale, orthographe, region));
        return parts;
    }
    if (decimale == 0)
        return parts;
    // Named after the last written digit's column: 45,30 is trente centièmes.
    parts[2] = nombreEnLettres(decimale, orthographe, region) + " " + nomDuRang(-chiffres, decimale > 1);
    if (entier == 0)
        return {"", "", parts[2]};
    fin = auFeminin(fin) + " " + nomDuRang(0, entier > 1) + " et ";
    return parts;
}

std::string decimalEnLettres(const NombreDecimal& n, LectureDecimale lecture, Orthographe orthographe,
                             Region region)
{
    const ParPartie parts = decimalEnLettresParPartie(n, lecture, orthographe, region);
    return parts[0] + parts[1] + parts[2];
}

} // namespace compteur
