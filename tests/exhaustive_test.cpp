// SPDX-License-Identifier: GPL-3.0-or-later
// Every number walked: the counter steps from 0 to 999 999 999 by SuivantSP
// and from there back to 0 by RetrancherSP on the in-memory panel, and after
// every step its nine cells must spell the number that integer arithmetic
// gives; and every decimal number from 0,000 to 999 999,999 by steps of 0,001.
#include "memory_counter.h"

#include <gtest/gtest.h>

namespace compteur {
namespace {

constexpr int kCeiling = 999'999'999;

// The first cell that differs from `value` written without leading zeros
// above the units' cell `units` and with every cell below it, or 0 when the
// register shows it exactly.
int firstWrongCell(const MemoryCounter& counter, int value, int units = 1)
{
    for (int p = 1; p <= kCellCount; ++p) {
        const std::string& cell = counter.cells[static_cast<std::size_t>(p)];
        if (p > units && value == 0) {
            if (!cell.empty())
                return p;
        } else if (cell.size() != 1 || cell[0] != '0' + value % 10) {
            return p;
        }
        value /= 10;
    }
    return 0;
}

// The walk up and the walk down are two tests, so that ctest can run them
// side by side.
TEST(ExhaustiveTest, EveryNumberUpFromZero)
{
    MemoryCounter counter;
    counter.RazClick();
    counter.zeroClick();
    counter.ValiderClick();
    ASSERT_EQ(firstWrongCell(counter, 0), 0);
    for (int n = 1; n <= kCeiling; ++n) {
        counter.SuivantSP();
        if (const int p = firstWrongCell(counter, n))
            FAIL() << "stepping up to " << n << ", cell " << p << " reads \"" << counter.display() << "\"";
    }
    counter.SuivantSP();
    ASSERT_EQ(counter.popups.size(), 1u);
    EXPECT_EQ(counter.popups[0].text, messages::ImpossibleAugmenter);
    EXPECT_EQ(firstWrongCell(counter, kCeiling), 0);
}

TEST(ExhaustiveTest, EveryNumberDownFromTheCeiling)
{
    MemoryCounter counter;
    counter.RazClick();
    for (int i = 0; i < kCellCount; ++i)
        counter.neufClick();
    counter.ValiderClick();
    ASSERT_EQ(firstWrongCell(counter, kCeiling), 0);
    for (int n = kCeiling - 1; n >= 0; --n) {
        counter.RetrancherSP();
        if (const int p = firstWrongCell(counter, n))
            FAIL() << "stepping down to " << n << ", cell " << p << " reads \"" << counter.display() << "\"";
    }
    counter.RetrancherSP();
    ASSERT_EQ(counter.popups.size(), 1u);
    EXPECT_EQ(counter.popups[0].text, messages::ImpossibleDiminuer);
    EXPECT_EQ(counter.display(), "0");
    EXPECT_TRUE(counter.messageLine.empty());
}

// In thousandths, 0,000 to 999 999,999: the three decimal cells always
// written, carries and borrows crossing the comma a million times.
TEST(ExhaustiveTest, EveryDecimalNumberUpByAThousandth)
{
    MemoryCounter counter;
    counter.setTableau(Tableau(true), 0);
    for (auto press : {&Counter::virguleClick, &Counter::zeroClick, &Counter::zeroClick, &Counter::zeroClick,
                       &Counter::ValiderClick})
        (counter.*press)();
    counter.setColonnePas(1);
    ASSERT_EQ(firstWrongCell(counter, 0, 4), 0);
    for (int n = 1; n <= kCeiling; ++n) {
        counter.AjouterPasSP();
        if (const int p = firstWrongCell(counter, n, 4))
            FAIL() << "stepping up to " << n << " thousandths, cell " << p << " reads \"" << counter.display() << "\"";
    }
    counter.AjouterPasSP();
    ASSERT_EQ(counter.popups.size(), 1u);
    EXPECT_EQ(counter.popups[0].text, messages::ImpossibleAugmenter);
}

TEST(ExhaustiveTest, EveryDecimalNumberDownByAThousandth)
{
    MemoryCounter counter;
    counter.setTableau(Tableau(true), 0);
    for (int i = 0; i < 6; ++i)
        counter.neufClick();
    counter.virguleClick();
    for (int i = 0; i < 3; ++i)
        counter.neufClick();
    counter.ValiderClick();
    counter.setColonnePas(1);
    ASSERT_EQ(firstWrongCell(counter, kCeiling, 4), 0);
    for (int n = kCeiling - 1; n >= 0; --n) {
        counter.RetrancherPasSP();
        if (const int p = firstWrongCell(counter, n, 4))
            FAIL() << "stepping down to " << n << " thousandths, cell " << p << " reads \"" << counter.display() << "\"";
    }
    counter.RetrancherPasSP();
    ASSERT_EQ(counter.popups.size(), 1u);
    EXPECT_EQ(counter.popups[0].text, messages::ImpossibleDiminuer);
    EXPECT_EQ(counter.display(), "0,000");
}

} // namespace
} // namespace compteur
