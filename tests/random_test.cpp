// SPDX-License-Identifier: GPL-3.0-or-later
// Model-based randomized test: long random sequences of button events, the
// counter checked after every one against the integer reference and the
// register's rules. --seed=N and --events=N (after the GoogleTest flags)
// make a longer or different run.
#include "reference.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

namespace {

std::uint64_t gSeed = 20261215;
long gEvents = 1'000'000; // for each of the four variants

using namespace compteur;

// Weighted so that runs of 9s and 0s are keyed, and numbers are stepped far
// enough to carry and borrow across several cells.
Button randomButton(std::mt19937_64& rng)
{
    static const std::pair<Button, int> weights[] = {
        {Button::Raz, 2},   {Button::zero, 6},    {Button::un, 2},      {Button::deux, 1},
        {Button::trois, 1}, {Button::quatre, 1},  {Button::cinq, 1},    {Button::six, 1},
        {Button::sept, 1},  {Button::huit, 2},    {Button::neuf, 6},    {Button::Valider, 3},
        {Button::Suivant, 12}, {Button::Ajouter, 12}, {Button::Precedent, 12},
        {Button::Retrancher, 12}, {Button::virgule, 3}, {Button::Effacer, 3},
    };
    static const int total = [] {
        int sum = 0;
        for (const auto& w : weights)
            sum += w.second;
        return sum;
    }();
    int pick = std::uniform_int_distribution<int>(0, total - 1)(rng);
    for (const auto& [button, weight] : weights) {
        if (pick < weight)
            return button;
        pick -= weight;
    }
    return Button::Raz;
}

void runRandom(bool onlyEnabled, bool decimal)
{
    std::mt19937_64 rng(gSeed + (onlyEnabled ? 0 : 1) + (decimal ? 2 : 0));
    MemoryCounter counter;
    Reference reference;
    if (decimal) {
        // The reference starts with the lowest cell's step.
        counter.setTableau(Tableau(true), Tableau(true).puissance(1));
        reference.setDecimal(true);
    }
    long pressed = 0;
    long stepChanges = 0;
    long biggerSteps = 0;
    long shownWithDecimals = 0;
    for (long i = 0; i < gEvents; ++i) {
        // Now and then the class chooses another step for Ajouter and
        // Retrancher, the units' most often.
        if (std::uniform_int_distribution<int>(0, 49)(rng) == 0) {
            const int column = std::uniform_int_distribution<int>(0, 1)(rng) == 0
                                   ? counter.positionUnites()
                                   : std::uniform_int_distribution<int>(1, kCellCount)(rng);
            counter.setColonnePas(column);
            reference.setColumn(column);
            ++stepChanges;
            continue;
        }
        const Button button = randomButton(rng);
        // On screen a disabled button cannot be clicked.
        if (onlyEnabled && !counter.isEnabled(button))
            continue;
        const bool hadLeadingZero = hasLeadingZero(counter);
        const std::size_t popupsBefore = counter.popups.size();
        press(counter, button);
        reference.apply(button);
        ++pressed;
        biggerSteps += counter.colonnePas() != counter.positionUnites()
                       && (button == Button::Ajouter || button == Button::Retrancher);
        shownWithDecimals += counter.display().find(',') != std::string::npos;
        const std::string broken = checkInvariants(counter, button, hadLeadingZero);
        ASSERT_EQ(broken, "") << "event " << i << " (" << buttonName(button) << "), seed " << gSeed;
        const std::string diff = compare(reference, counter);
        ASSERT_EQ(diff, "") << "event " << i << " (" << buttonName(button) << "), seed " << gSeed;
        if (counter.popups.size() > popupsBefore) {
            ASSERT_EQ(counter.popups.back().enabled, counter.enabled)
                << "flags changed after the pop-up, event " << i;
        }
        // Keep memory flat on long runs; every pop-up has been checked.
        if (counter.popups.size() > 1000) {
            counter.popups.clear();
            reference.popupCount = 0;
        }
    }
    ::testing::Test::RecordProperty("pressed", static_cast<int>(pressed));
    ::testing::Test::RecordProperty("step_changes", static_cast<int>(stepChanges));
    ::testing::Test::RecordProperty("steps_by_another_step", static_cast<int>(biggerSteps));
    std::printf("%ld events pressed, %ld step changes, %ld presses of Ajouter or Retrancher by another step than one\n",
                pressed, stepChanges, biggerSteps);
    EXPECT_GT(pressed, gEvents / 4);
    // Decimal runs spend much of their time with digits after the comma.
    if (decimal) {
        EXPECT_GT(shownWithDecimals, pressed / 4);
    }
}

TEST(RandomEvents, ThroughEnabledButtonsMatchesReference)
{
    runRandom(true, false);
}

TEST(RandomEvents, HandlersCalledRegardlessOfFlagsMatchReference)
{
    runRandom(false, false);
}

TEST(RandomEvents, DecimalNumbersThroughEnabledButtonsMatchReference)
{
    runRandom(true, true);
}

TEST(RandomEvents, DecimalNumbersWithHandlersCalledRegardlessOfFlagsMatchReference)
{
    runRandom(false, true);
}

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--seed=", 7) == 0)
            gSeed = std::strtoull(argv[i] + 7, nullptr, 10);
        else if (std::strncmp(argv[i], "--events=", 9) == 0)
            gEvents = std::strtol(argv[i] + 9, nullptr, 10);
    }
    return RUN_ALL_TESTS();
}
