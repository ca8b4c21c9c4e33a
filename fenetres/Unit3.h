// The author window: the credit, and a button that hides it again.
#pragma once

#include "design_scaler.h"
#include "navy_window.h"

class QLabel;

class TForm3 : public NavyWindow {
    Q_OBJECT

public:
    explicit TForm3(QWidget* parent = nullptr);

    void Button1Click();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    DesignScaler scaler_;
    bool fitted_ = false;
};
