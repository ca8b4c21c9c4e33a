// SPDX-License-Identifier: GPL-3.0-or-later
// The counter's logic: keying a number, validating it, stepping it up and down
// with every carry and borrow written cell by cell. It works only through the
// operations of the Panel it is given, so that a window's widgets or an
// in-memory panel can carry it.
#pragma once

#include "compteur/nombre_decimal.h"
#include "compteur/panel.h"
#include "compteur/tableau.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace compteur {

// Every text the counter shows, on the message line or in a pop-up.
namespace messages {
inline constexpr std::string_view EntrerEtValider = "Entrer et valider le nombre !";
inline constexpr std::string_view EntrerUnNombreLigne = "Entrer un nombre !";
inline constexpr std::string_view ValiderLeNombre = "Valider le nombre !";
inline constexpr std::string_view EntrerUnNombre = "Entrer un nombre.";
inline constexpr std::string_view ImpossibleAugmenter = "Impossible d'augmenter nombre.";
inline constexpr std::string_view ImpossibleDiminuer = "Impossible de diminuer ce nombre.";
inline constexpr std::array<std::string_view, 6> all = {
    EntrerEtValider, EntrerUnNombreLigne, ValiderLeNombre,
    EntrerUnNombre, ImpossibleAugmenter, ImpossibleDiminuer,
};
} // namespace messages

class Counter {
public:
    // `panel` holds the counter's whole state and outlives it.
    explicit Counter(Panel& panel) : panel_(panel) {}
    Counter(const Counter&) = delete;
    Counter& operator=(const Counter&) = delete;
    virtual ~Counter() = default;

    // The panel's cells, message line and flags, read and written through it.
    std::string cellText(int position) const { return panel_.cellText(position); }
    void setMessageLine(std::string_view text) { panel_.setMessageLine(text); }
    bool buttonEnabled(Button button) const { return panel_.buttonEnabled(button); }

    // 0 while a number is open for keying, 1 once it is fixed.
    std::int32_t nombrevalide = 0;
    // Whole numbers, or decimal numbers with kDecimales columns after the
    // comma in the lowest cells.
    const Tableau& tableau() const { return tableau_; }
    bool decimaux() const { return tableau_.decimaux(); }
    int positionUnites() const { return tableau_.positionUnites(); }
    // Another kind of numbers and its step, 10 to the power `puissancePas`,
    // in one change: the cells are emptied as RazClick does.
    void setTableau(Tableau tableau, int puissancePas);

    // The cell whose unit Ajouter and Retrancher add and take, 1 to
    // kCellCount; for whole numbers the step is 10 to the power
    // colonnePas - 1. Suivant and Precedent always step by one unit.
    int colonnePas() const { return colonnePas_; }
    // Kept within 1 to kCellCount. A refusal belonged to the old step: on a
    // change, Ajouter takes Suivant's state and Retrancher Precedent's, and
    // the next press refuses if the new step cannot be made.
    void setColonnePas(int column);
    // The step as its power of ten: -1 for 0,1, 3 for 1 000.
    int puissancePas() const { return tableau_.puissance(colonnePas_); }
    void setPuissancePas(int puissance) { setColonnePas(tableau_.position(puissance)); }

    void RazClick();
    void zeroClick() { keyDigit('0'); }
    void unClick() { keyDigit('1'); }
    void deuxClick() { keyDigit('2'); }
    void troisClick() { keyDigit('3'); }
    void quatreClick() { keyDigit('4'); }
    void cinqClick() { keyDigit('5'); }
    void sixClick() { keyDigit('6'); }
    void septClick() { keyDigit('7'); }
    void huitClick() { keyDigit('8'); }
    void neufClick() { keyDigit('9'); }
    void ValiderClick();
    // Digits keyed after it go to the tenths, hundredths, thousandths in
    // turn; first, it writes the units' 0.
    void virguleClick();
    // Takes back the last digit keyed, or the comma typed after the last
    // digit, while Effacer is on: the number open for keying, or fixed by a
    // digit too many, which keying then goes on after; nothing once it is
    // validated or counted from. True when a key was taken back.
    bool effacerDernierChiffre();
    void EffacerClick() { effacerDernierChiffre(); }
    // Whether a digit keyed now would be dropped: the whole part's cells
    // are full, or, after the comma, the kDecimales cells.
    bool plein() const { return virgule_ ? !cellText(1).empty() : registerFull(); }
    // While keying: the comma has been typed.
    bool virguleTapee() const { return virgule_; }

    void SuivantClick() { SuivantSP(); }
    void AjouterClick() { colonnePas_ == positionUnites() ? SuivantSP() : AjouterPasSP(); }
    void PrecedentClick() { RetrancherSP(); }
    void RetrancherClick() { colonnePas_ == positionUnites() ? RetrancherSP() : RetrancherPasSP(); }

    void SuivantSP();
    void RetrancherSP();
    // Adding and taking the step of column colonnePas(), with the carry or
    // borrow starting in that column.
    void AjouterPasSP();
    void RetrancherPasSP();
    void EffacerZerosSP();

    // The shared routine of the ten digit keys; digit is '0' to '9'.
    void keyDigit(char digit);

    // The number the cells show, in units of the lowest cell (thousandths
    // for decimal numbers); 0 when empty.
    std::int64_t valeur() const;
    // The same with the digits written after the comma; a whole number
    // has none.
    NombreDecimal nombreDecimal() const;
    // The cells' digits, highest position first, the comma before any
    // digit after it: "" when empty, "007", "45,20".
    std::string chiffres() const;

private:
    void setCellText(int position, std::string_view text) { panel_.setCellText(position, text); }
    void setButtonEnabled(Button button, bool enabled) { panel_.setButtonEnabled(button, enabled); }
    void showPopup(std::string_view text) { panel_.showPopup(text); }

    Panel& panel_;
    int colonnePas_ = 1;
    Tableau tableau_;
    // While keying: the comma has been typed.
    bool virgule_ = false;

    void setDigitKeysEnabled(bool enabled);
    void setStepUpEnabled(bool enabled);
    void setStepDownEnabled(bool enabled);
    bool registerEmpty() const { return cellText(positionUnites()).empty(); }
    bool registerZero() const;
    bool registerFull() const { return !cellText(kCellCount).empty(); }
    // The counting routines refuse an empty register, and a step up a number
    // not validated, the same way; true when they refused.
    bool refuseEmptyRegister();
    bool refuseNotValidated();
    // Adds one to the cell at `position`, carrying into the cells above.
    void carryFrom(int position);
    // Whether every cell from `position` up is 9: no step there fits under
    // the ceiling.
    bool ninesFrom(int position) const;
    // Writes 0 in the empty cells between the shown digits and `position`:
    // 5 + 100 is 105, 45,2 + 0,001 is 45,201.
    void fillZerosTo(int position);
    // Adds or takes one at `position`; a refusal greys `button`.
    void stepUp(int position, Button button);
    void stepDown(int position, Button button);
};

} // namespace compteur
