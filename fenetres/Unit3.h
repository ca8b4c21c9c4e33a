// SPDX-License-Identifier: GPL-3.0-or-later
// The author window: the credit, and a button that hides it again.
#pragma once

#include "design_scaler.h"

#include <QDialog>

class QLabel;
class QPushButton;

// A dialog: Return presses its default button, "&Retour", and Escape closes
// it, as in any dialog. Shown without blocking the main window.
class TForm3 : public QDialog {
    Q_OBJECT

public:
    // A window of `owner`'s, when given, so that it stays above it.
    explicit TForm3(QWidget* owner = nullptr);

    void Button1Click();
    // The design's size, which the window scales from.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* Button1 = nullptr;
    DesignScaler scaler_;
    bool fitted_ = false;
};
