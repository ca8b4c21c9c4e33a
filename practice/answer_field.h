// SPDX-License-Identifier: GPL-3.0-or-later
// The field where "Écrire en lettres" takes the words typed. A key that
// writes a character is text here, never one of the window's one-letter
// keys (A Ajouter, T S'entraîner…); Enter and Escape go on to the window,
// which validates, and clears the words typed or stops, as in the other
// exercises.
#pragma once

#include <QLineEdit>
#include <QPointer>

class AnswerField : public QLineEdit {
public:
    explicit AnswerField(QWidget* parent);

    // The keys for the words, until they are judged: the focus then goes
    // back where it was, never to the window itself, whose title a screen
    // reader would read again after each answer.
    void takeFocus();
    void giveFocusBack();

protected:
    bool event(QEvent* event) override;

private:
    QPointer<QWidget> from_;
};
