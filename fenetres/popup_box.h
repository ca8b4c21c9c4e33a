// SPDX-License-Identifier: GPL-3.0-or-later
// The counter's pop-up message box, at the panel's scale.
#pragma once

class QString;

// Shows `text` in a modal box titled with the application's name, with one
// "OK" and no icon, centred on the screen; its text, button and margins are
// `scale` times their usual size. Returns once the user has closed it.
void showPopupBox(const QString& text, double scale);
