// SPDX-License-Identifier: GPL-3.0-or-later
// The buttons' enabled flags as the counter sets them, and as the
// window shows them: while a pupil practises, the series holds some of them
// on or off whatever the counter wants, and they get its state back
// afterwards.
#pragma once

#include "compteur/panel.h"

#include <array>
#include <functional>
#include <optional>

class QPushButton;

class ButtonStates {
public:
    // In the order of compteur::Button, each with its flag at start.
    explicit ButtonStates(const std::array<QPushButton*, compteur::kButtonCount>& buttons);

    // What the counter wants.
    void set(compteur::Button button, bool enabled);
    bool wanted(compteur::Button button) const { return wanted_[index(button)]; }

    // The flag each button is held to, if any; called again by refresh().
    void setImposed(std::function<std::optional<bool>(compteur::Button)> imposed) { imposed_ = std::move(imposed); }
    void refresh();

private:
    static std::size_t index(compteur::Button b) { return static_cast<std::size_t>(b); }
    void show(compteur::Button button);

    std::array<QPushButton*, compteur::kButtonCount> buttons_;
    std::array<bool, compteur::kButtonCount> wanted_{};
    std::function<std::optional<bool>(compteur::Button)> imposed_;
};
