// SPDX-License-Identifier: GPL-3.0-or-later
// A counter on an in-memory panel: what a window would show, kept in plain
// fields so that tests, the fuzzer and the benchmark can drive and read it.
#pragma once

#include "compteur/buttons.h"

#include <array>
#include <string>
#include <vector>

namespace compteur {

// The panel's state in plain fields.
class MemoryPanel : public Panel {
public:
    struct Popup {
        std::string text;
        // The flags as they stood while the box was open.
        std::array<bool, kButtonCount> enabled;
    };

    // Fresh from the window's creation: empty cells and message line, the
    // counting buttons and Raz enabled, the digit keys and Valider not.
    MemoryPanel()
    {
        for (const ButtonInfo& b : kButtons)
            enabled[index(b.button)] = b.enabledAtStart;
    }

    std::string cellText(int position) const override { return cells.at(position); }
    void setCellText(int position, std::string_view text) override { cells.at(position) = text; }
    void setMessageLine(std::string_view text) override { messageLine = text; }
    void setButtonEnabled(Button button, bool on) override { enabled[index(button)] = on; }
    void showPopup(std::string_view text) override { popups.push_back({std::string(text), enabled}); }
    bool buttonEnabled(Button button) const override { return enabled[index(button)]; }

    bool isEnabled(Button button) const { return enabled[index(button)]; }
    static std::size_t index(Button button) { return static_cast<std::size_t>(button); }

    // Index 0 is unused so that positions 1 to 9 index the array directly;
    // at() keeps any stray position from touching memory outside it.
    std::array<std::string, kCellCount + 1> cells;
    std::string messageLine;
    std::array<bool, kButtonCount> enabled;
    std::vector<Popup> popups;
};

// The counter on its in-memory panel, both read and driven as one.
class MemoryCounter : public MemoryPanel, public Counter {
public:
    MemoryCounter() : Counter(static_cast<MemoryPanel&>(*this)) {}

    using Counter::buttonEnabled;
    using Counter::cellText;
    using Counter::setMessageLine;

    // The register as it reads, highest position first: "" when empty, "007".
    std::string display() const { return chiffres(); }
};

} // namespace compteur
