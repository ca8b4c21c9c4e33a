// SPDX-License-Identifier: GPL-3.0-or-later
// The counter's logic: keying a number, validating it, stepping it up and down
// with every carry and borrow written cell by cell. It works only through the
// Panel operations, so a window or an in-memory panel can carry it.
#pragma once

#include "compteur/panel.h"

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

class Counter : public Panel {
public:
    // 0 while a number is open for keying, 1 once it is fixed.
    std::int32_t nombrevalide = 0;
    // The column whose unit Ajouter and Retrancher add and take, 1 (the
    // units) to kCellCount; the step is 10 to the power colonnePas - 1.
    // Suivant and Precedent always step by one.
    int colonnePas() const { return colonnePas_; }
    // Kept within 1 to kCellCount. A refusal belonged to the old step: on a
    // change, Ajouter takes Suivant's state and Retrancher Precedent's, and
    // the next press refuses if the new step cannot be made.
    void setColonnePas(int column);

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

    void SuivantClick() { SuivantSP(); }
    void AjouterClick() { colonnePas_ == 1 ? SuivantSP() : AjouterPasSP(); }
    void PrecedentClick() { RetrancherSP(); }
    void RetrancherClick() { colonnePas_ == 1 ? RetrancherSP() : RetrancherPasSP(); }

    void SuivantSP();
    void RetrancherSP();
    // Adding and taking the step of column colonnePas(), with the carry or
    // borrow starting in that column.
    void AjouterPasSP();
    void RetrancherPasSP();
    void EffacerZerosSP();

    // The shared routine of the ten digit keys; digit is '0' to '9'.
    void keyDigit(char digit);

    // The number the cells show, leading zeros and all; 0 when empty.
    std::int64_t valeur() const;
    // The cells' digits, highest position first: "" when empty, "007".
    std::string chiffres() const;

private:
    int colonnePas_ = 1;

    void setDigitKeysEnabled(bool enabled);
    void setStepUpEnabled(bool enabled);
    void setStepDownEnabled(bool enabled);
    bool registerEmpty() const { return cellText(1).empty(); }
    bool registerZero() const;
    bool registerFull() const { return !cellText(kCellCount).empty(); }
    bool allNines() const;
    // The counting routines refuse an empty register, and a step up a number
    // not validated, the same way; true when they refused.
    bool refuseEmptyRegister();
    bool refuseNotValidated();
    // Adds one to the cell at `position`, carrying into the cells above.
    void carryFrom(int position);
    std::int64_t pas() const;
};

} // namespace compteur
