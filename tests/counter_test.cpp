// SPDX-License-Identifier: GPL-3.0-or-later
// Table-driven tests of the counter on an in-memory panel: each case presses
// a sequence of buttons and states the cells, flags, message line,
// nombrevalide and pop-ups that must follow.
#include "reference.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace compteur {
namespace {

namespace msg = messages;

// Events by the buttons' accelerator keys: e Raz ("&Entrer un nombre"),
// 0-9 the digit keys, v Valider, s Suivant, a Ajouter, p Precedent,
// r Retrancher, ',' the comma, b Effacer (Backspace).
Button buttonFor(char key)
{
    switch (key) {
    case 'b': return Button::Effacer;
    case 'e': return Button::Raz;
    case 'v': return Button::Valider;
    case 's': return Button::Suivant;
    case 'a': return Button::Ajouter;
    case 'p': return Button::Precedent;
    case 'r': return Button::Retrancher;
    case ',': return Button::virgule;
    default:
        if (key < '0' || key > '9')
            ADD_FAILURE() << "no button for key '" << key << "'";
        return static_cast<Button>(static_cast<int>(Button::zero) + (key - '0'));
    }
}

// Presses each key's button by its handler, whether or not it is enabled, and
// checks that any pop-up opened after the event's flag changes were made.
void run(MemoryCounter& counter, const std::string& keys)
{
    for (char key : keys) {
        const std::size_t before = counter.popups.size();
        press(counter, buttonFor(key));
        ASSERT_LE(counter.popups.size(), before + 1) << "after key " << key;
        if (counter.popups.size() > before) {
            EXPECT_EQ(counter.popups.back().enabled, counter.enabled)
                << "a button changed after the pop-up opened, key " << key;
        }
    }
}

struct Flags {
    bool digits;
    bool valider;
    bool stepUp;
    bool stepDown;
};

struct Case {
    const char* keys;
    const char* display;
    std::string_view messageLine;
    int nombrevalide;
    Flags flags;
    std::vector<std::string_view> popups;
};

constexpr Flags kAtStart{false, false, true, true};
constexpr Flags kKeying{true, true, false, false};
constexpr Flags kFixed{false, false, true, true};
constexpr Flags kFixedZero{false, false, true, false};
constexpr Flags kAllOff{false, false, false, false};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << "keys \"" << c.keys << "\"";
}

class CounterCase : public ::testing::TestWithParam<Case> {};

TEST_P(CounterCase, LeavesExpectedState)
{
    const Case& c = GetParam();
    MemoryCounter counter;
    run(counter, c.keys);

    EXPECT_EQ(counter.display(), c.display);
    EXPECT_EQ(counter.messageLine, c.messageLine);
    EXPECT_EQ(counter.nombrevalide, c.nombrevalide);
    EXPECT_TRUE(counter.isEnabled(Button::Raz));
    for (Button b : {Button::zero, Button::un, Button::cinq, Button::neuf})
        EXPECT_EQ(counter.isEnabled(b), c.flags.digits) << buttonName(b);
    EXPECT_EQ(counter.isEnabled(Button::Valider), c.flags.valider);
    EXPECT_EQ(counter.isEnabled(Button::Suivant), c.flags.stepUp);
    EXPECT_EQ(counter.isEnabled(Button::Ajouter), c.flags.stepUp);
    EXPECT_EQ(counter.isEnabled(Button::Precedent), c.flags.stepDown);
    EXPECT_EQ(counter.isEnabled(Button::Retrancher), c.flags.stepDown);
    std::vector<std::string_view> shown;
    for (const MemoryCounter::Popup& p : counter.popups)
        shown.push_back(p.text);
    EXPECT_EQ(shown, c.popups);
}

// clang-format off
const Case kEntry[] = {
    {"",              "",          "",                      0, kAtStart,   {}},
    {"e",             "",          msg::EntrerEtValider,    0, kKeying,    {}},
    {"e123",          "123",       msg::EntrerEtValider,    0, kKeying,    {}},
    {"e07",           "07",        msg::EntrerEtValider,    0, kKeying,    {}},
    {"e0",            "0",         msg::EntrerEtValider,    0, kKeying,    {}},
    {"e005v",         "5",         "",                      1, kFixed,     {}},
    {"e0450v",        "450",       "",                      1, kFixed,     {}},
    {"e090v",         "90",        "",                      1, kFixed,     {}},
    // A tenth digit is dropped and fixes the number; Valider still works.
    {"e1234567890",   "123456789", msg::EntrerEtValider,    1, kKeying,    {}},
    {"e1234567890v",  "123456789", "",                      1, kFixed,     {}},
    {"e000000000",    "000000000", msg::EntrerEtValider,    0, kKeying,    {}},
    {"e0000000001v",  "0",         "",                      1, kFixed,     {}},
    // Empty validated: fixed, with the line message and every counting button on.
    {"ev",            "",          msg::EntrerUnNombreLigne, 1, kFixed,    {}},
    {"e0v",           "0",         "",                      1, kFixedZero, {}},
    // 00 is not the zero case: tested before the trim.
    {"e00v",          "0",         "",                      1, kFixed,     {}},
    // Digit keys do nothing once fixed; Raz starts afresh in any state.
    {"e12v5",         "12",        "",                      1, kFixed,     {}},
    {"e12ve",         "",          msg::EntrerEtValider,    0, kKeying,    {}},
    {"e12e3",         "3",         msg::EntrerEtValider,    0, kKeying,    {}},
    {"e12vee",        "",          msg::EntrerEtValider,    0, kKeying,    {}},
    // Backspace takes back the last digit while keying, and after a tenth
    // digit, keying going on; nothing once the number is validated.
    {"e123b",         "12",        msg::EntrerEtValider,    0, kKeying,    {}},
    {"e12bb",         "",          msg::EntrerEtValider,    0, kKeying,    {}},
    {"e1bb5",         "5",         msg::EntrerEtValider,    0, kKeying,    {}},
    {"e907b",         "90",        msg::EntrerEtValider,    0, kKeying,    {}},
    {"e123456789b4",  "123456784", msg::EntrerEtValider,    0, kKeying,    {}},
    {"e12vb",         "12",        "",                      1, kFixed,     {}},
    {"e1234567890b",  "12345678",  msg::EntrerEtValider,    0, kKeying,    {}},
    {"e12345678905b4","123456784", msg::EntrerEtValider,    0, kKeying,    {}},
    // Before any Raz the digit keys and Valider act as their flags would not let them.
    {"5",             "5",         "",                      0, kAtStart,   {}},
};

const Case kCounting[] = {
    {"e9vs",          "10",        "",                      1, kFixed,     {}},
    {"e199va",        "200",       "",                      1, kFixed,     {}},
    {"e99999999vs",   "100000000", "",                      1, kFixed,     {}},
    {"e999999998vs",  "999999999", "",                      1, kFixed,     {}},
    {"e999999999vs",  "999999999", "",                      1, {false, false, false, true},
                                                                          {msg::ImpossibleAugmenter}},
    {"e999999999vap", "999999998", "",                      1, kFixed,     {msg::ImpossibleAugmenter}},
    {"e10vp",         "9",         "",                      1, kFixed,     {}},
    {"e1000vr",       "999",       "",                      1, kFixed,     {}},
    {"e1000000vp",    "999999",    "",                      1, kFixed,     {}},
    {"e100000000vr",  "99999999",  "",                      1, kFixed,     {}},
    {"e1vp",          "0",         "",                      1, kFixed,     {}},
    {"e1vpp",         "0",         "",                      1, kFixedZero, {msg::ImpossibleDiminuer}},
    {"e00vp",         "0",         "",                      1, kFixedZero, {msg::ImpossibleDiminuer}},
    {"e0vr",          "0",         "",                      1, kFixedZero, {msg::ImpossibleDiminuer}},
    {"e0vrs",         "1",         "",                      1, kFixed,     {msg::ImpossibleDiminuer}},
    {"e10vsp",        "10",        "",                      1, kFixed,     {}},
    // Before any number: every counting button refuses and all four go off.
    {"s",             "",          "",                      0, kAllOff,    {msg::EntrerUnNombre}},
    {"a",             "",          "",                      0, kAllOff,    {msg::EntrerUnNombre}},
    {"p",             "",          "",                      0, kAllOff,    {msg::EntrerUnNombre}},
    {"r",             "",          "",                      0, kAllOff,    {msg::EntrerUnNombre}},
    // Empty validated register: the refusal keeps validation's message line.
    {"evs",           "",          msg::EntrerUnNombreLigne, 1, kAllOff,   {msg::EntrerUnNombre}},
    {"evr",           "",          msg::EntrerUnNombreLigne, 1, kAllOff,   {msg::EntrerUnNombre}},
    // Not validated: the message line asks for it; a step down still trims.
    {"e5s",           "5",         msg::ValiderLeNombre,    0, {true, true, false, false}, {}},
    {"e005p",         "5",         msg::ValiderLeNombre,    0, {true, true, false, false}, {}},
    {"e5ss",          "5",         msg::ValiderLeNombre,    0, {true, true, false, false}, {}},
    // A number fixed by a tenth digit keeps its zeros until Valider.
    {"e0000000090a",  "000000010", msg::EntrerEtValider,    1, {true, true, false, true}, {}},
    {"e0000000120r",  "11",        msg::EntrerEtValider,    1, {true, true, true, false}, {}},
    // Nine zeros fixed that way: a borrow would run past the ninth cell, so it
    // is refused as zero is, and the trim leaves 0.
    {"e0000000000r",  "0",         msg::EntrerEtValider,    1, {true, true, true, false},
                                                                          {msg::ImpossibleDiminuer}},
};
// clang-format on

std::string caseName(const ::testing::TestParamInfo<Case>& info)
{
    std::string name = std::string("k_") + info.param.keys;
    return name + "_" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(Entry, CounterCase, ::testing::ValuesIn(kEntry), caseName);
INSTANTIATE_TEST_SUITE_P(Counting, CounterCase, ::testing::ValuesIn(kCounting), caseName);

// Writes a register as it reads, highest digit first, into the cells.
void load(MemoryCounter& counter, const std::string& shown)
{
    for (int p = 1; p <= kCellCount; ++p) {
        const std::size_t from_right = static_cast<std::size_t>(p);
        counter.cells[static_cast<std::size_t>(p)] =
            from_right <= shown.size() ? shown.substr(shown.size() - from_right, 1) : "";
    }
}

TEST(EffacerZerosSP, TrimsLeadingZerosOnly)
{
    const std::pair<const char*, const char*> cases[] = {
        {"000000000", "0"}, {"0450", "450"}, {"090", "90"}, {"00", "0"}, {"7", "7"},
        {"105", "105"},     {"", ""},        {"5", "5"},    {"50", "50"}, {"0", "0"},
        {"000100000", "100000"},
    };
    for (const auto& [before, after] : cases) {
        MemoryCounter counter;
        load(counter, before);
        const MemoryPanel untouched = counter;
        counter.EffacerZerosSP();
        EXPECT_EQ(counter.display(), after) << "from " << before;
        EXPECT_EQ(counter.enabled, untouched.enabled);
        EXPECT_EQ(counter.messageLine, untouched.messageLine);
        EXPECT_TRUE(counter.popups.empty());
    }
}

// Ajouter and Retrancher with a step chosen by column: the number keyed and
// validated, the step's column chosen, then the counting keys pressed.
struct StepCase {
    const char* number;
    int column;
    const char* keys;
    const char* display;
    // Suivant, Ajouter, Precedent, Retrancher.
    std::array<bool, 4> enabled;
    std::vector<std::string_view> popups;
};

constexpr std::array<bool, 4> kAllOn{true, true, true, true};

// clang-format off
const StepCase kSteps[] = {
    {"5",         3, "a",  "105",       kAllOn, {}},
    {"0",         4, "a",  "1000",      kAllOn, {}},
    {"37",        2, "a",  "47",        kAllOn, {}},
    {"95",        2, "a",  "105",       kAllOn, {}},
    {"999999989", 2, "a",  "999999999", kAllOn, {}},
    // Past the ceiling: only Ajouter goes off; Suivant still steps by one.
    {"999999990", 2, "a",  "999999990", {true, false, true, true}, {msg::ImpossibleAugmenter}},
    {"999999995", 2, "as", "999999996", {true, false, true, true}, {msg::ImpossibleAugmenter}},
    {"1005",      4, "r",  "5",         kAllOn, {}},
    {"2000",      4, "r",  "1000",      kAllOn, {}},
    {"1000000",   3, "r",  "999900",    kAllOn, {}},
    // Below the step: only Retrancher goes off; Precedent still steps by one.
    {"50",        3, "r",  "50",        {true, true, true, false}, {msg::ImpossibleDiminuer}},
    {"50",        3, "rp", "49",        {true, true, true, false}, {msg::ImpossibleDiminuer}},
    // The units' step is the step of one, refusals and all.
    {"999999999", 1, "a",  "999999999", {false, false, true, true}, {msg::ImpossibleAugmenter}},
    {"0",         1, "r",  "0",         {true, true, false, false}, {msg::ImpossibleDiminuer}},
    {"199",       1, "ar", "199",       kAllOn, {}},
};
// clang-format on

// Suivant, Ajouter, Precedent, Retrancher.
std::array<bool, 4> countingFlags(const MemoryCounter& counter)
{
    return {counter.isEnabled(Button::Suivant), counter.isEnabled(Button::Ajouter),
            counter.isEnabled(Button::Precedent), counter.isEnabled(Button::Retrancher)};
}

// The number, the counting flags and the pop-ups after a step case's keys.
void expectStep(const MemoryCounter& counter, const StepCase& c)
{
    const std::string what = std::string(c.number) + ", column " + std::to_string(c.column) + ", " + c.keys;
    EXPECT_EQ(counter.display(), c.display) << what;
    EXPECT_EQ(countingFlags(counter), c.enabled) << what;
    std::vector<std::string_view> shown;
    for (const MemoryCounter::Popup& p : counter.popups)
        shown.push_back(p.text);
    EXPECT_EQ(shown, c.popups) << what;
}

TEST(StepByColumn, AddsAndTakesTheColumnsUnit)
{
    for (const StepCase& c : kSteps) {
        MemoryCounter counter;
        run(counter, std::string("e") + c.number + "v");
        // Choosing the step changes neither the number nor any flag.
        const MemoryPanel before = counter;
        counter.setColonnePas(c.column);
        EXPECT_EQ(counter.cells, before.cells);
        EXPECT_EQ(counter.enabled, before.enabled);
        run(counter, c.keys);
        expectStep(counter, c);
        EXPECT_EQ(counter.messageLine, "") << c.number;
    }
}

// A refused step greys its button for that step only: a new step makes each
// pair agree again, and its own next press is refused if it cannot be made.
struct StepChangeCase {
    const char* number;
    int column;
    const char* refused;
    int newColumn;
    // Suivant, Ajouter, Precedent, Retrancher, once the step has changed.
    std::array<bool, 4> enabled;
    const char* keys;
    const char* display;
};

// clang-format off
const StepChangeCase kStepChanges[] = {
    {"50",        3, "r", 2, kAllOn,                     "r", "40"},
    {"999999950", 3, "a", 2, kAllOn,                     "a", "999999960"},
    {"50",        3, "r", 1, kAllOn,                     "r", "49"},
    // Still too large: back on, and refused again by its next press.
    {"50",        3, "r", 4, kAllOn,                     "r", "50"},
    // The same step again changes nothing.
    {"50",        3, "r", 3, {true, true, true, false},  "",  "50"},
    // Nothing below zero nor above the top, whatever the step.
    {"0",         1, "r", 2, {true, true, false, false}, "",  "0"},
    {"999999999", 1, "a", 3, {false, false, true, true}, "",  "999999999"},
};
// clang-format on

TEST(StepByColumn, ARefusalBelongsToItsStep)
{
    for (const StepChangeCase& c : kStepChanges) {
        MemoryCounter counter;
        counter.setColonnePas(c.column);
        run(counter, std::string("e") + c.number + "v" + c.refused);
        const std::size_t refusals = counter.popups.size();
        ASSERT_EQ(refusals, 1u) << c.number;
        counter.setColonnePas(c.newColumn);
        const std::string what = std::string(c.number) + ", column " + std::to_string(c.column) + " then "
                                 + std::to_string(c.newColumn);
        EXPECT_EQ(countingFlags(counter), c.enabled) << what;
        run(counter, c.keys);
        EXPECT_EQ(counter.display(), c.display) << what;
        // Only a step that cannot be made is refused again.
        const bool refusedAgain = std::string(c.display) == c.number && *c.keys != 0;
        EXPECT_EQ(counter.popups.size(), refusals + (refusedAgain ? 1 : 0)) << what;
    }
}

TEST(StepByColumn, KeepsToTheColumns)
{
    MemoryCounter counter;
    for (const auto& [asked, kept] : {std::pair{0, 1}, {-3, 1}, {10, 9}, {9, 9}, {4, 4}}) {
        counter.setColonnePas(asked);
        EXPECT_EQ(counter.colonnePas(), kept) << asked;
    }
}

// Not validated or empty, a step of any size answers as a step of one.
TEST(StepByColumn, RefusesAsAStepOfOne)
{
    for (const char* keys : {"e5a", "e5r", "eva", "evr", "a", "r"}) {
        MemoryCounter byOne;
        MemoryCounter byHundred;
        byHundred.setColonnePas(3);
        run(byOne, keys);
        run(byHundred, keys);
        EXPECT_EQ(byHundred.display(), byOne.display()) << keys;
        EXPECT_EQ(byHundred.enabled, byOne.enabled) << keys;
        EXPECT_EQ(byHundred.messageLine, byOne.messageLine) << keys;
        EXPECT_EQ(byHundred.popups.size(), byOne.popups.size()) << keys;
    }
}

TEST(Counting, StepUpAndDownRoundTripsAcrossEveryCarry)
{
    MemoryCounter counter;
    run(counter, "e0v");
    for (int n = 1; n <= 100'000; ++n) {
        counter.SuivantSP();
        ASSERT_EQ(counter.display(), std::to_string(n));
    }
    for (int n = 99'999; n >= 0; --n) {
        counter.RetrancherSP();
        ASSERT_EQ(counter.display(), std::to_string(n));
    }
    EXPECT_TRUE(counter.popups.empty());
}

// Decimal numbers: the number keyed with its comma, in the same cells.
struct DecimalKeying {
    const char* keys;
    const char* display;
    int nombrevalide;
    bool comma; // the comma key's flag
    bool stepDown;
};

// clang-format off
const DecimalKeying kDecimalKeying[] = {
    {"e",          "",        0, true,  false},
    // A comma first writes the units' 0.
    {"e,5",        "0,5",     0, false, false},
    {"e45,",       "45",      0, false, false},
    {"e45,v",      "45",      1, false, true},
    {"e45,2v",     "45,2",    1, false, true},
    {"e045,20",    "045,20",  0, false, false},
    {"e045,20v",   "45,20",   1, false, true},
    {"e00,5v",     "0,5",     1, false, true},
    // A fourth digit after the comma, or a seventh before it, is dropped
    // and fixes the number, as a tenth whole digit does.
    {"e1,2345",    "1,234",   1, false, false},
    {"e1,2345v",   "1,234",   1, false, true},
    {"e1234567",   "123456",  1, true,  false},
    {"e1234567,8", "123456",  1, true,  false},
    // Backspace then takes back the last digit kept, and keying goes on.
    {"e1,2345b6",  "1,236",   0, false, false},
    {"e1234567b8", "123458",  0, true,  false},
    // A second comma does nothing.
    {"e12,3,4",    "12,34",   0, false, false},
    // 0 and 0, are the zero case; 0,00 is not, as 00 is not.
    {"e,v",        "0",       1, false, false},
    {"e0v",        "0",       1, false, false},
    {"e,00v",      "0,00",    1, false, true},
    // Validated: the comma is off and does nothing.
    {"e5v,",       "5",       1, false, true},
    // Backspace: the last digit after the comma, then the comma, then the
    // whole digits; the comma's key is on again once it is taken back.
    {"e45,23b",    "45,2",    0, false, false},
    {"e45,2bb",    "45",      0, true,  false},
    {"e45,2bb7",   "457",     0, true,  false},
    {"e45,2bbb,3", "4,3",     0, false, false},
    {"e,5bb",      "0",       0, true,  false},
    {"e45,2vb",    "45,2",    1, false, true},
    {"e5v,e",      "",        0, true,  false},
};
// clang-format on

TEST(DecimalNumbers, KeyedWithTheirComma)
{
    for (const DecimalKeying& c : kDecimalKeying) {
        MemoryCounter counter;
        counter.setTableau(Tableau(true), 0);
        run(counter, c.keys);
        EXPECT_EQ(counter.display(), c.display) << c.keys;
        EXPECT_EQ(counter.nombrevalide, c.nombrevalide) << c.keys;
        EXPECT_EQ(counter.isEnabled(Button::virgule), c.comma) << c.keys;
        EXPECT_EQ(counter.isEnabled(Button::Precedent), c.stepDown) << c.keys;
        EXPECT_TRUE(counter.popups.empty()) << c.keys;
    }
}

// Effacer is on while a key can be taken back: digits or a comma keyed,
// or a number fixed by a digit too many; off once it is validated or
// counted from.
TEST(Effacer, OnWhileAKeyCanBeTakenBack)
{
    struct EffacerCase {
        bool decimaux;
        const char* keys;
        bool on;
    };
    const EffacerCase cases[] = {
        {false, "", false},           {false, "e", false},          {false, "e0", true},
        {false, "e12b", true},        {false, "e1b", false},        {false, "e12v", false},
        {false, "e1234567890", true}, {false, "e1234567890v", false},
        {false, "e1234567890s", false}, {false, "e1234567890ve", false},
        {true, "e,", true},           {true, "e,b", true},          {true, "e,bb", false},
        {true, "e1,2345", true},      {true, "e45,2v", false},
    };
    for (const EffacerCase& c : cases) {
        MemoryCounter counter;
        if (c.decimaux)
            counter.setTableau(Tableau(true), 0);
        run(counter, c.keys);
        EXPECT_EQ(counter.isEnabled(Button::Effacer), c.on) << c.keys;
    }
}

TEST(DecimalNumbers, TheModeEmptiesTheCellsAsRazDoes)
{
    MemoryCounter counter;
    run(counter, "e12v");
    counter.setTableau(Tableau(true), 0);
    MemoryCounter raz;
    raz.setTableau(Tableau(true), 0);
    run(raz, "e");
    EXPECT_EQ(counter.display(), "");
    EXPECT_EQ(counter.enabled, raz.enabled);
    EXPECT_EQ(counter.messageLine, msg::EntrerEtValider);
    EXPECT_EQ(counter.nombrevalide, 0);
    counter.setTableau(Tableau(false), 0);
    EXPECT_FALSE(counter.isEnabled(Button::virgule));
    // Whole numbers have no comma: its handler does nothing.
    run(counter, "4,5");
    EXPECT_EQ(counter.display(), "45");
}

// Steps across the comma, cell by cell: the column is the step's cell, 1 the
// thousandths, 4 the units.
// clang-format off
const StepCase kDecimalSteps[] = {
    {"0,999",      1, "a", "1,000",      kAllOn, {}},
    {"9,99",       2, "a", "10,00",      kAllOn, {}},
    {"10",         1, "r", "9,999",      kAllOn, {}},
    {"1000",       3, "r", "999,9",      kAllOn, {}},
    {"45",         2, "r", "44,99",      kAllOn, {}},
    // What a step shows: down to the finer of the shown digits and the step.
    {"45,2",       2, "a", "45,21",      kAllOn, {}},
    {"45,29",      2, "a", "45,30",      kAllOn, {}},
    {"45,2",       1, "a", "45,201",     kAllOn, {}},
    {"45,2",       4, "a", "46,2",       kAllOn, {}},
    {"45,2",       3, "s", "46,2",       kAllOn, {}},
    {"0,5",        6, "a", "100,5",      kAllOn, {}},
    {"0,001",      1, "r", "0,000",      kAllOn, {}},
    {"1,5",        4, "p", "0,5",        kAllOn, {}},
    // The ceiling 999 999,999: a step of one unit refused greys Ajouter
    // too when its step is not smaller; a smaller step may still be made.
    {"999999,999", 4, "a", "999999,999", {false, false, true, true}, {msg::ImpossibleAugmenter}},
    {"999999,5",   3, "s", "999999,5",   {false, true, true, true}, {msg::ImpossibleAugmenter}},
    {"999999,5",   3, "sa", "999999,6",  {false, true, true, true}, {msg::ImpossibleAugmenter}},
    {"999999,999", 1, "a", "999999,999", {true, false, true, true}, {msg::ImpossibleAugmenter}},
    {"999999",     5, "a", "999999",     {true, false, true, true}, {msg::ImpossibleAugmenter}},
    // The floor 0.
    {"0,5",        3, "p", "0,5",        {true, true, false, true}, {msg::ImpossibleDiminuer}},
    {"0,5",        3, "pr", "0,4",       {true, true, false, true}, {msg::ImpossibleDiminuer}},
    {"0,05",       3, "r", "0,05",       {true, true, true, false}, {msg::ImpossibleDiminuer}},
    {"0",          1, "r", "0",          {true, true, false, false}, {msg::ImpossibleDiminuer}},
};
// clang-format on

// The kind of numbers and the step change in one call: the step's cell is
// the new table's, never one computed for the other kind.
TEST(DecimalNumbers, KindAndStepChangeTogether)
{
    MemoryCounter counter;
    counter.setTableau(Tableau(true), -2);
    EXPECT_EQ(counter.colonnePas(), 2);
    EXPECT_EQ(counter.puissancePas(), -2);
    run(counter, "e45,2va");
    EXPECT_EQ(counter.display(), "45,21");
    counter.setTableau(Tableau(false), 3);
    EXPECT_EQ(counter.colonnePas(), 4);
    run(counter, "e5va");
    EXPECT_EQ(counter.display(), "1005");
}

TEST(DecimalNumbers, StepsCarryAndBorrowAcrossTheComma)
{
    for (const StepCase& c : kDecimalSteps) {
        MemoryCounter counter;
        counter.setTableau(Tableau(true), 0);
        run(counter, std::string("e") + c.number + "v");
        counter.setColonnePas(c.column);
        run(counter, c.keys);
        expectStep(counter, c);
    }
}

} // namespace
} // namespace compteur
