// SPDX-License-Identifier: GPL-3.0-or-later
#include "decomposition_band.h"

#include "band_fit.h"
#include "band_markup.h"
#include "grouped_by_three.h"
#include "panel_design.h"

// Lines break where layOut() puts them, before a " + " only.
DecompositionBand::DecompositionBand(QWidget* window) : Band(window, "decomposition", kPixels, Lines::Placed) {}

// The terms are kept for layOut(), which builds the coloured lines from them. show() gets the
// whole decomposition as spoken text, with no-break spaces and hyphens between letters made plain
// spaces. For -1 there are no terms and the text is empty. With decimaux_ false, layOut() colours
// each term by the whole numbers' classes.
void DecompositionBand::setNumber(std::int64_t n, compteur::FormeDecomposition forme)
{
    decimaux_ = false;
    terms_ = n >= 0 ? compteur::decomposition(n, forme) : std::vector<compteur::Terme>();
    show(n >= 0 ? spoken(QString::fromStdString(compteur::decompositionEnTexte(n, forme))) : QString());
}

// As setNumber(), but decimaux_ makes layOut() ask design::classColour for the decimal table's
// colours. nullptr leaves no terms and an empty text.
void DecompositionBand::setDecimal(const compteur::NombreDecimal* n, compteur::FormeDecomposition forme)
{
    decimaux_ = true;
    terms_ = n ? compteur::decomposition(*n, forme) : std::vector<compteur::Terme>();
    show(n ? spoken(QString::fromStdString(compteur::decompositionEnTexte(*n, forme))) : QString());
}

// As many terms on a line as fit, the next line starting with "+ "; the font
// shrinks, down to the least size, until every line fits the band's width
// and the lines its height.
void DecompositionBand::layOut()
{
    if (terms_.empty()) {
        clear();
        return;
    }
    // The least size follows the current size in the design's ratio. For example, 32 px gives 32 *
    // 13 / 16 = 26 px, and 20 px gives 260 / 16, which integer division makes 16 px.
    const int largest = font().pixelSize();
    const QString plus = colouredMarkup(QStringLiteral(" + "), design::kNeutral);
    QStringList lines;
    // Each trial font clears `lines` and builds them again, so setText() uses the lines of the
    // last font tried.
    const QFont scaled = fittedFont(font(), largest, largest * kLeastPixels / kPixels, [&](const QFont& f) {
        const QFontMetrics metrics(f);
        lines.clear();
        QString line;
        // `shown` is the current line's plain text, which is what gets measured, since the markup
        // in `line` has no width of its own.
        QString shown;
        bool fits = true;
        for (const compteur::Terme& term : terms_) {
            const QString text = QString::fromStdString(term.texte);
            const QString html = colouredMarkup(text, design::classColour(term.position, decimaux_));
            if (shown.isEmpty()) {
                shown = text;
                line = html;
            } else if (metrics.horizontalAdvance(shown + QStringLiteral(" + ") + text) <= width()) {
                shown += QStringLiteral(" + ") + text;
                line += plus + html;
            } else {
                // The finished line is checked again, because a single term wider than the band
                // makes the font fail.
                fits = fits && metrics.horizontalAdvance(shown) <= width();
                lines << line;
                // A new line starts with "+ ", so that no line ends on a sign.
                shown = QStringLiteral("+ ") + text;
                line = colouredMarkup(QStringLiteral("+ "), design::kNeutral) + html;
            }
        }
        fits = fits && metrics.horizontalAdvance(shown) <= width();
        lines << line;
        // The lines must also fit the height: lineSpacing times their count.
        return fits && metrics.lineSpacing() * lines.size() <= height();
    });
    setText(linesMarkup(lines, scaled.pixelSize()));
}
