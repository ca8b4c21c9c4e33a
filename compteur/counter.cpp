// SPDX-License-Identifier: GPL-3.0-or-later
#include "compteur/counter.h"

#include <algorithm>

namespace compteur {

namespace {

constexpr std::string_view kDigits = "0123456789";

// The one-character text of a digit value 0 to 9.
std::string_view digitText(int value)
{
    return kDigits.substr(static_cast<std::size_t>(value), 1);
}

bool significant(const std::string& text)
{
    return !text.empty() && text != "0";
}

} // namespace

void Counter::setDigitKeysEnabled(bool enabled)
{
    for (int b = static_cast<int>(Button::zero); b <= static_cast<int>(Button::neuf); ++b)
        setButtonEnabled(static_cast<Button>(b), enabled);
}

void Counter::setStepUpEnabled(bool enabled)
{
    setButtonEnabled(Button::Suivant, enabled);
    setButtonEnabled(Button::Ajouter, enabled);
}

void Counter::setStepDownEnabled(bool enabled)
{
    setButtonEnabled(Button::Precedent, enabled);
    setButtonEnabled(Button::Retrancher, enabled);
}

void Counter::setColonnePas(int column)
{
    column = std::clamp(column, 1, kCellCount);
    if (column == colonnePas_)
        return;
    colonnePas_ = column;
    setButtonEnabled(Button::Ajouter, buttonEnabled(Button::Suivant));
    setButtonEnabled(Button::Retrancher, buttonEnabled(Button::Precedent));
}

bool Counter::registerZero() const
{
    return cellText(1) == "0" && cellText(2).empty();
}

bool Counter::allNines() const
{
    for (int p = 1; p <= kCellCount; ++p) {
        if (cellText(p) != "9")
            return false;
    }
    return true;
}

void Counter::EffacerZerosSP()
{
    // Blank everything above the highest significant cell; position 1 stays,
    // so a register of zeros keeps its single "0".
    int highest = 1;
    for (int p = kCellCount; p >= 2; --p) {
        if (significant(cellText(p))) {
            highest = p;
            break;
        }
    }
    for (int p = highest + 1; p <= kCellCount; ++p)
        setCellText(p, "");
}

void Counter::RazClick()
{
    nombrevalide = 0;
    setStepDownEnabled(false);
    setStepUpEnabled(false);
    setButtonEnabled(Button::Valider, true);
    setMessageLine(messages::EntrerEtValider);
    for (int p = 1; p <= kCellCount; ++p)
        setCellText(p, "");
    setDigitKeysEnabled(true);
}

void Counter::keyDigit(char digit)
{
    // A tenth digit is dropped, and fixes the number as it stands.
    if (registerFull()) {
        nombrevalide = 1;
        return;
    }
    if (nombrevalide != 0)
        return;
    int used = 0;
    while (used < kCellCount && !cellText(used + 1).empty())
        ++used;
    // Highest first, so that no digit is overwritten before it is copied.
    for (int p = used; p >= 1; --p)
        setCellText(p + 1, cellText(p));
    setCellText(1, std::string_view(&digit, 1));
}

void Counter::ValiderClick()
{
    setButtonEnabled(Button::Valider, false);
    // Tested before the trim: 00 is not the zero case.
    const bool zeroCase = registerZero();
    if (zeroCase) {
        setStepDownEnabled(false);
        setMessageLine("");
    } else if (registerEmpty()) {
        setMessageLine(messages::EntrerUnNombreLigne);
    } else {
        setMessageLine("");
    }
    setStepUpEnabled(true);
    if (!zeroCase)
        setStepDownEnabled(true);
    EffacerZerosSP();
    nombrevalide = 1;
    setDigitKeysEnabled(false);
}

bool Counter::refuseEmptyRegister()
{
    if (!registerEmpty())
        return false;
    setStepDownEnabled(false);
    setStepUpEnabled(false);
    showPopup(messages::EntrerUnNombre);
    return true;
}

bool Counter::refuseNotValidated()
{
    if (nombrevalide == 1)
        return false;
    setStepUpEnabled(false);
    setStepDownEnabled(false);
    setMessageLine(messages::ValiderLeNombre);
    return true;
}

void Counter::carryFrom(int position)
{
    // Below the ceiling, so the carry stops at position 9 at the latest.
    for (int p = position; p <= kCellCount; ++p) {
        const std::string text = cellText(p);
        if (text.empty()) {
            setCellText(p, "1");
            return;
        }
        if (text != "9") {
            setCellText(p, digitText(text[0] - '0' + 1));
            return;
        }
        setCellText(p, "0");
    }
}

void Counter::SuivantSP()
{
    if (refuseEmptyRegister() || refuseNotValidated())
        return;
    if (allNines()) {
        setStepUpEnabled(false);
        showPopup(messages::ImpossibleAugmenter);
        return;
    }
    setStepDownEnabled(true);
    carryFrom(1);
}

void Counter::RetrancherSP()
{
    if (refuseEmptyRegister())
        return;
    setStepUpEnabled(true);
    if (nombrevalide == 1) {
        // The borrow ends on the lowest significant cell. When there is none
        // (0, or a full register of zeros fixed by a tenth digit) the number
        // is zero: refuse, and leave every cell as it is.
        int p = 1;
        while (p <= kCellCount && cellText(p) == "0")
            ++p;
        const std::string lowest = p <= kCellCount ? cellText(p) : std::string();
        if (lowest.empty()) {
            setStepDownEnabled(false);
            showPopup(messages::ImpossibleDiminuer);
        } else {
            for (int q = 1; q < p; ++q)
                setCellText(q, "9");
            setCellText(p, digitText(lowest[0] - '0' - 1));
        }
    } else {
        setStepUpEnabled(false);
        setStepDownEnabled(false);
        setMessageLine(messages::ValiderLeNombre);
    }
    EffacerZerosSP();
}

std::int64_t Counter::valeur() const
{
    std::int64_t value = 0;
    for (int p = kCellCount; p >= 1; --p) {
        const std::string text = cellText(p);
        if (!text.empty())
            value = value * 10 + (text[0] - '0');
    }
    return value;
}

std::string Counter::chiffres() const
{
    std::string shown;
    for (int p = kCellCount; p >= 1; --p)
        shown += cellText(p);
    return shown;
}

std::int64_t Counter::pas() const
{
    std::int64_t step = 1;
    for (int p = 1; p < colonnePas_; ++p)
        step *= 10;
    return step;
}

void Counter::AjouterPasSP()
{
    if (refuseEmptyRegister() || refuseNotValidated())
        return;
    if (valeur() + pas() > 999'999'999) {
        // Suivant may still step by one.
        setButtonEnabled(Button::Ajouter, false);
        showPopup(messages::ImpossibleAugmenter);
        return;
    }
    setStepDownEnabled(true);
    // The columns below the step's show their 0: 5 + 100 is 105.
    for (int p = 1; p < colonnePas_; ++p) {
        if (cellText(p).empty())
            setCellText(p, "0");
    }
    carryFrom(colonnePas_);
}

void Counter::RetrancherPasSP()
{
    if (refuseEmptyRegister())
        return;
    setStepUpEnabled(true);
    if (nombrevalide == 1) {
        if (valeur() < pas()) {
            // Precedent may still step by one.
            setButtonEnabled(Button::Retrancher, false);
            showPopup(messages::ImpossibleDiminuer);
        } else {
            // At least the step, so a significant cell stands at or above
            // the step's column, and the borrow ends there.
            int p = colonnePas_;
            while (cellText(p) == "0")
                setCellText(p++, "9");
            setCellText(p, digitText(cellText(p)[0] - '0' - 1));
        }
    } else {
        setStepUpEnabled(false);
        setStepDownEnabled(false);
        setMessageLine(messages::ValiderLeNombre);
    }
    EffacerZerosSP();
}

} // namespace compteur
