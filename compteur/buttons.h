// SPDX-License-Identifier: GPL-3.0-or-later
// The buttons' roles, each described once: the keyboard finds them,
// the window and the in-memory panel start from this table. How they look
// and where they stand is the window's (layout/panel_design.h).
#pragma once

#include "compteur/counter.h"

#include <array>
#include <string_view>

namespace compteur {

struct ButtonInfo {
    Button button;
    const char* name; // the control's objectName
    bool enabledAtStart;
    // Characters of the keys that press it without Alt: digits, lower-case
    // letters, '+', '-', ',' (the comma and full stop keys), '\r' for
    // Return and Enter, '\b' for Backspace and Delete.
    const char* keys;
    void (Counter::*handler)();
    // What a screen reader calls a button whose caption is a sign; null
    // where the caption says it.
    const char* spokenName = nullptr;
};

// In the order of the Button enum.
inline constexpr std::array<ButtonInfo, kButtonCount> kButtons = {{
    {Button::Raz, "Raz", true, "e", &Counter::RazClick},
    {Button::zero, "zero", false, "0", &Counter::zeroClick},
    {Button::un, "un", false, "1", &Counter::unClick},
    {Button::deux, "deux", false, "2", &Counter::deuxClick},
    {Button::trois, "trois", false, "3", &Counter::troisClick},
    {Button::quatre, "quatre", false, "4", &Counter::quatreClick},
    {Button::cinq, "cinq", false, "5", &Counter::cinqClick},
    {Button::six, "six", false, "6", &Counter::sixClick},
    {Button::sept, "sept", false, "7", &Counter::septClick},
    {Button::huit, "huit", false, "8", &Counter::huitClick},
    {Button::neuf, "neuf", false, "9", &Counter::neufClick},
    {Button::Valider, "Valider", false, "v\r", &Counter::ValiderClick},
    {Button::Suivant, "Suivant", true, "s", &Counter::SuivantClick},
    {Button::Ajouter, "Ajouter", true, "a+", &Counter::AjouterClick},
    {Button::Precedent, "Precedent", true, "p", &Counter::PrecedentClick},
    {Button::Retrancher, "Retrancher", true, "r-", &Counter::RetrancherClick},
    {Button::virgule, "virgule", false, ",", &Counter::virguleClick, "virgule"},
    {Button::Effacer, "Effacer", false, "\b", &Counter::EffacerClick, "Effacer le dernier chiffre"},
}};

constexpr const ButtonInfo& info(Button button)
{
    return kButtons[static_cast<std::size_t>(button)];
}

// The button whose keys include `key`, or nullptr.
constexpr const ButtonInfo* buttonForKey(char key)
{
    if (key == 0)
        return nullptr;
    for (const ButtonInfo& b : kButtons) {
        if (std::string_view(b.keys).find(key) != std::string_view::npos)
            return &b;
    }
    return nullptr;
}

// The four counting buttons, which step the number up or down.
constexpr bool isCountingButton(Button button)
{
    return button == Button::Suivant || button == Button::Ajouter || button == Button::Precedent
        || button == Button::Retrancher;
}

// The ten digit keys, zero to neuf.
constexpr bool isDigitButton(Button button)
{
    return button >= Button::zero && button <= Button::neuf;
}

// The digit '0' to '9' that a digit key types.
constexpr char digitOf(Button button)
{
    return static_cast<char>('0' + (static_cast<int>(button) - static_cast<int>(Button::zero)));
}

// The counting button of the other direction in the same pair: Suivant and
// Precedent, Ajouter and Retrancher.
constexpr Button otherDirection(Button button)
{
    switch (button) {
    case Button::Suivant: return Button::Precedent;
    case Button::Precedent: return Button::Suivant;
    case Button::Ajouter: return Button::Retrancher;
    case Button::Retrancher: return Button::Ajouter;
    default: return button;
    }
}

// Presses a button by its handler, as a click on it does; the panel, not
// the counter, keeps a disabled button from being pressed.
inline void press(Counter& counter, Button button)
{
    (counter.*info(button).handler)();
}

namespace detail {
constexpr bool tableFollowsEnum()
{
    for (std::size_t i = 0; i < kButtons.size(); ++i) {
        if (static_cast<std::size_t>(kButtons[i].button) != i)
            return false;
    }
    return true;
}
constexpr bool digitKeysFollowTheirDigit()
{
    for (int d = 0; d <= 9; ++d) {
        const ButtonInfo& b = kButtons[static_cast<std::size_t>(Button::zero) + static_cast<std::size_t>(d)];
        if (b.keys[0] != '0' + d || b.keys[1] != 0)
            return false;
    }
    return true;
}
} // namespace detail

static_assert(detail::tableFollowsEnum(), "kButtons must list the buttons in the enum's order");
// Counter::setDigitKeysEnabled walks zero to neuf.
static_assert(detail::digitKeysFollowTheirDigit(), "the digit keys must run zero to neuf");
static_assert(static_cast<int>(Button::Effacer) + 1 == kButtonCount);

} // namespace compteur
