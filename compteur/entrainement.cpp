// SPDX-License-Identifier: GPL-3.0-or-later
#include "compteur/entrainement.h"

#include "compteur/buttons.h"
#include "compteur/groupes.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace compteur {

namespace {

// The answer field holds what the largest number's column can hold.
constexpr std::size_t kSaisieMax = 9;

// The keys that write `n`, in units of the counter's lowest cell: "45,2"
// for 45 200 thousandths; the digits and the comma as the class writes
// them, without the groups' spaces.
std::string touches(const Counter& compteur, std::int64_t n)
{
    if (!compteur.decimaux())
        return std::to_string(n);
    std::string ecrit = ecritureDecimale(sansZerosInutiles(n));
    std::erase_if(ecrit, [](char c) { return c != ',' && (c < '0' || c > '9'); });
    return ecrit;
}

// After a verdict, Valider (Enter) as well as "Entrer un nombre" goes on:
// Enter is what a child presses.
bool continuer(Button bouton)
{
    return bouton == Button::Raz || bouton == Button::Valider;
}

// The most digits the cells take where the next one was to go.
std::string limiteDesCellules(const Counter& compteur)
{
    if (compteur.virguleTapee())
        return "Trois décimales au plus.";
    return compteur.decimaux() ? "Six chiffres avant la virgule au plus." : "Neuf chiffres au plus.";
}

} // namespace

void montrerFixe(Counter& compteur, std::int64_t n)
{
    compteur.RazClick();
    for (char touche : touches(compteur, n)) {
        if (touche == ',')
            compteur.virguleClick();
        else
            compteur.keyDigit(touche);
    }
    compteur.ValiderClick();
}

Entrainement::Entrainement(Counter& compteur, std::vector<Question> questions)
    : compteur_(compteur), questions_(std::move(questions))
{
    assert(!questions_.empty());
    assert(std::all_of(questions_.begin(), questions_.end(),
                       [this](const Question& q) { return q.tableau == compteur_.tableau(); }));
    poser();
}

void Entrainement::poser()
{
    etape_ = Etape::Reponse;
    saisie_.clear();
    // Written in digits, as read or heard: empty cells, open for keying.
    // Otherwise the number the question is about, fixed.
    const bool ecrire = question().exercice == Exercice::Ecrire || question().exercice == Exercice::Dictee;
    nombreDeLaQuestion_ = !ecrire;
    if (ecrire)
        compteur_.RazClick();
    else
        montrerFixe(compteur_, question().nombre);
}

Entrainement::Evenement Entrainement::appuyer(Button bouton)
{
    // The limit said, the next press takes the band's line back.
    const bool limiteDite = !limite_.empty();
    limite_.clear();
    const Evenement fait = appui(bouton);
    return fait == Evenement::Rien && limiteDite ? Evenement::Saisie : fait;
}

Entrainement::Evenement Entrainement::appui(Button bouton)
{
    switch (etape_) {
    case Etape::Arrete:
    case Etape::Score:
        return continuer(bouton) ? Evenement::NouvelleSerie : Evenement::Rien;
    case Etape::Verdict:
        if (!continuer(bouton))
            return Evenement::Rien;
        ++index_;
        poser();
        return Evenement::Question;
    case Etape::Reponse:
        break;
    }
    if (bouton == Button::Effacer)
        return effacer();
    // The words are typed in their field and judged by repondre().
    if (isCountingButton(bouton) || question().exercice == Exercice::Lettres)
        return Evenement::Rien;
    if (question().exercice == Exercice::Chiffre) {
        // The number stays in the cells: the answer has a field of its own.
        if (isDigitButton(bouton)) {
            if (saisie_.size() >= kSaisieMax) {
                limite_ = "Neuf chiffres au plus.";
                return Evenement::TropDeChiffres;
            }
            saisie_ += digitOf(bouton);
            return Evenement::Saisie;
        }
        if (bouton == Button::Raz) {
            saisie_.clear();
            return Evenement::Saisie;
        }
        // Digits only: the comma is no part of a number of units.
        if (bouton != Button::Valider)
            return Evenement::Rien;
        if (saisie_.empty()) {
            compteur_.setMessageLine(messages::EntrerUnNombreLigne);
            return Evenement::Rien;
        }
        return juger(std::stoll(saisie_));
    }
    // A digit or the comma on the question's number, or on cells a refused
    // Valider fixed empty, starts the answer, as "Entrer un nombre" then
    // that key would. Not on an answer that a digit too many fixed: the
    // digit is dropped there, as always.
    const bool saisie = isDigitButton(bouton) || bouton == Button::virgule;
    if (saisie && cellulesFixees())
        compteur_.RazClick();
    if (bouton == Button::Raz || saisie)
        nombreDeLaQuestion_ = false;
    // The answer keyed fills its cells: the digit is dropped, as always,
    // and the pupil told why.
    if (isDigitButton(bouton) && compteur_.plein()) {
        press(compteur_, bouton);
        limite_ = limiteDesCellules(compteur_);
        return Evenement::TropDeChiffres;
    }
    press(compteur_, bouton);
    // Valider on empty cells is refused by the counter, as always.
    if (bouton != Button::Valider || compteur_.chiffres().empty())
        return Evenement::Rien;
    return juger(compteur_.valeur());
}

Entrainement::Evenement Entrainement::effacer()
{
    if (question().exercice == Exercice::Lettres)
        return Evenement::Rien;
    if (question().exercice == Exercice::Chiffre) {
        if (saisie_.empty())
            return Evenement::Rien;
        saisie_.pop_back();
        return Evenement::Saisie;
    }
    // The question's number is no answer to take back.
    if (nombreDeLaQuestion_ || !compteur_.effacerDernierChiffre())
        return Evenement::Rien;
    return Evenement::Saisie;
}

bool Entrainement::cellulesFixees() const
{
    return compteur_.nombrevalide == 1 && (nombreDeLaQuestion_ || compteur_.chiffres().empty());
}

Entrainement::Evenement Entrainement::repondre(std::string_view texte, Orthographe orthographe, Region region)
{
    if (etape_ != Etape::Reponse || question().exercice != Exercice::Lettres)
        return Evenement::Rien;
    // Enter before any word asks for them, and counts nothing.
    if (sansReponse(texte)) {
        compteur_.setMessageLine(kEcrisLeNombre);
        return Evenement::SansReponse;
    }
    compteur_.setMessageLine("");
    saisie_ = texte;
    jugement_ = juge(texte, aEcrire(question(), region), orthographe);
    return conclure(jugement_.juste);
}

Entrainement::Evenement Entrainement::juger(std::int64_t reponse)
{
    derniereReponse_ = reponse;
    const bool juste = reponse == question().reponse;
    compteur_.setMessageLine(verdict(juste, question()));
    return conclure(juste);
}

// The words' verdict, long and marked, is the window's to show.
Entrainement::Evenement Entrainement::conclure(bool juste)
{
    derniereJuste_ = juste;
    bonnes_ += juste ? 1 : 0;
    ++repondues_;
    if (index_ + 1 == questions_.size()) {
        etape_ = Etape::Score;
        return Evenement::Score;
    }
    etape_ = Etape::Verdict;
    return Evenement::Verdict;
}

void Entrainement::arreter()
{
    if (etape_ == Etape::Verdict || etape_ == Etape::Score)
        compteur_.setMessageLine("");
    if (enCours())
        etape_ = Etape::Arrete;
}

std::optional<bool> Entrainement::etatImpose(Button bouton) const
{
    if (isCountingButton(bouton))
        return false;
    // The score, or the partial score: Valider (Enter) and "Entrer un
    // nombre" start a new series.
    if (!enCours())
        return bouton == Button::Raz ? std::nullopt : std::optional<bool>(bouton == Button::Valider);
    // After a verdict, Valider goes on as "Entrer un nombre" does.
    if (etape_ == Etape::Verdict && bouton == Button::Valider)
        return true;
    const bool attend = etape_ == Etape::Reponse;
    // The words are typed: no digit, no "Entrer un nombre" while they wait.
    const bool lettres = question().exercice == Exercice::Lettres;
    if (lettres && attend && (isDigitButton(bouton) || bouton == Button::Raz))
        return false;
    if (isDigitButton(bouton))
        return attend;
    const bool champ = question().exercice == Exercice::Chiffre || lettres;
    // The answer field's last digit; in the cells, the counter's own while
    // an answer is keyed there.
    if (bouton == Button::Effacer) {
        if (!attend || lettres)
            return false;
        return champ ? std::optional<bool>(!saisie_.empty()) : std::nullopt;
    }
    if (bouton == Button::virgule) {
        // The answer field takes digits only. In the cells the comma starts
        // an answer as a digit does; while one is keyed, the counter's own.
        if (champ || !attend)
            return false;
        return cellulesFixees() ? std::optional<bool>(compteur_.decimaux()) : std::nullopt;
    }
    if (bouton != Button::Valider)
        return std::nullopt;
    // The answer field's Valider; in the cells, the counter's own.
    if (champ || !attend)
        return attend;
    return std::nullopt;
}

std::string Entrainement::entete() const
{
    return "Question " + std::to_string(numero()) + " sur " + std::to_string(questions_.size());
}

std::string Entrainement::scoreEnCours() const
{
    if (repondues_ == 0)
        return {};
    return bonnesReponses(bonnes_);
}

std::string Entrainement::reponseAffichee() const
{
    if (!enCours() || (question().exercice != Exercice::Chiffre && question().exercice != Exercice::Lettres))
        return {};
    return std::string("Ta réponse") + kInsecable + ": " + saisie_;
}

std::string Entrainement::suite() const
{
    switch (etape_) {
    case Etape::Reponse: return (limite_.empty() ? "" : limite_ + " ") + "Écris ta réponse, puis Valider.";
    case Etape::Verdict: return std::string("Entrée") + kInsecable + ": question suivante.";
    case Etape::Score:
    case Etape::Arrete: break;
    }
    return std::string("Entrée") + kInsecable + ": une nouvelle série. Échap" + kInsecable + ": revenir au compteur.";
}

std::string Entrainement::bilan() const
{
    switch (etape_) {
    case Etape::Score:
        return std::string("Série terminée") + kInsecable + ": "
               + score(bonnes_, static_cast<int>(questions_.size()));
    case Etape::Arrete:
        if (repondues_ == 0)
            return "Exercice arrêté.";
        return std::string("Exercice arrêté") + kInsecable + ": " + score(bonnes_, repondues_);
    case Etape::Reponse:
    case Etape::Verdict: break;
    }
    return {};
}

} // namespace compteur
