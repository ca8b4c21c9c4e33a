// SPDX-License-Identifier: GPL-3.0-or-later
// What a key press means to the counter's panel, whatever the keyboard's layout.
#pragma once

class QKeyEvent;

// The character that names the key in the buttons' key lists: '0' to '9'
// for a digit, a lower-case letter, '+', '-', '\r' for Return and Enter,
// '\b' for Backspace and Delete, or 0 when the key means nothing to the
// panel. Keys with Ctrl, Alt or Meta
// mean nothing: Alt with a letter is the buttons' own mnemonic.
char keyCharacter(const QKeyEvent& event);
