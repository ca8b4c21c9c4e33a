// SPDX-License-Identifier: GPL-3.0-or-later
// "Écrire en lettres": the question, the verdict and the rules as the pupil
// reads and hears them.
#include "compteur/ecriture_en_lettres.h"

#include "compteur/exercices.h"
#include "compteur/groupes.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace compteur {

namespace {

struct Texte {
    Regle regle;
    const char* traditionnelle;
    const char* rectifiee; // nullptr: the same words in either spelling
};

// The no-break space before ":" is kInsecable's.
constexpr std::array<Texte, 6> kRegles = {{
    {Regle::PlurielVingtCent,
     "Quatre-vingts, deux cents, trois cents… prennent un s à la fin du nombre et devant « millions »\u00a0: "
     "deux cents millions. Suivis d'un autre nombre ou de « mille », ils n'en prennent pas\u00a0: "
     "quatre-vingt-deux, deux cent trois, deux cent mille.",
     "Quatre-vingts, deux-cents, trois-cents… prennent un s à la fin du nombre et devant « millions »\u00a0: "
     "deux-cents millions. Suivis d'un autre nombre ou de « mille », ils n'en prennent pas\u00a0: "
     "quatre-vingt-deux, deux-cent-trois, deux-cent-mille."},
    {Regle::MilleInvariable, "« Mille » ne prend jamais de s\u00a0: deux mille, trois mille.",
     "« Mille » ne prend jamais de s\u00a0: deux-mille, trois-mille."},
    {Regle::EtDesDizaines,
     "On écrit « et » entre la dizaine et « un »\u00a0: vingt et un, trente et un…, et soixante et onze, "
     "mais quatre-vingt-un. En orthographe rectifiée (1990), avec des traits d'union\u00a0: vingt-et-un.",
     "On écrit « et » entre la dizaine et « un »\u00a0: vingt-et-un, trente-et-un…, et soixante-et-onze, "
     "mais quatre-vingt-un. En orthographe traditionnelle, sans trait d'union\u00a0: vingt et un."},
    {Regle::TraitsDUnion,
     "En orthographe rectifiée (1990), un trait d'union relie tous les mots du nombre\u00a0: "
     "deux-cent-vingt-deux-mille. En orthographe traditionnelle, seulement ceux des nombres plus petits "
     "que cent\u00a0: deux cent vingt-deux mille.",
     nullptr},
    {Regle::Million,
     "« Million » est un nom\u00a0: il prend un s à partir de deux (un million, deux millions) et reste "
     "séparé des autres mots par des espaces\u00a0: deux millions trois cents.",
     "« Million » est un nom\u00a0: il prend un s à partir de deux (un million, deux millions). En "
     "orthographe rectifiée (1990), les uns le séparent des autres mots par des espaces, les autres par des "
     "traits d'union, des deux côtés\u00a0: deux millions trois-cents ou deux-millions-trois-cents."},
    {Regle::Accents, "N'oublie pas les accents\u00a0: zéro, unités, dixièmes, centièmes, millièmes.", nullptr},
}};

// Builds the instruction shared by the window and the voice: the words "Écris en lettres", a
// no-break space, then ": " and the number as given.
std::string question(const std::string& nombre)
{
    return std::string("Écris en lettres") + kInsecable + ": " + nombre;
}

// The answer is the last thing before the final full stop, so verdictEnLettres can find where
// `reponse` starts by counting back from the end.
std::string non(const Jugement& jugement)
{
    return std::string("Non") + kInsecable + ": la réponse est " + jugement.reponse + ".";
}

// The letters one by one, the accents named: "z, e accent aigu, r, o".
std::string epele(const std::string& mot)
{
    // Only these three accented letters are named; every other byte, including the other bytes of
    // a multi-byte letter, is added as it stands.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kAccents = {{
        {"é", "e accent aigu"}, {"è", "e accent grave"}, {"ê", "e accent circonflexe"},
    }};
    std::string lettres;
    for (std::size_t i = 0; i < mot.size();) {
        if (!lettres.empty())
            lettres += ", ";
        // The accents are matched at byte `i` and skipped whole, by their UTF-8 length of two
        // bytes, so an accented letter is never split into two items.
        const std::string_view rest = std::string_view(mot).substr(i);
        const auto accent = std::find_if(kAccents.begin(), kAccents.end(),
                                         [&](const auto& a) { return rest.starts_with(a.first); });
        if (accent != kAccents.end()) {
            lettres += accent->second;
            i += accent->first.size();
        } else {
            lettres += mot[i++];
        }
    }
    return lettres;
}

} // namespace

// A linear search over the six entries. Regle::Aucune has no entry, so it gets "". A null
// `rectifiee` falls back to the traditional text, whatever the spelling.
std::string texteDeLaRegle(Regle regle, Orthographe orthographe)
{
    const auto texte =
        std::find_if(kRegles.begin(), kRegles.end(), [regle](const Texte& t) { return t.regle == regle; });
    if (texte == kRegles.end())
        return {};
    return orthographe == Orthographe::Rectifiee && texte->rectifiee ? texte->rectifiee : texte->traditionnelle;
}

std::string consigneEnLettres(const AEcrire& nombre)
{
    return question(nombre.chiffres);
}

std::string consigneEnLettresParlee(const AEcrire& nombre)
{
    return question(chiffreParChiffre(nombre.chiffres));
}

Verdict verdictEnLettres(const Jugement& jugement)
{
    // A right answer gets bravo() with debut = fin = 0, so nothing is marked.
    if (jugement.juste)
        return {bravo()};
    Verdict v{non(jugement)};
    // `texte` ends with reponse + ".", so reponse starts at size − reponse.size() − 1. For
    // "deux-cents", texte is 34 bytes (the no-break space and "é" take two each), so it starts at
    // 34 − 10 − 1 = 23. The rule text is appended after this, so the offsets stay valid.
    const std::size_t debut = v.texte.size() - jugement.reponse.size() - 1;
    v.debut = debut + jugement.debut;
    v.fin = debut + jugement.fin;
    const std::string regle = texteDeLaRegle(jugement.regle, jugement.orthographe);
    if (!regle.empty())
        v.texte += " " + regle;
    return v;
}

std::string verdictEnLettresParle(const Jugement& jugement)
{
    if (jugement.juste)
        return bravo();
    const std::string& reponse = jugement.reponse;
    std::string dit = non(jugement);
    // A marked span that begins with a space or a hyphen means the join is what is wrong. An empty
    // span gives '\0' and takes the spelling branch.
    const char lien = jugement.debut < jugement.fin ? reponse[jugement.debut] : '\0';
    if (lien == ' ' || lien == '-') {
        // The word before the join runs from the separator before `debut` up to `debut`. In
        // "deux-cent-un" with "-cent" marked ([4, 9)), no separator lies before byte 4, so
        // debutAvant is 0 and the words said are "deux" and "cent" (substr(5, 4)).
        const std::size_t avant = reponse.find_last_of(" -", jugement.debut - 1);
        const std::size_t debutAvant = avant == std::string::npos ? 0 : avant + 1;
        dit += " Entre « " + reponse.substr(debutAvant, jugement.debut - debutAvant) + " » et « "
               + reponse.substr(jugement.debut + 1, jugement.fin - jugement.debut - 1) + " », "
               + (lien == '-' ? "un trait d'union." : "un espace.");
    } else {
        // Anything else is a wrong word, which is spelt letter by letter with its accents named,
        // since a voice cannot show the mark.
        const std::string mot = reponse.substr(jugement.debut, jugement.fin - jugement.debut);
        dit += " « " + mot + " » s'écrit " + epele(mot) + ".";
    }
    // The rule follows in the answer's spelling, as it does in the shown verdict.
    const std::string regle = texteDeLaRegle(jugement.regle, jugement.orthographe);
    return regle.empty() ? dit : dit + " " + regle;
}

} // namespace compteur
