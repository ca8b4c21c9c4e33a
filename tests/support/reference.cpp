// SPDX-License-Identifier: GPL-3.0-or-later
#include "reference.h"

#include <algorithm>
#include <cstdio>

namespace compteur {

namespace {

constexpr std::int64_t kCeiling = 999'999'999;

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
    static const char* const names[kButtonCount] = {
        "Raz", "zero", "un", "deux", "trois", "quatre", "cinq", "six", "sept", "huit",
        "neuf", "Valider", "Suivant", "Ajouter", "Precedent", "Retrancher",
    };
    return names[static_cast<int>(button)];
}

std::string Reference::display() const
{
    if (length == 0)
        return {};
    std::string digits = std::to_string(value);
    return std::string(static_cast<std::size_t>(length) - digits.size(), '0') + digits;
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
    auto trim = [this] {
        if (length > 0)
            length = digitCount(value);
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
        set(digitKeys, true);
    } else if (isDigitKey(button)) {
        if (length == 9) {
            nombrevalide = 1;
        } else if (nombrevalide == 0) {
            value = value * 10 + (static_cast<int>(button) - static_cast<int>(Button::zero));
            ++length;
        }
    } else if (button == Button::Valider) {
        set({Button::Valider}, false);
        const bool zeroCase = length == 1 && value == 0;
        messageLine = length == 0 ? std::string(messages::EntrerUnNombreLigne) : std::string();
        set({Button::Suivant, Button::Ajouter}, true);
        set({Button::Precedent, Button::Retrancher}, !zeroCase);
        trim();
        nombrevalide = 1;
        set(digitKeys, false);
    } else if (length == 0) {
        set(counting, false);
        popup(messages::EntrerUnNombre);
    } else if (nombrevalide != 1) {
        set(counting, false);
        messageLine = messages::ValiderLeNombre;
        if (isStepDown(button))
            trim();
    } else if (isStepUp(button)) {
        // Suivant steps by one; Ajouter by its column's step, and alone
        // refuses past the ceiling when that step is more than one.
        const std::int64_t step = button == Button::Ajouter ? stepOf(column) : 1;
        if (value + step > kCeiling) {
            set(step == 1 ? std::initializer_list<Button>{Button::Suivant, Button::Ajouter}
                          : std::initializer_list<Button>{Button::Ajouter},
                false);
            popup(messages::ImpossibleAugmenter);
        } else {
            set({Button::Precedent, Button::Retrancher}, true);
            value += step;
            length = std::max(length, digitCount(value));
        }
    } else {
        const std::int64_t step = button == Button::Retrancher ? stepOf(column) : 1;
        set({Button::Suivant, Button::Ajouter}, true);
        if (value < step) {
            set(step == 1 ? std::initializer_list<Button>{Button::Precedent, Button::Retrancher}
                          : std::initializer_list<Button>{Button::Retrancher},
                false);
            popup(messages::ImpossibleDiminuer);
        } else {
            value -= step;
        }
        trim();
    }
}

std::string compare(const Reference& expected, const MemoryCounter& actual)
{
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
    return shown.size() > 1 && shown[0] == '0';
}

std::string checkInvariants(const MemoryCounter& counter, Button event, bool hadLeadingZero)
{
    bool seenEmpty = false;
    for (int p = 1; p <= kCellCount; ++p) {
        const std::string& text = counter.cells[static_cast<std::size_t>(p)];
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
    if (leadingZero && (event == Button::Valider || isStepDown(event)))
        return std::string("leading zero left by ") + buttonName(event);
    if (leadingZero && !hadLeadingZero && isStepUp(event))
        return std::string("leading zero made by ") + buttonName(event);
    return {};
}

} // namespace compteur
