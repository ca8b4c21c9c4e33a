// SPDX-License-Identifier: GPL-3.0-or-later
#include "words_band.h"

#include "band_fit.h"
#include "band_markup.h"
#include "grouped_by_three.h"
#include "panel_design.h"

// Lines break where layOut() puts them, between two classes only.
WordsBand::WordsBand(QWidget* window) : Band(window, "nombreEnLettres", kPixels, Lines::Placed) {}

void WordsBand::setNumber(std::int64_t n, compteur::Orthographe orthographe, compteur::Region region)
{
    parts_ = {};
    decimal_ = false;
    if (n >= 0) {
        const compteur::ParClasse parts = compteur::nombreEnLettresParClasse(n, orthographe, region);
        for (std::size_t c = 0; c < parts.size(); ++c)
            parts_[c] = QString::fromStdString(parts[c]);
    }
    show(spoken(parts_[0] + parts_[1] + parts_[2]));
}

void WordsBand::setDecimal(const compteur::ParPartie& parts)
{
    for (std::size_t c = 0; c < parts.size(); ++c)
        parts_[c] = QString::fromStdString(parts[c]);
    decimal_ = true;
    show(spoken(parts_[0] + parts_[1] + parts_[2]));
}

// On one line when they fit, else each class on a line of its own, the font
// shrinking before one class's words would run past the band.
void WordsBand::layOut()
{
    if ((parts_[0] + parts_[1] + parts_[2]).isEmpty()) {
        clear();
        return;
    }
    QStringList lines;
    const int largest = font().pixelSize();
    const QFont scaled = fittedFont(font(), largest, largest * kLeastPixels / kPixels, [&](const QFont& f) {
        const QFontMetrics metrics(f);
        const auto fits = [&](const QString& text) { return metrics.horizontalAdvance(text) <= width(); };
        QString oneLine;
        lines.clear();
        bool eachFits = true;
        for (std::size_t c = 0; c < parts_.size(); ++c) {
            if (parts_[c].isEmpty())
                continue;
            // The millions' words first (a decimal number's mille): the class
            // of the cell 7, then 4, then 1.
            const int position = 7 - 3 * static_cast<int>(c);
            const QString html = colouredMarkup(parts_[c].trimmed(), design::classColour(position, decimal_));
            oneLine += html + (parts_[c].endsWith(QLatin1Char(' ')) ? QStringLiteral(" ") : QString());
            lines.append(html);
            eachFits = eachFits && fits(parts_[c].trimmed());
        }
        if (fits(parts_[0] + parts_[1] + parts_[2])) {
            lines = QStringList{oneLine};
            return true;
        }
        return eachFits;
    });
    setText(linesMarkup(lines, scaled.pixelSize()));
}
