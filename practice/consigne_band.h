// SPDX-License-Identifier: GPL-3.0-or-later
// The practice question, in a band of the panel under the cells: in the
// panel's style and at its scale, wrapping between words and after the
// hyphens of rectified numbers, the font shrinking to fit the band.
#pragma once

#include <QLabel>

class ConsigneBand : public QLabel {
public:
    // How much taller the panel's design is while a question is shown.
    static constexpr int kHeight = 64;
    static constexpr int kPixels = 16;
    static constexpr int kLeastPixels = 12;

    explicit ConsigneBand(QWidget* window);

    void setConsigne(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fit();

    int designPixels_ = kPixels;
};
