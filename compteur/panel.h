// SPDX-License-Identifier: GPL-3.0-or-later
// The operations the counter needs from the window that shows it. The counter
// keeps no number of its own: its state is the text of nine digit cells, the
// message line and the buttons' enabled flags, all held by the panel.
#pragma once

#include <string>
#include <string_view>

namespace compteur {

// The buttons whose enabled flag is part of the counter's state; the comma
// is shown for decimal numbers only. Effacer takes back the last key, and is
// on while there is one to take back.
enum class Button {
    Raz,
    zero, un, deux, trois, quatre, cinq, six, sept, huit, neuf,
    Valider,
    Suivant, Ajouter,
    Precedent, Retrancher,
    virgule,
    Effacer,
};
inline constexpr int kButtonCount = 18;

// Cells are numbered by position from the right: for whole numbers 1 is
// Unites and 9 Cdemillions; for decimal numbers 1 is the thousandths and 4
// the units.
inline constexpr int kCellCount = 9;

class Panel {
public:
    virtual ~Panel() = default;

    // The cell's text: empty, or one character '0' to '9'.
    virtual std::string cellText(int position) const = 0;
    virtual void setCellText(int position, std::string_view text) = 0;
    virtual void setMessageLine(std::string_view text) = 0;
    virtual void setButtonEnabled(Button button, bool enabled) = 0;
    virtual bool buttonEnabled(Button button) const = 0;
    // Modal: returns once the user has closed the box.
    virtual void showPopup(std::string_view text) = 0;
};

} // namespace compteur
