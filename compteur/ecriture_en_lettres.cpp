// SPDX-License-Identifier: GPL-3.0-or-later
// The pupil's words judged: the text cut into words and the joins between
// them, compared with each right way to write the number (its words are the
// same in every spelling, only the joins differ; a decimal number's two
// readings have other words), then with the one the pupil followed word by
// word.
#include "compteur/ecriture_en_lettres.h"

#include "compteur/groupes.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace compteur {

namespace {

// A text's words, and the joins between them: joins[i] links words[i] and
// words[i + 1], a space, a hyphen, or '?' for several hyphens in a row.
struct Mots {
    std::vector<std::string> words;
    std::string joins;
};

// A letter and a combining accent, as some keyboards and pasted texts give
// "é", and the one character a French keyboard types. A small table rather
// than Unicode's whole normalisation (NFC), whose data this plain C++ layer
// would have to carry: the letters of French words are all a pupil types.
struct Compose {
    char letter; // small; a capital is folded with it
    std::string_view accent;
    std::string_view composed;
};
constexpr std::array<Compose, 14> kCompose = {{
    {'a', "\u0300", "à"}, {'a', "\u0302", "â"}, {'c', "\u0327", "ç"}, {'e', "\u0300", "è"},
    {'e', "\u0301", "é"}, {'e', "\u0302", "ê"}, {'e', "\u0308", "ë"}, {'i', "\u0302", "î"},
    {'i', "\u0308", "ï"}, {'o', "\u0302", "ô"}, {'u', "\u0300", "ù"}, {'u', "\u0302", "û"},
    {'u', "\u0308", "ü"}, {'y', "\u0308", "ÿ"},
}};

// What typing varies that the answer does not: capitals (accented ones
// too), accents typed apart, the kinds of space and of hyphen (the en dash
// and the minus sign look like one).
std::string folded(std::string_view text)
{
    struct Same {
        std::string_view typed;
        char as;
    };
    static constexpr std::array<Same, 6> kSame = {{
        {"\u00a0", ' '}, {"\u202f", ' '}, {"\u2010", '-'}, {"\u2011", '-'}, {"\u2013", '-'}, {"\u2212", '-'},
    }};
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto same = std::find_if(kSame.begin(), kSame.end(),
                                       [&](const Same& s) { return text.substr(i).starts_with(s.typed); });
        auto c = static_cast<unsigned char>(text[i]);
        if (c >= 'A' && c <= 'Z')
            c = static_cast<unsigned char>(c - 'A' + 'a');
        const auto compose = std::find_if(kCompose.begin(), kCompose.end(), [&](const Compose& k) {
            return k.letter == static_cast<char>(c) && text.substr(i + 1).starts_with(k.accent);
        });
        if (same != kSame.end()) {
            out += same->as;
            i += same->typed.size();
        } else if (compose != kCompose.end()) {
            out += compose->composed;
            i += 1 + compose->accent.size();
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
            out += static_cast<char>(c);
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

bool million(const std::string& word)
{
    return word == "million" || word == "millions";
}

// The rule a pupil broke with the join before words[k].
Regle joinRule(const std::vector<std::string>& words, std::size_t k)
{
    if (etDesDizaines(words, k) || etDesDizaines(words, k - 1))
        return Regle::EtDesDizaines;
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

// A right way to write the number.
struct Ecriture {
    std::string texte;
    Orthographe orthographe;
    Mots mots;
};

// Every right way, the class's spelling and reading first. The 1990
// rectifications name only the numerals: RENOUVO and the CCDMD join
// "million" with hyphens too, Le Bon Usage does not, and a pupil may follow
// either.
std::vector<Ecriture> ecritures(const AEcrire& nombre, Orthographe orthographe)
{
    const bool rectifiee = orthographe == Orthographe::Rectifiee;
    const Orthographe autre = rectifiee ? Orthographe::Traditionnelle : Orthographe::Rectifiee;
    std::vector<Ecriture> out;
    const auto add = [&out](const std::string& texte, Orthographe o) {
        if (!texte.empty())
            out.push_back({texte, o, cut(texte)});
    };
    add(rectifiee ? nombre.rectifiee : nombre.traditionnelle, orthographe);
    add(rectifiee ? nombre.traditionnelle : nombre.rectifiee, autre);
    Mots hyphens = cut(nombre.rectifiee);
    for (std::size_t j = 0; j < hyphens.joins.size(); ++j)
        if (million(hyphens.words[j]) || million(hyphens.words[j + 1]))
            hyphens.joins[j] = '-';
    std::string texte = hyphens.words[0];
    for (std::size_t j = 0; j < hyphens.joins.size(); ++j)
        texte += hyphens.joins[j] + hyphens.words[j + 1];
    if (texte != nombre.rectifiee)
        add(texte, Orthographe::Rectifiee);
    add(rectifiee ? nombre.autreRectifiee : nombre.autreTraditionnelle, orthographe);
    add(rectifiee ? nombre.autreTraditionnelle : nombre.autreRectifiee, autre);
    return out;
}

// How many words to change, add or take away to make `right` of `typed`.
std::size_t wordsApart(const std::vector<std::string>& typed, const std::vector<std::string>& right)
{
    std::vector<std::size_t> row(right.size() + 1);
    for (std::size_t k = 0; k < row.size(); ++k)
        row[k] = k;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i + 1;
        for (std::size_t k = 0; k < right.size(); ++k)
            diagonal =
                std::exchange(row[k + 1], std::min({row[k + 1] + 1, row[k] + 1, diagonal + (typed[i] != right[k])}));
    }
    return row.back();
}

// The joins that differ, place by place: a pupil's spelling shows in the
// joins even around a wrong word.
std::size_t joinsApart(const std::string& typed, const std::string& right)
{
    std::size_t apart = 0;
    for (std::size_t j = 0; j < std::min(typed.size(), right.size()); ++j)
        apart += typed[j] != right[j];
    return apart;
}

} // namespace

AEcrire aEcrire(std::int64_t n, Region region)
{
    return {groupeParTrois(n), nombreEnLettres(n, Orthographe::Traditionnelle, region),
            nombreEnLettres(n, Orthographe::Rectifiee, region), {}, {}};
}

AEcrire aEcrire(const NombreDecimal& n, LectureDecimale lecture, Region region)
{
    const LectureDecimale autre =
        lecture == LectureDecimale::Unites ? LectureDecimale::Virgule : LectureDecimale::Unites;
    return {ecritureDecimale(n), decimalEnLettres(n, lecture, Orthographe::Traditionnelle, region),
            decimalEnLettres(n, lecture, Orthographe::Rectifiee, region),
            decimalEnLettres(n, autre, Orthographe::Traditionnelle, region),
            decimalEnLettres(n, autre, Orthographe::Rectifiee, region)};
}

bool sansReponse(std::string_view ecrit)
{
    const Mots typed = cut(folded(ecrit));
    return typed.words.size() == 1 && typed.words[0].empty();
}

Jugement juge(std::string_view ecrit, const AEcrire& nombre, Orthographe orthographe)
{
    const Mots typed = cut(folded(ecrit));
    const std::vector<Ecriture> right = ecritures(nombre, orthographe);
    // The way the pupil followed: the nearest words, then the nearest joins;
    // the first of the list when nothing tells.
    const Ecriture* nearest = nullptr;
    std::pair<std::size_t, std::size_t> least;
    for (const Ecriture& e : right) {
        const auto apart = std::pair(wordsApart(typed.words, e.mots.words), joinsApart(typed.joins, e.mots.joins));
        if (!nearest || apart < least) {
            nearest = &e;
            least = apart;
        }
    }
    const Ecriture& followed = *nearest;
    Jugement j;
    j.reponse = followed.texte;
    j.orthographe = followed.orthographe;
    const std::vector<std::string>& words = followed.mots.words;
    if (typed.words == words && typed.joins == followed.mots.joins) {
        j.juste = true;
        return j;
    }
    const std::size_t common = std::min(typed.words.size(), words.size());
    const std::size_t wrongWord = static_cast<std::size_t>(
        std::mismatch(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(common), typed.words.begin())
            .first
        - words.begin());
    // The first slip is marked: a join, or a word wrong before any join.
    const std::size_t wrongJoin = firstWrongJoin(typed.joins, followed.mots.joins, wrongWord);
    const bool join = wrongJoin < wrongWord;
    if (join) {
        j.motFaux = wrongJoin;
        j.regle = joinRule(words, wrongJoin);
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
