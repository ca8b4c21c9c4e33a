// SPDX-License-Identifier: GPL-3.0-or-later
#include "reference.h"

#include <algorithm>
#include <cstdio>

namespace compteur {

namespace {

// The largest value the register holds: nine whole digits, or in decimal mode, where the value
// counts thousandths, six whole digits and three decimals.
constexpr std::int64_t kCeiling = 999'999'999;

// Digits of a non-negative value, with 0 counting as one digit: 0 gives 1, 100 gives 3.
int digitCount(std::int64_t value)
{
    int count = 1;
    while (value >= 10) {
        value /= 10;
        ++count;
    }
    return count;
}

bool isDigitKey(Button button)
{
    return button >= Button::zero && button <= Button::neuf;
}

// 10 to the power column - 1: column 1 gives 1, column 4 gives 1000.
std::int64_t stepOf(int column)
{
    std::int64_t step = 1;
    for (int c = 1; c < column; ++c)
        step *= 10;
    return step;
}

bool isStepUp(Button button)
{
    return button == Button::Suivant || button == Button::Ajouter;
}

bool isStepDown(Button button)
{
    return button == Button::Precedent || button == Button::Retrancher;
}

bool isKnownMessage(const std::string& text)
{
    return std::find(messages::all.begin(), messages::all.end(), text) != messages::all.end();
}

} // namespace

const char* buttonName(Button button)
{
    return info(button).name;
}

std::string Reference::display() const
{
    if (length == 0)
        return {};
    const std::int64_t unit = decimal ? 1000 : 1;
    const std::string digits = std::to_string(value / unit);
    // Zeros pad the whole part out to length cells: value 7 with length 3 reads "007".
    std::string shown = std::string(static_cast<std::size_t>(length) - digits.size(), '0') + digits;
    // Adding 1000 keeps the fraction's own leading zeros before the shown decimals are cut: value
    // 45205 with 2 decimals gives "1205", then "20", so "45,20".
    if (decimals > 0)
        shown.append(",").append(std::to_string(1000 + value % 1000).substr(1, static_cast<std::size_t>(decimals)));
    return shown;
}

void Reference::setDecimal(bool on)
{
    decimal = on;
    // The value's unit changes with the mode, so the register is emptied through Raz rather than
    // reread in the new unit.
    apply(Button::Raz);
}

void Reference::setColumn(int c)
{
    if (c == column)
        return;
    column = c;
    enabled[MemoryCounter::index(Button::Ajouter)] = enabled[MemoryCounter::index(Button::Suivant)];
    enabled[MemoryCounter::index(Button::Retrancher)] = enabled[MemoryCounter::index(Button::Precedent)];
}

void Reference::apply(Button button)
{
    auto set = [this](std::initializer_list<Button> buttons, bool on) {
        for (Button b : buttons)
            enabled[MemoryCounter::index(b)] = on;
    };
    auto popup = [this](std::string_view text) {
        ++popupCount;
        lastPopup = text;
    };
    // In decimal mode the value counts thousandths, the units cell is position 4 and six whole
    // digits fit; otherwise one per unit, position 1, nine digits.
    const std::int64_t unit = decimal ? 1000 : 1;
    const int unitsColumn = decimal ? 4 : 1;
    const int maxLength = decimal ? 6 : 9;
    // Drops leading zeros by setting length to the whole part's own digit count; an empty register
    // stays empty.
    auto trim = [this, unit] {
        if (length > 0)
            length = digitCount(value / unit);
    };
    const std::initializer_list<Button> counting = {Button::Suivant, Button::Ajouter, Button::Precedent,
                               Button::Retrancher};
    const std::initializer_list<Button> digitKeys = {Button::zero, Button::un, Button::deux, Button::trois,
                                Button::quatre, Button::cinq, Button::six, Button::sept,
                                Button::huit, Button::neuf};

    if (button == Button::Raz) {
        nombrevalide = 0;
        set(counting, false);
        set({Button::Valider}, true);
        messageLine = messages::EntrerEtValider;
        value = 0;
        length = 0;
        decimals = 0;
        comma = false;
        set(digitKeys, true);
        set({Button::virgule}, decimal);
        set({Button::Effacer}, false);
    } else if (isDigitKey(button)) {
        const int digit = static_cast<int>(button) - static_cast<int>(Button::zero);
        // A digit past the last cell is not written: nombrevalide becomes 1 and the register is
        // unchanged until Effacer takes the key back.
        if (comma ? decimals == 3 : length == maxLength) {
            nombrevalide = 1;
        } else if (nombrevalide == 0 && comma) {
            // Decimals fill down from the tenths: the first lands at 100 thousandths, the second
            // at 10, the third at 1, so keying 4, 2, 5 adds 425.
            value += digit * stepOf(3 - decimals);
            ++decimals;
            set({Button::Effacer}, true);
        } else if (nombrevalide == 0) {
            // A whole digit shifts the whole part one place left: 45 then 7 gives 457. Without a
            // comma the fraction is still 0, so nothing is lost by the division.
            value = (value / unit * 10 + digit) * unit;
            ++length;
            set({Button::Effacer}, true);
        }
    } else if (button == Button::virgule) {
        if (decimal && !comma && nombrevalide == 0) {
            comma = true;
            set({Button::virgule}, false);
            set({Button::Effacer}, true);
            // A comma keyed on an empty register reads "0,", so the whole part takes one cell.
            length = std::max(length, 1);
        }
    } else if (button == Button::Effacer) {
        // While keying, or after a digit too many: the last key taken back,
        // and keying goes on.
        if (enabled[MemoryCounter::index(Button::Effacer)]) {
            nombrevalide = 0;
            if (comma && decimals > 0) {
                // The last decimal keyed sits at 100, 10 or 1 thousandths. With 45250 and 2
                // decimals, last is 10 and the 5 is taken off, leaving 45200.
                const std::int64_t last = stepOf(4 - decimals);
                value -= value / last % 10 * last;
                --decimals;
            } else if (comma) {
                comma = false;
                set({Button::virgule}, true);
            } else {
                value = value / unit / 10 * unit;
                --length;
            }
            set({Button::Effacer}, length > 0 || comma);
        }
    } else if (button == Button::Valider) {
        set({Button::Valider, Button::virgule, Button::Effacer}, false);
        // Judged before trim, so only a register of one keyed 0 counts. Precedent and Retrancher
        // then start disabled.
        const bool zeroCase = length == 1 && value == 0 && decimals == 0;
        messageLine = length == 0 ? std::string(messages::EntrerUnNombreLigne) : std::string();
        set({Button::Suivant, Button::Ajouter}, true);
        set({Button::Precedent, Button::Retrancher}, !zeroCase);
        // Validation drops leading zeros: "007" becomes "7".
        trim();
        nombrevalide = 1;
        set(digitKeys, false);
    } else if (length == 0) {
        set(counting, false);
        popup(messages::EntrerUnNombre);
    } else if (nombrevalide != 1) {
        set(counting, false);
        messageLine = messages::ValiderLeNombre;
        // Unvalidated, nothing is counted, yet a step down still drops leading zeros.
        if (isStepDown(button))
            trim();
    } else {
        // Suivant and Precedent step by one unit; Ajouter and Retrancher by
        // their column's step. A refusal of one unit is also the refusal of
        // a step that is not smaller; a smaller step's refusal is its own.
        set({Button::Effacer}, false);
        // In the units column, Ajouter and Retrancher step by one unit, like Suivant and
        // Precedent.
        const bool byOne = button == Button::Suivant || button == Button::Precedent || column == unitsColumn;
        // In decimal mode column 2 gives 10 thousandths, so Ajouter adds 0,01.
        const std::int64_t step = byOne ? unit : stepOf(column);
        const bool up = isStepUp(button);
        const Button one = up ? Button::Suivant : Button::Precedent;
        const Button byStep = up ? Button::Ajouter : Button::Retrancher;
        // Up is refused past kCeiling, down below zero: value 3 refuses a step of 10.
        if (up ? value + step > kCeiling : value < step) {
            set({byOne ? one : byStep}, false);
            // At 999 999 999 a refused Suivant also turns off Ajouter with column 3. In decimal
            // mode, a column below the units keeps its smaller step.
            if (byOne && column >= unitsColumn)
                set({byStep}, false);
            popup(up ? messages::ImpossibleAugmenter : messages::ImpossibleDiminuer);
        } else {
            set(up ? std::initializer_list<Button>{Button::Precedent, Button::Retrancher}
                   : std::initializer_list<Button>{Button::Suivant, Button::Ajouter},
                true);
            value += up ? step : -step;
            // The step's column is shown from now on: 45,2 + 0,01 is 45,21.
            const int stepColumn = byOne ? unitsColumn : column;
            // At least unitsColumn - stepColumn decimals are shown: column 2 gives 2, column 1
            // gives 3. More decimals already shown stay.
            if (stepColumn < unitsColumn)
                decimals = std::max(decimals, unitsColumn - stepColumn);
            // A carry adds a cell: 99 + 1 gives 100 in 3 cells. Leading zeros already there are
            // kept on the way up: "007" + 1 reads "008".
            length = std::max(length, digitCount(value / unit));
        }
        // After any step down, refused or not, the up pair is enabled and leading zeros are
        // dropped: 100 - 1 reads "99", not "099".
        if (!up) {
            set({Button::Suivant, Button::Ajouter}, true);
            trim();
        }
    }
}

std::string compare(const Reference& expected, const MemoryCounter& actual)
{
    // Each difference is one line naming what differs with both values, so an empty result means a
    // match.
    std::string diff;
    auto note = [&diff](const std::string& what, const std::string& want, const std::string& got) {
        diff += what + ": expected \"" + want + "\", got \"" + got + "\"\n";
    };
    if (actual.display() != expected.display())
        note("register", expected.display(), actual.display());
    if (actual.messageLine != expected.messageLine)
        note("message line", expected.messageLine, actual.messageLine);
    if (actual.nombrevalide != expected.nombrevalide)
        note("nombrevalide", std::to_string(expected.nombrevalide),
             std::to_string(actual.nombrevalide));
    for (int b = 0; b < kButtonCount; ++b) {
        if (actual.enabled[b] != expected.enabled[b])
            note(std::string("enabled ") + buttonName(static_cast<Button>(b)),
                 expected.enabled[b] ? "yes" : "no", actual.enabled[b] ? "yes" : "no");
    }
    // Pop-ups are compared by count, and when the counts agree, by the last text only.
    if (actual.popups.size() != expected.popupCount)
        note("pop-up count", std::to_string(expected.popupCount),
             std::to_string(actual.popups.size()));
    else if (expected.popupCount > 0 && actual.popups.back().text != expected.lastPopup)
        note("pop-up", expected.lastPopup, actual.popups.back().text);
    return diff;
}

bool hasLeadingZero(const MemoryCounter& counter)
{
    const std::string shown = counter.display();
    // The whole part is everything before the comma, or the whole text when there is none.
    const std::string whole = shown.substr(0, shown.find(','));
    // A lone 0 before the comma, as in "0,5", is no leading zero.
    return whole.size() > 1 && whole[0] == '0';
}

std::string checkInvariants(const MemoryCounter& counter, Button event, bool hadLeadingZero)
{
    // The whole part fills up from the units, the decimal part down from
    // the tenths.
    bool seenEmpty = false;
    if (counter.decimaux()) {
        for (int p = kDecimales; p >= 1; --p) {
            const bool empty = counter.cells[static_cast<std::size_t>(p)].empty();
            // Decimal cells are checked from the tenths down. A decimal set while the units cell
            // is empty fails too.
            if (!empty && (seenEmpty || counter.cells[kDecimales + 1].empty()))
                return "cell " + std::to_string(p) + " is set after an empty cell";
            seenEmpty = seenEmpty || empty;
        }
        // The whole part is checked afresh, whatever the decimals held.
        seenEmpty = false;
    }
    for (int p = counter.positionUnites(); p <= kCellCount; ++p) {
        const std::string& text = counter.cells[static_cast<std::size_t>(p)];
        // Each whole cell holds nothing or one digit.
        if (text.size() > 1 || (text.size() == 1 && (text[0] < '0' || text[0] > '9')))
            return "cell " + std::to_string(p) + " holds \"" + text + "\"";
        if (text.empty())
            seenEmpty = true;
        else if (seenEmpty)
            return "cell " + std::to_string(p) + " is set above an empty cell";
    }
    if (counter.nombrevalide != 0 && counter.nombrevalide != 1)
        return "nombrevalide is " + std::to_string(counter.nombrevalide);
    if (!counter.messageLine.empty() && !isKnownMessage(counter.messageLine))
        return "unknown message line \"" + counter.messageLine + "\"";
    // An event opens at most one pop-up, and earlier ones were checked before.
    if (!counter.popups.empty() && !isKnownMessage(counter.popups.back().text))
        return "unknown pop-up \"" + counter.popups.back().text + "\"";
    if (!counter.isEnabled(Button::Raz))
        return "Raz is disabled";
    const bool leadingZero = hasLeadingZero(counter);
    // Validation and steps down must leave no leading zero; a step up may keep one already shown
    // but may not make one.
    if (leadingZero && (event == Button::Valider || isStepDown(event)))
        return std::string("leading zero left by ") + buttonName(event);
    if (leadingZero && !hadLeadingZero && isStepUp(event))
        return std::string("leading zero made by ") + buttonName(event);
    return {};
}

} // namespace compteur
