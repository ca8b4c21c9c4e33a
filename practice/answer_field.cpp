// SPDX-License-Identifier: GPL-3.0-or-later
#include "answer_field.h"

#include <QApplication>
#include <QKeyEvent>

AnswerField::AnswerField(QWidget* parent) : QLineEdit(parent)
{
    setObjectName("reponseEnLettres");
    setAccessibleName(QString::fromUtf8("Ta réponse"));
    // Words as typed: no correction, no completion.
    setInputMethodHints(Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
    hide();
}

void AnswerField::takeFocus()
{
    if (QWidget* focused = QApplication::focusWidget(); focused != this)
        from_ = focused;
    setFocus();
}

void AnswerField::giveFocusBack()
{
    if (!hasFocus())
        return;
    // Greyed since, it passes them on along the window's tab order.
    if (from_ && from_->isEnabled() && from_->isVisible())
        from_->setFocus();
    else
        focusNextChild();
}

bool AnswerField::event(QEvent* event)
{
    // Shortcuts are matched before the focused widget sees the key: one that
    // writes a character, shifted or not, is claimed as text first.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool command = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        if (!command && !key->text().isEmpty() && key->text().at(0).isPrint()) {
            key->accept();
            return true;
        }
    }
    return QLineEdit::event(event);
}
