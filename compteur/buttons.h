// SPDX-License-Identifier: GPL-3.0-or-later
// The sixteen buttons, each described once: the window lays them out, the
// keyboard finds them and the in-memory panel starts from this table.
#pragma once

#include "compteur/counter.h"

#include <array>
#include <string_view>

namespace compteur {

// A rectangle in the main window's design, in pixels at scale 1.
struct DesignRect {
    int left, top, width, height;
};

struct ButtonInfo {
    Button button;
    const char* name;    // the control's objectName
    const char* caption; // "&" marks the mnemonic
    DesignRect rect;
    int tab;             // place in the tab order, from 0
    bool enabledAtStart;
    // Characters of the keys that press it without Alt: digits, lower-case
    // letters, '+', '-', and '\r' for Return and Enter.
    const char* keys;
    void (Counter::*handler)();
};

// In the order of the Button enum.
inline constexpr std::array<ButtonInfo, kButtonCount> kButtons = {{
    {Button::Raz, "Raz", "&Entrer un nombre", {297, 48, 112, 33}, 11, true, "e", &Counter::RazClick},
    {Button::zero, "zero", "&0", {56, 240, 33, 33}, 10, false, "0", &Counter::zeroClick},
    {Button::un, "un", "&1", {56, 192, 33, 33}, 3, false, "1", &Counter::unClick},
    {Button::deux, "deux", "&2", {112, 192, 33, 33}, 4, false, "2", &Counter::deuxClick},
    {Button::trois, "trois", "&3", {168, 192, 33, 33}, 9, false, "3", &Counter::troisClick},
    {Button::quatre, "quatre", "&4", {56, 143, 33, 33}, 8, false, "4", &Counter::quatreClick},
    {Button::cinq, "cinq", "&5", {111, 145, 33, 33}, 6, false, "5", &Counter::cinqClick},
    {Button::six, "six", "&6", {168, 144, 33, 33}, 7, false, "6", &Counter::sixClick},
    {Button::sept, "sept", "&7", {56, 96, 33, 33}, 1, false, "7", &Counter::septClick},
    {Button::huit, "huit", "&8", {112, 96, 33, 33}, 2, false, "8", &Counter::huitClick},
    {Button::neuf, "neuf", "&9", {168, 96, 33, 33}, 5, false, "9", &Counter::neufClick},
    {Button::Valider, "Valider", "&Valider", {112, 240, 90, 33}, 14, false, "v\r",
     &Counter::ValiderClick},
    {Button::Suivant, "Suivant", "Nombre qui &suit", {296, 144, 113, 33}, 12, true, "s",
     &Counter::SuivantClick},
    {Button::Ajouter, "Ajouter", "&Ajouter 1", {296, 241, 113, 33}, 0, true, "a+",
     &Counter::AjouterClick},
    {Button::Precedent, "Precedent", "Nombre qui &précède", {296, 96, 113, 33}, 13, true, "p",
     &Counter::PrecedentClick},
    {Button::Retrancher, "Retrancher", "&Retrancher 1", {296, 193, 113, 33}, 15, true, "r-",
     &Counter::RetrancherClick},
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
constexpr bool tabOrderIsAPermutation()
{
    std::array<bool, kButtonCount> seen{};
    for (const ButtonInfo& b : kButtons) {
        if (b.tab < 0 || b.tab >= kButtonCount || seen[static_cast<std::size_t>(b.tab)])
            return false;
        seen[static_cast<std::size_t>(b.tab)] = true;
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
static_assert(detail::tabOrderIsAPermutation(), "each button needs its own place in the tab order");
// Counter::setDigitKeysEnabled walks zero to neuf.
static_assert(detail::digitKeysFollowTheirDigit(), "the digit keys must run zero to neuf");
static_assert(static_cast<int>(Button::Retrancher) + 1 == kButtonCount);

} // namespace compteur
