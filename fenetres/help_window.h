// SPDX-License-Identifier: GPL-3.0-or-later
// The help text in a window of the program's own, for when the desktop has
// nothing to open it with or no help file is found.
#pragma once

#include <QPlainTextEdit>

// Shows the help: the first help file found in `folders`, opened by the
// desktop; when none is found or nothing on the desktop opens it, the help
// compiled into the program, in `owner`'s own help window at `scale`.
void showHelp(QWidget* owner, const QStringList& folders, double scale);

class HelpWindow : public QPlainTextEdit {
public:
    // A window of `owner`'s, so that it stays above it, full screen included.
    explicit HelpWindow(QWidget* owner);

    // Shows the window with its text at `scale` times the usual size.
    void showScaled(double scale);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
