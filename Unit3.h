// The author window: the credit, and a button that hides it again.
#pragma once

#include "Unit1.h"

class TForm3 : public NavyWindow {
    Q_OBJECT

public:
    explicit TForm3(QWidget* parent = nullptr);

    void Button1Click();
};
