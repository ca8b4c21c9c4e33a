// SPDX-License-Identifier: GPL-3.0-or-later
// One step of the counter on the in-memory panel, against a baseline that
// increments a plain integer and writes it as nine digit characters. The
// counter runs from 0 up to 100 000 and back, crossing every kind of carry
// and borrow; batches of both alternate, and the program prints the median
// of the batches' ratios.
#include "alternating.h"
#include "memory_counter.h"

#include <cstdio>

namespace {

constexpr int kSpan = 100'000;

// Keeps the compiler from dropping work whose result is never used.
template <typename T>
void keep(T& value)
{
    asm volatile("" : : "r,m"(value) : "memory");
}

} // namespace

int main()
{
    compteur::MemoryCounter counter;
    counter.RazClick();
    counter.zeroClick();
    counter.ValiderClick();
    auto steps = [&counter] {
        for (int i = 0; i < kSpan; ++i)
            counter.SuivantSP();
        for (int i = 0; i < kSpan; ++i)
            counter.RetrancherSP();
        keep(counter.cells);
    };
    char digits[9];
    auto baseline = [&digits] {
        for (int step = 0; step < 2 * kSpan; ++step) {
            int value = step < kSpan ? step + 1 : 2 * kSpan - step - 1;
            keep(value);
            for (int p = 8; p >= 0; --p) {
                digits[p] = static_cast<char>('0' + value % 10);
                value /= 10;
            }
            keep(digits);
        }
    };
    steps();
    baseline();
    const Timing t = measure(21, 5, steps, baseline);
    if (counter.display() != "0" || !counter.popups.empty()) {
        std::fprintf(stderr, "the counter did not come back to 0\n");
        return 1;
    }
    const double perStep = 1.0 / (2.0 * kSpan);
    std::printf("step %.2f ns, baseline %.2f ns, ratio step/baseline %.2f (goal <= 5)\n",
                t.ns * perStep, t.baselineNs * perStep, t.ratio);
    return 0;
}
