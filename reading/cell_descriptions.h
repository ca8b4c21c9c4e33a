// SPDX-License-Identifier: GPL-3.0-or-later
// What each cell tells beyond its digit, in its tooltip and to a screen
// reader: "chiffre des centaines de mille : 2", "nombre de centaines de mille :
// 7 682"; and the number shown, as the window's description.
#pragma once

#include <QObject>
#include <QString>

#include <array>
#include <cstdint>

class QLabel;
class QWidget;

class CellDescriptions : public QObject {
public:
    // `cells` by position 1 to 9, index 0 unused.
    CellDescriptions(QWidget* window, const std::array<QLabel*, 10>& cells);

    // The number fixed, in units of the lowest cell, or -1 while none is;
    // the units stand at `unitsPosition`. With `digitByDigit`, the window's
    // description gives the digits one by one, not the number whole.
    void describe(std::int64_t number, int unitsPosition, bool digitByDigit = false);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    std::array<QLabel*, 10> cells_;
    // What each cell's tooltip tells now: the number of its column's units
    // (-1 for none) and its digit.
    struct Described {
        std::int64_t units = -2;
        QString digit;
    };
    std::array<Described, 10> described_;
};
