// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: the first byte's low bit picks whole or decimal numbers;
// each byte after it is one button event (its low five bits, modulo the
// number of buttons, pick one; the high bit says whether a disabled button
// is skipped, as on screen, or its handler called anyway). After every event
// the counter must match the integer reference and obey the register's
// rules; any difference aborts.
#include "reference.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace compteur;
    MemoryCounter counter;
    Reference reference;
    if (size > 0 && (data[0] & 1) != 0) {
        counter.setTableau(Tableau(true), 0);
        reference.setDecimal(true);
    }
    for (std::size_t i = 1; i < size; ++i) {
        const Button button = static_cast<Button>((data[i] & 0x1f) % kButtonCount);
        if ((data[i] & 0x80) == 0 && !counter.isEnabled(button))
            continue;
        const bool hadLeadingZero = hasLeadingZero(counter);
        press(counter, button);
        reference.apply(button);
        std::string broken = checkInvariants(counter, button, hadLeadingZero);
        if (broken.empty())
            broken = compare(reference, counter);
        if (!broken.empty()) {
            std::fprintf(stderr, "event %zu (%s): %s\n", i, buttonName(button), broken.c_str());
            std::abort();
        }
    }
    return 0;
}
