// SPDX-License-Identifier: GPL-3.0-or-later
// The counter's pop-up message box, at the panel's scale.
#pragma once

class QString;
class QWidget;

// Shows `text` in a dialog of `owner`, modal, titled with the application's
// name, with one "OK", no icon and no minimise or maximise button, at least
// as wide as its title and centred on the screen that holds `owner`; its
// text, button and margins are `scale` times their usual size. Returns once
// the user has closed it.
void showPopupBox(QWidget* owner, const QString& text, double scale);
