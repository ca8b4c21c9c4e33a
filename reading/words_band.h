// SPDX-License-Identifier: GPL-3.0-or-later
// The number in words, in the band below the digits: each class's words in
// its colour, lines breaking only between two classes (a decimal number's:
// its mille, its unités, its decimal part).
#pragma once

#include "compteur/lettres.h"

#include "band.h"

#include <array>
#include <cstdint>

class WordsBand : public Band {
public:
    // How much taller the panel's design is while the words are shown.
    static constexpr int kHeight = 64;
    // The words' size in pixels at scale 1, and the least it shrinks to (the
    // message line's).
    static constexpr int kPixels = 16;
    static constexpr int kLeastPixels = 13;

    explicit WordsBand(QWidget* window);

    // Shows `n` in words, or nothing for -1.
    void setNumber(std::int64_t n, compteur::Orthographe orthographe, compteur::Region region);
    // A decimal number's words, cut where its lines may break; empty for none.
    void setDecimal(const compteur::ParPartie& parts);

private:
    // On one line when they fit, else each class on a line of its own.
    void layOut() override;

    // The words of each class, millions first; a decimal number's, mille first.
    std::array<QString, 3> parts_;
    bool decimal_ = false;
};
