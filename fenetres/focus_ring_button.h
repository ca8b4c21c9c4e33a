// SPDX-License-Identifier: GPL-3.0-or-later
// A push button whose keyboard focus shows as a thick ring, plain to see on
// a projected board: the style's own focus mark is a faint dotted line.
#pragma once

#include <QPushButton>

class FocusRingButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};
