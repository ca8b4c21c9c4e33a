// SPDX-License-Identifier: GPL-3.0-or-later
// The author window: the credit, and a button that hides it again.
#pragma once

#include "design_scaler.h"
#include "navy_window.h"

class QLabel;
class QPushButton;

class TForm3 : public NavyWindow {
    Q_OBJECT

public:
    // A window of `owner`'s, when given, so that it stays above it.
    explicit TForm3(QWidget* owner = nullptr);

    void Button1Click();
    // The design's size, which the window scales from.
    QSize sizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* Button1 = nullptr;
    DesignScaler scaler_;
    bool fitted_ = false;
};
