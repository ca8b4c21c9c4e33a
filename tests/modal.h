// SPDX-License-Identifier: GPL-3.0-or-later
// The results' windows are modal, each opened by a step that returns when
// it closes: what a test does in them is set to run first.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

// Runs `act` on the modal window that the next step opens; a window that
// `act` leaves open, its check failed, is closed.
inline void onModal(std::function<void(QWidget*)> act)
{
    QTimer::singleShot(0, [act] {
        QWidget* modal = QApplication::activeModalWidget();
        act(modal);
        if (auto* dialog = qobject_cast<QDialog*>(modal); dialog && dialog->isVisible())
            dialog->reject();
    });
}

// The window given the focus, as the window manager gives it. A modal
// window counts as active as soon as its owner is: wait for the focus.
inline bool activated(QWidget* w)
{
    w->activateWindow();
    return QTest::qWaitFor([w] { return QApplication::activeWindow() == w; });
}

inline void clickIn(QWidget* w, const char* name)
{
    QPushButton* b = w->findChild<QPushButton*>(name);
    QVERIFY2(b, name);
    b->click();
}
