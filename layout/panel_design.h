// SPDX-License-Identifier: GPL-3.0-or-later
// How both windows look, in one place: every rectangle (in pixels at scale 1,
// from which the windows scale), caption, tab place and font size.
#pragma once

#include <QColor>
#include <QRect>

#include "compteur/counter.h"

#include <array>
#include <iterator>

namespace design {

// The main window's client area, and its font's size.
inline constexpr QSize kDesignSize(444, 339);
inline constexpr int kWindowFontPixels = 11;
inline constexpr int kDigitPixels = 21;
inline constexpr int kMessagePixels = 13;
inline constexpr int kEffacerPixels = 17;
inline constexpr QRect kMessageRect(46, 289, 3, 15);
inline constexpr QRect kImageRect(404, 299, 33, 34);
// The digit cells stand on one row, each this size.
inline constexpr int kCellTop = 56;
inline constexpr QSize kCellSize(7, 24);

struct ButtonDesign {
    compteur::Button button;
    const char* caption; // "&" marks the mnemonic
    QRect rect;
    int tab;             // place in the tab order, from 0
    // A sign's size, in the digits' bold font; 0 for the window's font.
    int pixels = 0;
};

// In the order of compteur::Button.
inline constexpr std::array<ButtonDesign, compteur::kButtonCount> kButtons = {{
    {compteur::Button::Raz, "&Entrer un nombre", {297, 48, 112, 33}, 11},
    {compteur::Button::zero, "&0", {56, 240, 33, 33}, 10},
    {compteur::Button::un, "&1", {56, 192, 33, 33}, 3},
    {compteur::Button::deux, "&2", {112, 192, 33, 33}, 4},
    {compteur::Button::trois, "&3", {168, 192, 33, 33}, 9},
    {compteur::Button::quatre, "&4", {56, 143, 33, 33}, 8},
    {compteur::Button::cinq, "&5", {111, 145, 33, 33}, 6},
    {compteur::Button::six, "&6", {168, 144, 33, 33}, 7},
    {compteur::Button::sept, "&7", {56, 96, 33, 33}, 1},
    {compteur::Button::huit, "&8", {112, 96, 33, 33}, 2},
    {compteur::Button::neuf, "&9", {168, 96, 33, 33}, 5},
    {compteur::Button::Valider, "&Valider", {112, 240, 90, 33}, 14},
    {compteur::Button::Suivant, "Nombre qui &suit", {296, 144, 113, 33}, 12},
    {compteur::Button::Ajouter, "&Ajouter 1", {296, 241, 113, 33}, 0},
    {compteur::Button::Precedent, "Nombre qui &précède", {296, 96, 113, 33}, 13},
    {compteur::Button::Retrancher, "&Retrancher 1", {296, 193, 113, 33}, 15},
    // Shown with decimal numbers only, beside the keypad's digits. In the
    // keypad's font it would look like a dot.
    {compteur::Button::virgule, ",", {224, 192, 33, 33}, 16, kDigitPixels},
    // Beside the 9, as on a calculator; in the keypad's font, a speck.
    {compteur::Button::Effacer, "⌫", {224, 96, 33, 33}, 17, kEffacerPixels},
}};

namespace detail {
constexpr bool buttonsFollowTheEnum()
{
    for (std::size_t i = 0; i < kButtons.size(); ++i) {
        if (static_cast<std::size_t>(kButtons[i].button) != i)
            return false;
    }
    return true;
}
constexpr bool tabOrderIsAPermutation()
{
    std::array<bool, compteur::kButtonCount> seen{};
    for (const ButtonDesign& b : kButtons) {
        if (b.tab < 0 || b.tab >= compteur::kButtonCount || seen[static_cast<std::size_t>(b.tab)])
            return false;
        seen[static_cast<std::size_t>(b.tab)] = true;
    }
    return true;
}
} // namespace detail
static_assert(detail::buttonsFollowTheEnum(), "kButtons must list the buttons in the enum's order");
static_assert(detail::tabOrderIsAPermutation(), "each button needs its own place in the tab order");

// The author window: its client area and controls, and their fonts' sizes.
inline constexpr QSize kForm3Size(191, 181);
inline constexpr QRect kForm3Label1(32, 35, 11, 20);
inline constexpr int kForm3Label1Pixels = 16;
inline constexpr QRect kForm3Label2(49, 38, 114, 13);
inline constexpr QRect kForm3Button1(58, 109, 75, 25);

// The standard 16-colour palette's colours that the design names.
inline const QColor kYellow(255, 255, 0);
inline const QColor kLime(0, 255, 0);
inline const QColor kAqua(0, 255, 255);
inline const QColor kRed(255, 0, 0);
// "Bravo !": a green apart from the lime of "Mille", 7.6:1 on the navy.
inline const QColor kBravoGreen(46, 204, 113);
// The decimal part's: as light on navy as the others, and unlike them.
inline const QColor kPink(255, 160, 208);
// What belongs to no class, as the signs between terms.
inline const QColor kNeutral(255, 255, 255);

// The colour of the class of the cell at `position`, 1 to 9.
inline QColor classColour(int position, bool decimaux)
{
    // The decimal part, then the unités simples, the mille, the millions.
    const QColor byClass[] = {kPink, kAqua, kLime, kYellow};
    return byClass[compteur::Tableau(decimaux).classe(position) + 1];
}

struct LabelDesc {
    const char* name;
    QRect rect;
    const char* caption;
    QColor colour;
    // For a column's heading letter, its column by position (1 for the
    // units); 0 for a class's heading.
    int column;
};

// Column headings, in the window's font, for whole numbers.
inline const LabelDesc kHeadings[] = {
    {"Milliards", {73, 17, 34, 13}, "Millions", kYellow, 0},
    {"Label1", {157, 17, 21, 13}, "Mille", kLime, 0},
    {"Label2", {216, 17, 67, 13}, "Unités simples", kAqua, 0},
    {"Label3", {59, 34, 6, 13}, "c", kYellow, 9},
    {"Label4", {83, 34, 6, 13}, "d", kYellow, 8},
    {"Label5", {107, 34, 6, 13}, "u", kYellow, 7},
    {"Label6", {139, 34, 6, 13}, "c", kLime, 6},
    {"Label7", {164, 34, 6, 13}, "d", kLime, 5},
    {"Label8", {187, 34, 6, 13}, "u", kLime, 4},
    {"Label9", {220, 34, 6, 13}, "c", kAqua, 3},
    {"Label10", {243, 34, 6, 13}, "d", kAqua, 2},
    {"Label11", {267, 34, 6, 13}, "u", kAqua, 1},
};

// The same labels for decimal numbers, in the same order. The decimal
// columns' headings are fractions, each 1 over its denominator, under
// classes' headings raised to make room: side by side, a fraction would
// have to be too small to read.
inline constexpr int kFractionPixels = 12;
inline const LabelDesc kHeadingsDecimaux[] = {
    {"Milliards", {73, 12, 21, 13}, "Mille", kLime, 0},
    {"Label1", {127, 12, 67, 13}, "Unités simples", kAqua, 0},
    {"Label2", {209, 12, 76, 13}, "Partie décimale", kPink, 0},
    {"Label3", {59, 34, 6, 13}, "c", kLime, 9},
    {"Label4", {83, 34, 6, 13}, "d", kLime, 8},
    {"Label5", {107, 34, 6, 13}, "u", kLime, 7},
    {"Label6", {139, 34, 6, 13}, "c", kAqua, 6},
    {"Label7", {164, 34, 6, 13}, "d", kAqua, 5},
    {"Label8", {187, 34, 6, 13}, "u", kAqua, 4},
    {"Label9", {215, 27, 13, 28}, "1/10", kPink, 3},
    {"Label10", {234, 27, 20, 28}, "1/100", kPink, 2},
    // Right of its cell's middle, where nothing stands to its right, so
    // that the step's box around either neighbour stays clear of the other.
    {"Label11", {261, 27, 27, 28}, "1/1000", kPink, 1},
};
static_assert(std::size(kHeadings) == std::size(kHeadingsDecimaux));

// The comma between the units' cell and the tenths', in the digits' font.
inline constexpr QRect kVirguleRect(199, kCellTop, 7, 24);

// Digit cells by position 1 to 9, all at top 56, 7 x 24, bold 21 px; a
// screen reader names each by its column (compteur::nomDeColonne).
struct CellDesc {
    const char* name;
    int left;
};
// Their colours are their classes'.
inline const CellDesc kCells[compteur::kCellCount] = {
    {"Unites", 264},
    {"Dizaines", 240},
    {"Centaines", 216},
    {"Udemille", 184},
    {"Ddemille", 160},
    {"Cdemille", 136},
    {"Udemillions", 104},
    {"Ddemillions", 80},
    {"Cdemillions", 56},
};

} // namespace design
