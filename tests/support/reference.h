// SPDX-License-Identifier: GPL-3.0-or-later
// An independent model of the counter in plain integers, and the rules every
// register must obey. The randomized test and the fuzzer check the counter
// against both after every event.
#pragma once

#include "memory_counter.h"

#include <cstdint>
#include <string>

namespace compteur {

struct Reference {
    // The register as a value and a count of non-empty whole cells; a count
    // above the whole part's own digit count means leading zeros (007 is 7
    // in 3 cells).
    std::int64_t value = 0;
    int length = 0;
    // Decimal numbers: the value is in thousandths, `decimals` digits are
    // written after the comma, and `comma` is whether it was keyed.
    bool decimal = false;
    int decimals = 0;
    bool comma = false;
    int nombrevalide = 0;
    std::array<bool, kButtonCount> enabled = MemoryCounter().enabled;
    std::string messageLine;
    std::size_t popupCount = 0;
    std::string lastPopup;
    // Ajouter's and Retrancher's step: 10 to the power column - 1, in
    // units of the lowest cell.
    int column = 1;

    void apply(Button button);
    // The other kind of numbers: the cells emptied as by Raz.
    void setDecimal(bool on);
    // A new step: each counting pair takes the state of its step of one.
    void setColumn(int c);
    std::string display() const;
};

// Empty when the counter shows what the reference expects, else what differs.
std::string compare(const Reference& expected, const MemoryCounter& actual);

// Empty when the register obeys the counter's rules after `event`, else the
// rule broken. `hadLeadingZero` is whether it showed one before the event.
std::string checkInvariants(const MemoryCounter& counter, Button event, bool hadLeadingZero);

bool hasLeadingZero(const MemoryCounter& counter);

const char* buttonName(Button button);

} // namespace compteur
