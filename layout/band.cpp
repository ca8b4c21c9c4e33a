// SPDX-License-Identifier: GPL-3.0-or-later
#include "band.h"

#include "application.h"

Band::Band(QWidget* window, const char* name, int pixels, Lines lines) : QLabel(window)
{
    setObjectName(name);
    setWordWrap(lines == Lines::Wrapped);
    setTextFormat(Qt::RichText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFont(designFont(kSansSerif, pixels, true));
}

// The accessible name holds the whole text, so a screen reader reads it at once; layOut then fits
// it to the band's present size.
void Band::show(const QString& heard)
{
    setAccessibleName(heard);
    layOut();
}

void Band::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    layOut();
}
