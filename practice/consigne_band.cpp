// SPDX-License-Identifier: GPL-3.0-or-later
#include "consigne_band.h"

#include "application.h"
#include "panel_design.h"

ConsigneBand::ConsigneBand(QWidget* window) : QLabel(window)
{
    setObjectName("consigne");
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFont(designFont(kSansSerif, kPixels, true));
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, design::kNeutral);
    setPalette(colours);
}

void ConsigneBand::setConsigne(const QString& text)
{
    setText(text);
    setAccessibleName(text);
    fit();
}

void ConsigneBand::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    fit();
}

// The panel sets the font for its scale; the text then takes the largest
// size, down to the least, at which it fits the band.
void ConsigneBand::fit()
{
    QFont scaled = font();
    const double scale = double(height()) / (kHeight - 2);
    const int largest = std::max(1, qRound(kPixels * scale));
    const int least = std::max(1, qRound(kLeastPixels * scale));
    for (int pixels = largest; pixels >= least; --pixels) {
        scaled.setPixelSize(pixels);
        const QRect needed = QFontMetrics(scaled).boundingRect(QRect(0, 0, width(), 10000),
                                                              Qt::TextWordWrap, text());
        if (needed.height() <= height())
            break;
    }
    if (scaled.pixelSize() != font().pixelSize())
        setFont(scaled);
}
