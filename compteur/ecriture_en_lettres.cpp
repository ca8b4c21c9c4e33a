// SPDX-License-Identifier: GPL-3.0-or-later
// The pupil's words judged: both texts cut into words and the joins between
// them, compared word by word with the number's, whose words are the same in
// either spelling; only the joins differ.
#include "compteur/ecriture_en_lettres.h"

#include "compteur/groupes.h"

#include <algorithm>
#include <array>
#include <vector>

namespace compteur {

namespace {

// A text's words, and the joins between them: joins[i] links words[i] and
// words[i + 1], a space, a hyphen, or '?' for several hyphens in a row.
struct Mots {
    std::vector<std::string> words;
    std::string joins;
};

// What typing varies that the answer does not: capitals (accented ones
// too), the kinds of space and of hyphen.
std::string folded(std::string_view text)
{
    struct Same {
        std::string_view typed;
        char as;
    };
    static constexpr std::array<Same, 4> kSame = {{
        {"\u00a0", ' '}, {"\u202f", ' '}, {"\u2010", '-'}, {"\u2011", '-'},
    }};
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto same = std::find_if(kSame.begin(), kSame.end(),
                                       [&](const Same& s) { return text.substr(i).starts_with(s.typed); });
        const auto c = static_cast<unsigned char>(text[i]);
        if (same != kSame.end()) {
            out += same->as;
            i += same->typed.size();
        } else if (c >= 'A' && c <= 'Z') {
            out += static_cast<char>(c - 'A' + 'a');
            ++i;
        } else if (c == '\t' || c == '\n' || c == '\r') {
            out += ' ';
            ++i;
        } else if (c == 0xC3 && i + 1 < text.size()) {
            // À to Þ but ×, two bytes each, are 0x20 below their small letter.
            const auto next = static_cast<unsigned char>(text[i + 1]);
            const bool capital = next >= 0x80 && next <= 0x9E && next != 0x97;
            out += text[i];
            out += static_cast<char>(capital ? next + 0x20 : next);
            i += 2;
        } else {
            out += text[i];
            ++i;
        }
    }
    return out;
}

// Spaces around the words and around a hyphen, and a final full stop, do
// not count; a hyphen at either end leaves an empty word there.
Mots cut(std::string_view text)
{
    const auto trimmed = [](std::string_view t) {
        const std::size_t first = std::min(t.find_first_not_of(' '), t.size());
        t.remove_prefix(first);
        t.remove_suffix(t.size() - std::min(t.find_last_not_of(' ') + 1, t.size()));
        return t;
    };
    text = trimmed(text);
    if (text.ends_with('.'))
        text = trimmed(text.substr(0, text.size() - 1));
    Mots m;
    std::string word;
    int hyphens = -1; // -1 within a word
    for (const char c : text) {
        if (c == ' ' || c == '-') {
            if (hyphens < 0) {
                m.words.push_back(word);
                word.clear();
                hyphens = 0;
            }
            hyphens += c == '-';
            continue;
        }
        if (hyphens >= 0)
            m.joins += hyphens == 0 ? ' ' : hyphens == 1 ? '-' : '?';
        hyphens = -1;
        word += c;
    }
    if (hyphens >= 0)
        m.joins += '-';
    m.words.push_back(word);
    return m;
}

bool dizaine(const std::string& word)
{
    static constexpr std::array<std::string_view, 8> kDizaines = {
        "vingt", "trente", "quarante", "cinquante", "soixante", "septante", "huitante", "nonante",
    };
    return std::find(kDizaines.begin(), kDizaines.end(), word) != kDizaines.end();
}

// The "et" of vingt et un … soixante et onze, at words[k].
bool etDesDizaines(const std::vector<std::string>& words, std::size_t k)
{
    return k > 0 && k < words.size() && words[k] == "et" && dizaine(words[k - 1]);
}

std::string sansAccents(std::string_view word)
{
    std::string out;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const std::string_view rest = word.substr(i);
        const bool accent = rest.starts_with("é") || rest.starts_with("è") || rest.starts_with("ê");
        out += accent ? 'e' : word[i];
        i += accent;
    }
    return out;
}

// The rule a pupil broke writing `typed` (empty when missing) for words[k].
Regle wordRule(const std::string& typed, const std::vector<std::string>& words, std::size_t k)
{
    const std::string& right = words[k];
    const std::string& shorter = typed.size() < right.size() ? typed : right;
    if (typed + 's' == right || right + 's' == typed) {
        if (shorter == "vingt" || shorter == "cent")
            return Regle::PlurielVingtCent;
        if (shorter == "mille")
            return Regle::MilleInvariable;
        if (shorter == "million")
            return Regle::Million;
    }
    if (sansAccents(typed) == sansAccents(right))
        return Regle::Accents;
    // "et" forgotten, or put where it is not said: "quatre-vingt et un".
    if (etDesDizaines(words, k) || (typed == "et" && k > 0 && dizaine(words[k - 1])))
        return Regle::EtDesDizaines;
    return Regle::Aucune;
}

// The rule a pupil broke with the join before words[k].
Regle joinRule(const std::vector<std::string>& words, std::size_t k)
{
    if (etDesDizaines(words, k) || etDesDizaines(words, k - 1))
        return Regle::EtDesDizaines;
    const auto million = [](const std::string& w) { return w == "million" || w == "millions"; };
    if (million(words[k]) || million(words[k - 1]))
        return Regle::Million;
    return Regle::TraitsDUnion;
}

// The first word, from 1 to `limit`, whose join before it differs.
std::size_t firstWrongJoin(const std::string& typed, const std::string& right, std::size_t limit)
{
    for (std::size_t j = 0; j + 1 < limit; ++j)
        if (typed[j] != right[j])
            return j + 1;
    return limit;
}

} // namespace

AEcrire aEcrire(std::int64_t n, Region region)
{
    return {groupeParTrois(n), nombreEnLettres(n, Orthographe::Traditionnelle, region),
            nombreEnLettres(n, Orthographe::Rectifiee, region)};
}

AEcrire aEcrire(const NombreDecimal& n, LectureDecimale lecture, Region region)
{
    return {ecritureDecimale(n), decimalEnLettres(n, lecture, Orthographe::Traditionnelle, region),
            decimalEnLettres(n, lecture, Orthographe::Rectifiee, region)};
}

Jugement juge(std::string_view ecrit, const AEcrire& nombre, Orthographe orthographe)
{
    const bool rectifiee = orthographe == Orthographe::Rectifiee;
    Jugement j;
    j.reponse = rectifiee ? nombre.rectifiee : nombre.traditionnelle;
    const Mots typed = cut(folded(ecrit));
    const Mots chosen = cut(j.reponse);
    const Mots other = cut(rectifiee ? nombre.traditionnelle : nombre.rectifiee);
    const std::vector<std::string>& words = chosen.words;
    if (typed.words == words && (typed.joins == chosen.joins || typed.joins == other.joins)) {
        j.juste = true;
        return j;
    }
    const std::size_t common = std::min(typed.words.size(), words.size());
    const std::size_t wrongWord = static_cast<std::size_t>(
        std::mismatch(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(common), typed.words.begin())
            .first
        - words.begin());
    // Joins are judged in the spelling the pupil keeps to longer, and a word
    // wrong before any join is what the pupil is told about.
    const std::size_t inChosen = firstWrongJoin(typed.joins, chosen.joins, wrongWord);
    const std::size_t inOther = firstWrongJoin(typed.joins, other.joins, wrongWord);
    const bool join = std::max(inChosen, inOther) < wrongWord;
    if (join) {
        // Marked where it departs from the spelling shown.
        j.motFaux = inChosen;
        j.regle = joinRule(words, inChosen);
    } else {
        // Past the last word: the last one is marked.
        j.motFaux = std::min(wrongWord, words.size() - 1);
        const bool missing = wrongWord >= typed.words.size();
        if (wrongWord < words.size())
            j.regle = wordRule(missing ? std::string() : typed.words[wrongWord], words, wrongWord);
    }
    for (std::size_t i = 0; i < j.motFaux; ++i)
        j.debut += words[i].size() + 1;
    j.fin = j.debut + words[j.motFaux].size();
    if (join)
        --j.debut;
    return j;
}

} // namespace compteur
