// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: each input byte is one button event (its low four bits
// pick one of the sixteen buttons; the high bit says whether a disabled
// button is skipped, as on screen, or its handler called anyway). After every
// event the counter must match the integer reference and obey the register's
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
    for (std::size_t i = 0; i < size; ++i) {
        const Button button = static_cast<Button>(data[i] & 0x0f);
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
