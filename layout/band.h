// SPDX-License-Identifier: GPL-3.0-or-later
// A band under the cells (the number in words, decomposed, a practice
// question): rich text in the panel's style, laid out again whenever its
// size or its text changes, its font shrinking to fit (band_fit.h), and read
// whole by a screen reader rather than line by line.
#pragma once

#include <QLabel>

class Band : public QLabel {
public:
    enum class Lines {
        Placed,  // broken where the band puts them
        Wrapped, // wrapped by the label
    };

protected:
    // Named `name`, in the panel's bold sans serif of `pixels` at scale 1.
    Band(QWidget* window, const char* name, int pixels, Lines lines);

    // A new text: `heard` is what a screen reader reads, then the band is laid out.
    void show(const QString& heard);
    // Fits the text to the band as it is now.
    virtual void layOut() = 0;

    void resizeEvent(QResizeEvent* event) override;
};
