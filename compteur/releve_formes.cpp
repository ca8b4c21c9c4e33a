// SPDX-License-Identifier: GPL-3.0-or-later
#include "compteur/releve_formes.h"

#include "compteur/groupes.h"

#include <algorithm>

namespace compteur {

namespace {

bool chiffre(char c)
{
    return c >= '0' && c <= '9';
}

// Between a number's groups: the plain space, the no-break one the program
// writes and the narrow one of newer spreadsheets.
constexpr std::string_view kEspaces[] = {" ", "\u00a0", "\u202f"};

// A space is dropped only with a digit kept just before it and a digit just after it. "Dans 52
// 073," gives "Dans 52073,", but "a 1" and "5  3" keep their spaces.
std::string sansEspacesEntreChiffres(std::string_view texte)
{
    std::string sans;
    std::size_t i = 0;
    while (i < texte.size()) {
        const std::string_view reste = texte.substr(i);
        std::size_t saute = 0;
        if (!sans.empty() && chiffre(sans.back())) {
            for (const std::string_view espace : kEspaces) {
                if (reste.starts_with(espace) && reste.size() > espace.size() && chiffre(reste[espace.size()]))
                    saute = espace.size();
            }
        }
        if (saute > 0)
            i += saute;
        else
            sans += texte[i++];
    }
    return sans;
}

struct Nombre {
    bool signe = false; // written with "+" or "-"
    bool negatif = false;
    std::string entier;
    std::string decimales;
};

// "-12", "+12", "0042", "4,20", "4.2"; none for anything else.
std::optional<Nombre> nombreLu(std::string_view texte)
{
    // At least one digit must come before the comma or point, and one after it if there is one.
    // ".5" and "5." give none. "+0042,50" gives a sign, "0042" and "50".
    Nombre n;
    std::size_t i = 0;
    if (!texte.empty() && (texte[0] == '+' || texte[0] == '-')) {
        n.signe = true;
        n.negatif = texte[0] == '-';
        ++i;
    }
    while (i < texte.size() && chiffre(texte[i]))
        n.entier += texte[i++];
    if (i < texte.size() && (texte[i] == ',' || texte[i] == '.')) {
        while (++i < texte.size() && chiffre(texte[i]))
            n.decimales += texte[i];
        if (n.decimales.empty())
            return std::nullopt;
    }
    if (n.entier.empty() || i != texte.size())
        return std::nullopt;
    return n;
}

// Reads at most `plus` digits and succeeds with at least `moins`. `i` stays past the digits read
// even when it fails.
bool lireEntier(std::string_view texte, std::size_t& i, std::size_t moins, std::size_t plus, int& n)
{
    const std::size_t debut = i;
    n = 0;
    while (i < texte.size() && i - debut < plus && chiffre(texte[i]))
        n = n * 10 + (texte[i++] - '0');
    return i - debut >= moins;
}

bool lire(std::string_view texte, std::size_t& i, char c)
{
    if (i >= texte.size() || texte[i] != c)
        return false;
    ++i;
    return true;
}

} // namespace

std::optional<std::string> dateLue(std::string_view champ)
{
    std::size_t i = 0;
    int annee = 0, mois = 0, jour = 0, heure = 0, minute = 0, seconde = 0;
    // Four digits and "-" choose the ISO form. Otherwise reading restarts at 0 for day/month/year.
    const bool iso = lireEntier(champ, i, 4, 4, annee) && lire(champ, i, '-');
    bool date = false;
    if (iso) {
        date = lireEntier(champ, i, 2, 2, mois) && lire(champ, i, '-') && lireEntier(champ, i, 2, 2, jour)
            && (lire(champ, i, ' ') || lire(champ, i, 'T'));
    } else {
        i = 0;
        date = lireEntier(champ, i, 1, 2, jour) && lire(champ, i, '/') && lireEntier(champ, i, 1, 2, mois)
            && lire(champ, i, '/') && lireEntier(champ, i, 4, 4, annee) && lire(champ, i, ' ');
    }
    // The hour needs two digits in the ISO form but one is enough after a slash date ("9:41:07").
    // Nothing may follow the seconds.
    const bool temps = date && lireEntier(champ, i, iso ? 2 : 1, 2, heure) && lire(champ, i, ':')
        && lireEntier(champ, i, 2, 2, minute) && lire(champ, i, ':') && lireEntier(champ, i, 2, 2, seconde)
        && i == champ.size();
    if (!temps || mois < 1 || mois > 12 || jour < 1 || jour > 31 || heure > 23 || minute > 59 || seconde > 59)
        return std::nullopt;
    // Each part is written as two digits; the four-digit year is written as two pairs, 2026 as
    // "20" and "26".
    const auto deux = [](int n) { return std::string(1, char('0' + n / 10)) + char('0' + n % 10); };
    return deux(annee / 100) + deux(annee % 100) + '-' + deux(mois) + '-' + deux(jour) + ' ' + deux(heure) + ':'
        + deux(minute) + ':' + deux(seconde);
}

std::string jusquaLu(std::string_view champ)
{
    const std::optional<Nombre> n = nombreLu(champ);
    // Signed numbers and other text are returned unchanged. "999.999" gives "999" and "999", then
    // is rejoined as "999,999" before grouping.
    if (!n || n->signe)
        return std::string(champ);
    return groupeParTrois(n->entier + (n->decimales.empty() ? "" : "," + n->decimales));
}

std::string formeComparee(std::string_view texte)
{
    std::string sans = sansEspacesEntreChiffres(texte);
    // A spreadsheet keeps a cell's line breaks as LF.
    for (std::size_t cr = sans.find('\r'); cr != std::string::npos; cr = sans.find('\r', cr)) {
        if (cr + 1 < sans.size() && sans[cr + 1] == '\n')
            sans.erase(cr, 1);
        else
            sans[cr] = '\n';
    }
    const std::size_t debut = sans.find_first_not_of(' ');
    const std::size_t fin = sans.find_last_not_of(' ');
    // Only plain spaces are trimmed for the number test. A field that is no number is returned
    // with its spaces.
    std::optional<Nombre> n = debut == std::string::npos ? std::nullopt : nombreLu(std::string_view(sans).substr(debut, fin + 1 - debut));
    if (!n)
        return sans;
    // Leading zeros go, but one digit is always kept: "0042" gives "42" and "000" gives "0".
    n->entier.erase(0, std::min(n->entier.find_first_not_of('0'), n->entier.size() - 1));
    // Trailing zeros go: "20" gives "2". With "00" the search finds none, so the whole string is
    // erased.
    n->decimales.erase(n->decimales.find_last_not_of('0') + 1);
    // "-0" and "-0,00" lose their sign, and "+" is never written, so "+1" gives "1" and "4.2"
    // gives "4,2".
    const bool zero = n->entier == "0" && n->decimales.empty();
    return (n->negatif && !zero ? "-" : "") + n->entier + (n->decimales.empty() ? "" : "," + n->decimales);
}

} // namespace compteur
