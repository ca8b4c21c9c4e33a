// SPDX-License-Identifier: GPL-3.0-or-later
// The counter's steps: up and down by one or by a column's unit, every carry
// and borrow written cell by cell, and the leading zeros a number sheds.
#include "compteur/counter.h"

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
    // A number counted from is no longer being keyed.
    setButtonEnabled(Button::Effacer, false);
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
    setButtonEnabled(Button::Effacer, false);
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

} // namespace compteur
