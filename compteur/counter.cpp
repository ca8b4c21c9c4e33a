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

void Counter::setTableau(Tableau tableau, int puissancePas)
{
    tableau_ = tableau;
    RazClick();
    setPuissancePas(puissancePas);
}

bool Counter::registerZero() const
{
    const int unites = positionUnites();
    if (cellText(unites) != "0" || !cellText(unites + 1).empty())
        return false;
    for (int p = 1; p < unites; ++p) {
        if (!cellText(p).empty())
            return false;
    }
    return true;
}

void Counter::EffacerZerosSP()
{
    // Blank everything above the highest significant cell; the units' cell
    // stays, so a register of zeros keeps its single "0".
    const int unites = positionUnites();
    int highest = unites;
    for (int p = kCellCount; p > unites; --p) {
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
    virgule_ = false;
    setStepDownEnabled(false);
    setStepUpEnabled(false);
    setButtonEnabled(Button::Valider, true);
    setMessageLine(messages::EntrerEtValider);
    for (int p = 1; p <= kCellCount; ++p)
        setCellText(p, "");
    setDigitKeysEnabled(true);
    setButtonEnabled(Button::virgule, decimaux());
}

void Counter::keyDigit(char digit)
{
    // After the comma, each digit takes the next column down.
    int free = 0;
    if (virgule_) {
        free = kDecimales;
        while (free >= 1 && !cellText(free).empty())
            --free;
    }
    // A digit past the last cell, a tenth whole digit (seventh for decimal
    // numbers) or a fourth after the comma, is dropped, and fixes the
    // number as it stands.
    if (virgule_ ? free == 0 : registerFull()) {
        nombrevalide = 1;
        return;
    }
    if (nombrevalide != 0)
        return;
    if (virgule_) {
        setCellText(free, std::string_view(&digit, 1));
        return;
    }
    const int unites = positionUnites();
    int top = unites;
    while (top <= kCellCount && !cellText(top).empty())
        ++top;
    // Highest first, so that no digit is overwritten before it is copied.
    for (int p = top - 1; p >= unites; --p)
        setCellText(p + 1, cellText(p));
    setCellText(unites, std::string_view(&digit, 1));
}

void Counter::virguleClick()
{
    if (!decimaux() || virgule_ || nombrevalide != 0)
        return;
    virgule_ = true;
    setButtonEnabled(Button::virgule, false);
    if (registerEmpty())
        setCellText(positionUnites(), "0");
}

bool Counter::effacerDernierChiffre()
{
    if (nombrevalide != 0)
        return false;
    if (virgule_) {
        // The lowest digit after the comma is the last keyed; with none,
        // the comma itself.
        for (int p = 1; p <= kDecimales; ++p) {
            if (!cellText(p).empty()) {
                setCellText(p, "");
                return true;
            }
        }
        virgule_ = false;
        setButtonEnabled(Button::virgule, true);
        return true;
    }
    if (registerEmpty())
        return false;
    // The whole digits move down one cell, as they moved up when keyed.
    const int unites = positionUnites();
    for (int p = unites; p < kCellCount; ++p)
        setCellText(p, cellText(p + 1));
    setCellText(kCellCount, "");
    return true;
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
    setButtonEnabled(Button::virgule, false);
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

bool Counter::ninesFrom(int position) const
{
    for (int p = position; p <= kCellCount; ++p) {
        if (cellText(p) != "9")
            return false;
    }
    return true;
}

void Counter::fillZerosTo(int position)
{
    int lowest = 1;
    while (lowest < kCellCount && cellText(lowest).empty())
        ++lowest;
    int highest = kCellCount;
    while (highest > 1 && cellText(highest).empty())
        --highest;
    for (int p = std::min(position, lowest); p <= std::max(position, highest); ++p) {
        if (cellText(p).empty())
            setCellText(p, "0");
    }
}

void Counter::stepUp(int position, Button button)
{
    if (refuseEmptyRegister() || refuseNotValidated())
        return;
    // Read from the step's cell up, which most often ends at once: a step
    // is a few cells' work.
    const std::string first = cellText(position);
    if (first == "9" && ninesFrom(position + 1)) {
        setButtonEnabled(button, false);
        // A step of one unit refused, a step as large cannot be made either.
        if (button == Button::Suivant && colonnePas_ >= position)
            setButtonEnabled(Button::Ajouter, false);
        showPopup(messages::ImpossibleAugmenter);
        return;
    }
    setStepDownEnabled(true);
    if (first.empty())
        fillZerosTo(position);
    carryFrom(position);
}

void Counter::stepDown(int position, Button button)
{
    if (refuseEmptyRegister())
        return;
    setStepUpEnabled(true);
    if (nombrevalide != 1) {
        setStepUpEnabled(false);
        setStepDownEnabled(false);
        setMessageLine(messages::ValiderLeNombre);
        EffacerZerosSP();
        return;
    }
    // The borrow ends on the lowest significant cell at or above `position`.
    int p = position;
    std::string text = cellText(p);
    while (!significant(text) && p < kCellCount)
        text = cellText(++p);
    if (significant(text)) {
        // The cells it crosses, empty ones too, take 9: 45 − 0,01 is 44,99.
        for (int q = position; q < p; ++q)
            setCellText(q, "9");
        setCellText(p, digitText(text[0] - '0' - 1));
    } else {
        // 0, a full register of zeros fixed by a tenth digit, or less than
        // the step: every cell stays as it is.
        setButtonEnabled(button, false);
        if (button == Button::Precedent && colonnePas_ >= position)
            setButtonEnabled(Button::Retrancher, false);
        showPopup(messages::ImpossibleDiminuer);
    }
    EffacerZerosSP();
}

void Counter::SuivantSP()
{
    stepUp(positionUnites(), Button::Suivant);
}

void Counter::RetrancherSP()
{
    stepDown(positionUnites(), Button::Precedent);
}

void Counter::AjouterPasSP()
{
    stepUp(colonnePas_, Button::Ajouter);
}

void Counter::RetrancherPasSP()
{
    stepDown(colonnePas_, Button::Retrancher);
}

std::int64_t Counter::valeur() const
{
    std::int64_t value = 0;
    for (int p = kCellCount; p >= 1; --p) {
        const std::string text = cellText(p);
        value = value * 10 + (text.empty() ? 0 : text[0] - '0');
    }
    return value;
}

NombreDecimal Counter::nombreDecimal() const
{
    int written = 0;
    while (decimaux() && written < kDecimales && !cellText(kDecimales - written).empty())
        ++written;
    return {decimaux() ? valeur() : valeur() * 1000, written};
}

std::string Counter::chiffres() const
{
    std::string shown;
    for (int p = kCellCount; p >= 1; --p) {
        const std::string text = cellText(p);
        if (decimaux() && p == kDecimales && !text.empty())
            shown += ',';
        shown += text;
    }
    return shown;
}

} // namespace compteur
