// SPDX-License-Identifier: GPL-3.0-or-later
#include "compteur/releve_import.h"

#include "compteur/exercices.h"
#include "compteur/releve_formes.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <optional>
#include <tuple>

namespace compteur {

namespace {

constexpr std::size_t kChamps = 9;

// The fields of one line after another; a quoted field may run over
// several lines of the file, which are counted for the messages.
class Lecteur {
public:
    Lecteur(std::string_view texte, char separateur) : texte_(texte), separateur_(separateur) {}

    bool fini() const { return position_ >= texte_.size(); }
    // Where the line read last began, counted from 1.
    std::size_t ligne() const { return debut_; }

    // False, with why in `erreur`, when the line is damaged.
    bool lire(std::vector<std::string>& champs, std::string& erreur)
    {
        enum class Etat { Debut, Simple, Cite, ApresCite } etat = Etat::Debut;
        debut_ = ligne_;
        champs.assign(1, {});
        while (position_ < texte_.size()) {
            const char c = texte_[position_++];
            if (c == '\n')
                ++ligne_;
            if (etat == Etat::Cite) {
                if (c != '"')
                    champs.back() += c;
                else if (position_ < texte_.size() && texte_[position_] == '"')
                    champs.back() += texte_[position_++];
                else
                    etat = Etat::ApresCite;
            } else if (c == separateur_) {
                champs.emplace_back();
                etat = Etat::Debut;
            } else if (c == '\n' || c == '\r') {
                // CR LF, or a lone CR, ends the line as LF does (counted above).
                if (c == '\r') {
                    position_ += position_ < texte_.size() && texte_[position_] == '\n';
                    ++ligne_;
                }
                return true;
            } else if (etat == Etat::ApresCite || (c == '"' && etat == Etat::Simple)) {
                erreur = "guillemet mal placé";
                return false;
            } else if (c == '"') {
                etat = Etat::Cite;
            } else {
                champs.back() += c;
                etat = Etat::Simple;
            }
        }
        if (etat == Etat::Cite) {
            erreur = "guillemet non fermé";
            return false;
        }
        return true;
    }

private:
    std::string_view texte_;
    char separateur_;
    std::size_t position_ = 0;
    std::size_t ligne_ = 1;
    std::size_t debut_ = 1;
};

// Days from 1970-01-01 of a date of the proleptic Gregorian calendar.
std::int64_t jours(int annee, int mois, int jour)
{
    annee -= mois <= 2;
    const int ere = (annee >= 0 ? annee : annee - 399) / 400;
    const int anneeDeLEre = annee - ere * 400;
    const int jourDeLAnnee = (153 * (mois + (mois > 2 ? -3 : 9)) + 2) / 5 + jour - 1;
    const int jourDeLEre = anneeDeLEre * 365 + anneeDeLEre / 4 - anneeDeLEre / 100 + jourDeLAnnee;
    return std::int64_t{ere} * 146097 + jourDeLEre - 719468;
}

// "2026-12-15 09:41:07" in seconds, or none when it is written otherwise.
std::optional<std::int64_t> instant(std::string_view date)
{
    constexpr std::string_view forme = "0000-00-00 00:00:00";
    if (date.size() != forme.size())
        return std::nullopt;
    for (std::size_t i = 0; i < forme.size(); ++i) {
        const bool chiffre = date[i] >= '0' && date[i] <= '9';
        if (forme[i] == '0' ? !chiffre : date[i] != forme[i])
            return std::nullopt;
    }
    const auto nombre = [date](std::size_t debut, std::size_t longueur) {
        int n = 0;
        for (std::size_t i = debut; i < debut + longueur; ++i)
            n = n * 10 + (date[i] - '0');
        return n;
    };
    const int mois = nombre(5, 2), jour = nombre(8, 2);
    const int heure = nombre(11, 2), minute = nombre(14, 2), seconde = nombre(17, 2);
    if (mois < 1 || mois > 12 || jour < 1 || jour > 31 || heure > 23 || minute > 59 || seconde > 59)
        return std::nullopt;
    return jours(nombre(0, 4), mois, jour) * 86400 + heure * 3600 + minute * 60 + seconde;
}

std::optional<double> secondesLues(std::string champ)
{
    if (champ.empty())
        return std::numeric_limits<double>::quiet_NaN();
    std::replace(champ.begin(), champ.end(), ',', '.');
    double secondes = 0;
    const char* fin = champ.data() + champ.size();
    const auto [ou, erreur] = std::from_chars(champ.data(), fin, secondes, std::chars_format::fixed);
    if (erreur != std::errc() || ou != fin)
        return std::nullopt;
    return secondes;
}

// The space written before a field that could be a formula, dropped; and
// the apostrophe that once kept a name from being one.
void sansProtection(std::string& champ, bool eleve)
{
    if (champ.starts_with(' ') && commeUneFormule(std::string_view(champ).substr(1)))
        champ.erase(0, 1);
    else if (eleve && champ.starts_with('\'') && commeUneFormule(champ))
        champ.erase(0, 1);
}

// Why the line's fields are no answer, or empty when they are one.
std::string remplir(ReponseGardee& reponse, std::vector<std::string>& champs)
{
    if (champs.size() != kChamps)
        return std::to_string(champs.size()) + (champs.size() == 1 ? " champ" : " champs") + " au lieu de "
            + std::to_string(kChamps);
    for (std::size_t i = 0; i < kChamps; ++i)
        sansProtection(champs[i], i == 0);
    std::string& eleve = champs[0];
    if (eleve == "Sans nom")
        eleve.clear();
    const std::optional<std::string> date = dateLue(champs[1]);
    if (!date)
        return "date illisible";
    if (champs[7] != "oui" && champs[7] != "non")
        return "« Juste » n'est ni oui ni non";
    const std::optional<double> secondes = secondesLues(champs[8]);
    if (!secondes)
        return "secondes illisibles";
    reponse = {std::move(eleve), *date, std::move(champs[2]), jusquaLu(champs[3]),
               std::move(champs[4]), std::move(champs[5]), std::move(champs[6]), champs[7] == "oui", *secondes};
    return {};
}

// The header's separator: ";" as the program writes it, or the "," or tab
// a spreadsheet may save it with.
char separateur(std::string_view octets)
{
    const std::size_t fin = std::min(octets.find_first_of("\r\n"), octets.size());
    const std::size_t premier = octets.substr(0, fin).find_first_of(";,\t");
    return premier == std::string_view::npos ? ';' : octets[premier];
}

} // namespace

ReleveLu lireReleveCsv(std::string_view octets)
{
    if (octets.starts_with("\xEF\xBB\xBF"))
        octets.remove_prefix(3);
    Lecteur lecteur(octets, separateur(octets));
    std::vector<std::string> champs;
    std::string erreur;
    std::string enTete;
    if (lecteur.lire(champs, erreur)) {
        for (std::size_t i = 0; i < champs.size(); ++i)
            enTete += (i > 0 ? ";" : "") + champs[i];
    }
    if (enTete != enTeteCsv())
        return {{}, "pas un export de résultats de Numerilo"};
    ReleveLu releve;
    while (!lecteur.fini()) {
        if (lecteur.lire(champs, erreur)) {
            // A blank line, as a spreadsheet may leave at the end.
            if (champs.size() == 1 && champs.front().empty())
                continue;
            erreur = remplir(releve.reponses.emplace_back(), champs);
        }
        if (!erreur.empty())
            return {{}, "ligne " + std::to_string(lecteur.ligne()) + " abîmée : " + erreur};
    }
    return releve;
}

std::vector<SerieRefaite> refaireSeries(const std::vector<ReponseGardee>& reponses)
{
    // Each pupil's, exercise's and range's answers together, in time order,
    // and in the file's order at the same second.
    std::vector<std::size_t> ordre(reponses.size());
    std::iota(ordre.begin(), ordre.end(), std::size_t{0});
    const auto cle = [&reponses](std::size_t i) {
        const ReponseGardee& r = reponses[i];
        return std::tie(r.eleve, r.exercice, r.jusqua, r.date);
    };
    std::stable_sort(ordre.begin(), ordre.end(), [&cle](std::size_t a, std::size_t b) { return cle(a) < cle(b); });

    std::vector<SerieRefaite> series;
    for (std::size_t k = 0; k < ordre.size(); ++k) {
        const ReponseGardee& r = reponses[ordre[k]];
        bool suite = false;
        if (k > 0 && !series.back().terminee) {
            const ReponseGardee& avant = reponses[ordre[k - 1]];
            const double pris = std::isfinite(r.secondes) ? std::max(r.secondes, 0.0) : 0.0;
            // A date written otherwise tells no pause: a series of its own.
            const std::optional<std::int64_t> maintenant = instant(r.date), alors = instant(avant.date);
            suite = avant.eleve == r.eleve && avant.exercice == r.exercice && avant.jusqua == r.jusqua && maintenant
                && alors && double(*maintenant - *alors) <= pris + kPauseEntreSeries;
        }
        if (!suite)
            series.emplace_back();
        SerieRefaite& serie = series.back();
        serie.reponses.push_back(ordre[k]);
        serie.bonnes += r.juste;
        serie.terminee = serie.reponses.size() >= std::size_t{kQuestionsParSerie};
    }
    const auto premiere = [&reponses](const SerieRefaite& s) {
        return std::tie(reponses[s.reponses.front()].date, s.reponses.front());
    };
    std::sort(series.begin(), series.end(),
              [&premiere](const SerieRefaite& a, const SerieRefaite& b) { return premiere(a) < premiere(b); });
    return series;
}

} // namespace compteur
