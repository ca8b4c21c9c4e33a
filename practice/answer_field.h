// SPDX-License-Identifier: GPL-3.0-or-later
// The field where "Écrire en lettres" takes the words typed. A key that
// writes a character is text here, never one of the window's one-letter
// keys (A Ajouter, T S'entraîner…); Enter and Escape go on to the window,
// which validates, and clears the words typed or stops, as in the other
// exercises.
#pragma once

#include <QLineEdit>

class AnswerField : public QLineEdit {
public:
    explicit AnswerField(QWidget* parent);

protected:
    bool event(QEvent* event) override;
};
