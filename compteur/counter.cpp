// SPDX-License-Identifier: GPL-3.0-or-later
#include "compteur/counter.h"

#include <algorithm>

namespace compteur {

// Walks the enum range zero to neuf, which buttons.h asserts is contiguous and in digit order.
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

// Clamped to 1..kCellCount; the same column again changes nothing. Otherwise Ajouter takes
// Suivant's current state and Retrancher takes Precedent's.
void Counter::setColonnePas(int column)
{
    column = std::clamp(column, 1, kCellCount);
    if (column == colonnePas_)
        return;
    colonnePas_ = column;
    setButtonEnabled(Button::Ajouter, buttonEnabled(Button::Suivant));
    setButtonEnabled(Button::Retrancher, buttonEnabled(Button::Precedent));
}

// tableau_ is set before RazClick because RazClick reads decimaux() to enable or disable the comma
// button.
void Counter::setTableau(Tableau tableau, int puissancePas)
{
    tableau_ = tableau;
    RazClick();
    setPuissancePas(puissancePas);
}

// True only for a lone "0" in the units cell, with nothing above it and nothing below it: "0"
// passes, "00" and "0,5" do not.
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

// nombrevalide back to 0 lets keyDigit and the comma accept input again.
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
    setButtonEnabled(Button::Effacer, false);
}

void Counter::keyDigit(char digit)
{
    // A digit past the last cell, a tenth whole digit (seventh for decimal
    // numbers) or a fourth after the comma, is dropped, and fixes the
    // number as it stands.
    if (plein()) {
        nombrevalide = 1;
        return;
    }
    if (nombrevalide != 0)
        return;
    setButtonEnabled(Button::Effacer, true);
    // With kDecimales cells after the comma, the first digit fills cell kDecimales and each later
    // digit fills the next empty cell below it.
    if (virgule_) {
        // After the comma, each digit takes the next column down.
        int free = kDecimales;
        while (!cellText(free).empty())
            --free;
        setCellText(free, std::string_view(&digit, 1));
        return;
    }
    // Whole digits shift up one cell: with "1" in the units cell, keying 2 copies 1 to the cell
    // above, then writes 2, giving 12.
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
    setButtonEnabled(Button::Effacer, true);
    // A comma keyed first gets a units 0, so the register reads "0," rather than a bare ",".
    if (registerEmpty())
        setCellText(positionUnites(), "0");
}

// Returns false when Effacer is disabled. Any erasure unfixes the number, even after keyDigit
// fixed it on a full register.
bool Counter::effacerDernierChiffre()
{
    if (!buttonEnabled(Button::Effacer))
        return false;
    nombrevalide = 0;
    if (virgule_) {
        // The lowest digit after the comma is the last keyed; with none,
        // the comma itself.
        int p = 1;
        while (p <= kDecimales && cellText(p).empty())
            ++p;
        if (p <= kDecimales) {
            setCellText(p, "");
        } else {
            virgule_ = false;
            setButtonEnabled(Button::virgule, true);
        }
    } else {
        // The whole digits move down one cell, as they moved up when keyed.
        for (int p = positionUnites(); p < kCellCount; ++p)
            setCellText(p, cellText(p + 1));
        setCellText(kCellCount, "");
    }
    // Effacer stays enabled while a comma or any digit remains.
    setButtonEnabled(Button::Effacer, virgule_ || !registerEmpty());
    return true;
}

void Counter::ValiderClick()
{
    setButtonEnabled(Button::Valider, false);
    // Tested before the trim: 00 is not the zero case.
    const bool zeroCase = registerZero();
    // Zero cannot step down, so the down pair stays off while the up pair turns on.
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
    setButtonEnabled(Button::Effacer, false);
}

// Reads cells from the top down, counting empty cells as 0; with 1 and 2 in the two lowest cells
// the result is 12, and decimal cells are counted too.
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
    // Whole numbers are scaled to thousandths. The digit count runs down from the tenths cell and
    // stops at the first empty cell.
    return {decimaux() ? valeur() : valeur() * 1000, written};
}

std::string Counter::chiffres() const
{
    std::string shown;
    for (int p = kCellCount; p >= 1; --p) {
        const std::string text = cellText(p);
        // The comma goes before the tenths cell, and only when that cell holds a digit.
        if (decimaux() && p == kDecimales && !text.empty())
            shown += ',';
        shown += text;
    }
    return shown;
}

} // namespace compteur
