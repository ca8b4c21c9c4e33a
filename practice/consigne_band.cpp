// SPDX-License-Identifier: GPL-3.0-or-later
#include "consigne_band.h"

#include "band_fit.h"
#include "grouped_by_three.h"
#include "panel_design.h"

#include <QTextDocument>

namespace {

const QColor kQuiet(192, 192, 192);

} // namespace

ConsigneBand::ConsigneBand(QWidget* window) : Band(window, "consigne", kPixels, Lines::Wrapped) {}

void ConsigneBand::showQuestion(const QString& header, const QString& question, const QString& answer,
                                const QString& next)
{
    score_ = false;
    lines_ = {{header, kQuiet, 0.8, false}, {question, design::kNeutral, 1.0, true}};
    if (!answer.isEmpty())
        lines_.push_back({answer, design::kAqua, 1.0, true});
    lines_.push_back({next, kQuiet, 0.8, false});
    showLines();
}

void ConsigneBand::showScore(const QString& score, const QString& next)
{
    score_ = true;
    lines_ = {{score, design::kNeutral, double(kScorePixels) / kPixels, true}};
    if (!next.isEmpty())
        lines_.push_back({next, kQuiet, 0.8, false});
    showLines();
}

void ConsigneBand::showLines()
{
    if (!notice_.isEmpty())
        lines_.push_back({notice_, design::kNeutral, 0.8, false});
    QStringList all;
    for (const Line& l : lines_)
        all << l.text;
    show(spoken(all.join(QLatin1Char('\n'))));
}

// The panel sets the font for its scale; the lines then take the largest
// size, down to the least, at which they fit the band.
void ConsigneBand::layOut()
{
    setAlignment(score_ ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
    const double scale = double(height()) / (kHeight - 2);
    QString html;
    const auto markup = [this, &html](int pixels) {
        html.clear();
        for (const Line& l : lines_) {
            html += QStringLiteral("<div style=\"color:%1; font-size:%2px; font-weight:%3\">%4</div>")
                        .arg(l.colour.name())
                        .arg(qRound(pixels * l.size))
                        .arg(l.bold ? 700 : 400)
                        .arg(l.text.toHtmlEscaped());
        }
    };
    const int largest = std::max(1, qRound(kPixels * scale));
    fittedFont(font(), largest, qRound(kLeastPixels * scale), [&](const QFont& f) {
        markup(f.pixelSize());
        QTextDocument document;
        document.setDefaultFont(f);
        document.setDocumentMargin(0);
        document.setTextWidth(width());
        document.setHtml(html);
        return document.size().height() <= height();
    });
    setText(html);
}
