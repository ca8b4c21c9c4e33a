// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says at once, wherever the focus is.
#pragma once

#include <QWidget>

// Qt 6.4 has no announcement for screen readers. What Orca does say, with
// Qt's AT-SPI bridge, is a notification as it shows: this invisible widget,
// reported as a notification named with the text, is hidden and shown again
// for each announcement. (A new name or description of the focused control
// is not said: Qt sends the control, not the text, with those events.)
class Announcement : public QWidget {
    Q_OBJECT

public:
    explicit Announcement(QWidget* window);

    void announce(const QString& text);
    // Said at once, while a pop-up of the window has the focus: what it is.
    void announceNow(const QString& text);

private:
    bool hasFocusWindow() const;
    void show(const QString& text);

    QString waiting_;
};
