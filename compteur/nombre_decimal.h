// SPDX-License-Identifier: GPL-3.0-or-later
// A decimal number as the cells show it, up to the thousandths: 45,30 and
// 45,3 are the same value written differently, and are read differently
// ("trente centièmes", "trois dixièmes").
#pragma once

#include <cstdint>
#include <string>

namespace compteur {

// The columns after the comma: dixièmes, centièmes, millièmes.
inline constexpr int kDecimales = 3;
// 999 999,999, in thousandths.
inline constexpr std::int64_t kPlusGrandDecimal = 999'999'999;

struct NombreDecimal {
    // The value in thousandths, 0 to kPlusGrandDecimal: 45,30 is 45 300.
    std::int64_t milliemes = 0;
    // The digits written after the comma, 0 to kDecimales: 45,30 has 2.
    // The digits not written are zeros: milliemes is a multiple of
    // 10^(kDecimales - chiffresApresVirgule).
    int chiffresApresVirgule = 0;

    std::int64_t partieEntiere() const { return milliemes / 1000; }
    // The written digits after the comma as a whole number: 30 for 45,30.
    std::int64_t partieDecimale() const;
    // The written digits after the comma: "30" for 45,30, "" for 45.
    std::string chiffresDecimaux() const;
};

// As the class writes it, with a comma, and the whole part in groups of
// three: "1 234,50", "0,5", "7".
std::string ecritureDecimale(const NombreDecimal& n);

} // namespace compteur
