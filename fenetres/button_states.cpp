// SPDX-License-Identifier: GPL-3.0-or-later
#include "button_states.h"

#include "compteur/buttons.h"

#include <QPushButton>

ButtonStates::ButtonStates(const std::array<QPushButton*, compteur::kButtonCount>& buttons) : buttons_(buttons)
{
    for (const compteur::ButtonInfo& b : compteur::kButtons)
        wanted_[index(b.button)] = b.enabledAtStart;
}

void ButtonStates::set(compteur::Button button, bool enabled)
{
    wanted_[index(button)] = enabled;
    show(button);
}

void ButtonStates::refresh()
{
    for (const compteur::ButtonInfo& b : compteur::kButtons)
        show(b.button);
}

void ButtonStates::show(compteur::Button b)
{
    const std::optional<bool> imposed = imposed_ ? imposed_(b) : std::nullopt;
    const bool enabled = imposed.value_or(wanted_[index(b)]);
    QPushButton* shown = buttons_[index(b)];
    // A refusal that greys the focused counting button hands the focus to
    // the other direction's, not to the next in the tab order: counting up
    // with the space bar, the next space would press "Entrer un nombre".
    QPushButton* other = buttons_[index(compteur::otherDirection(b))];
    if (!enabled && !imposed && compteur::isCountingButton(b) && shown->window()->focusWidget() == shown
        && other->isEnabled())
        other->setFocus();
    shown->setEnabled(enabled);
}
