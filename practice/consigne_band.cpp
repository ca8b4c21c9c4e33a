// SPDX-License-Identifier: GPL-3.0-or-later
#include "consigne_band.h"

#include "answer_field.h"
#include "band_fit.h"
#include "grouped_by_three.h"
#include "panel_design.h"
#include "panel_layout.h"

#include <QAbstractTextDocumentLayout>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>

#include <cmath>

namespace {

const QColor kQuiet(192, 192, 192);
// The header's, the verdict's and what comes next, relative to the question.
constexpr double kSmall = 0.8;
// A little lighter than the window's navy: the field stands out as one.
const QColor kFieldGround(24, 24, 168);
// The answer's line, under the header and the question.
constexpr int kAnswerLine = 2;

QString escaped(const QString& text, int from, int length)
{
    return text.mid(from, length).toHtmlEscaped();
}

void setUp(QTextDocument& document, const QFont& font, int width, const QString& html)
{
    document.setDefaultFont(font);
    document.setDocumentMargin(0);
    document.setTextWidth(width);
    document.setHtml(html);
}

} // namespace

ConsigneBand::ConsigneBand(QWidget* window, PanelLayout& layout)
    : Band(window, "consigne", kPixels, Lines::Wrapped), layout_(layout), field_(new AnswerField(this)),
      repeat_(new QPushButton(QString::fromUtf8("Réécouter"), this))
{
    repeat_->setObjectName("Reecouter");
    repeat_->setToolTip(QString::fromUtf8("Réécouter le nombre (H)"));
    // Enter stays the window's: it validates the answer keyed.
    repeat_->setFocusPolicy(Qt::NoFocus);
    repeat_->hide();
    field_->setStyleSheet(QStringLiteral("QLineEdit { color: %1; background: %2; border: 1px solid %3; }")
                              .arg(design::kAqua.name(), kFieldGround.name(), kQuiet.name()));
    layout_.addBand(this, kHeight, kPixels, PanelLayout::BandPlace::First);
    // At another scale the lines may wrap otherwise: the band grows for
    // them, and shrinks only with a new text, never back and forth.
    layout_.afterLayout([this] {
        if (!isVisible())
            return;
        if (const int needed = neededHeight(); needed > height_)
            setHeight(needed);
    });
}

void ConsigneBand::showQuestion(const QString& header, const QString& question, const QString& answer,
                                const QString& next, bool typing, const WordsVerdict& verdict)
{
    score_ = false;
    lines_ = {{header, kQuiet, kSmall, false}, {question, design::kNeutral, 1.0, true}};
    if (!answer.isEmpty())
        lines_.push_back({answer, design::kAqua, 1.0, true});
    if (!verdict.text.isEmpty())
        lines_.push_back(verdictLine(verdict));
    lines_.push_back({next, kQuiet, kSmall, false});
    field_->setVisible(typing && !answer.isEmpty());
    showLines();
}

// As small as the quiet lines: with its rule, a correction takes three
// lines of the band.
ConsigneBand::Line ConsigneBand::verdictLine(const WordsVerdict& verdict)
{
    // As small as the quiet lines: with its rule, a correction is long.
    return {verdict.text, verdict.right ? design::kBravoGreen : design::kNeutral, kSmall, verdict.right, verdict.from,
            verdict.to};
}

void ConsigneBand::showRepeat(bool shown)
{
    repeat_->setVisible(shown);
}

void ConsigneBand::showScore(const QString& score, const QString& next, const WordsVerdict& verdict)
{
    score_ = true;
    field_->hide();
    repeat_->hide();
    lines_.clear();
    if (!verdict.text.isEmpty())
        lines_.push_back(verdictLine(verdict));
    lines_.push_back({score, design::kNeutral, double(kScorePixels) / kPixels, true});
    if (!next.isEmpty())
        lines_.push_back({next, kQuiet, kSmall, false});
    showLines();
}

void ConsigneBand::showLines()
{
    if (!notice_.isEmpty())
        lines_.push_back({notice_, design::kNeutral, kSmall, false});
    QStringList all;
    for (Line& l : lines_) {
        // Guillemets hold their words: no line begins with "»" or ends with "«".
        l.text.replace(QString::fromUtf8("« "), QString::fromUtf8("«\u00a0"))
            .replace(QString::fromUtf8(" »"), QString::fromUtf8("\u00a0»"));
        all << l.text;
    }
    placeRepeat();
    setHeight(neededHeight());
    show(spoken(all.join(QLatin1Char('\n'))));
}

void ConsigneBand::setHeight(int height)
{
    if (height == height_)
        return;
    height_ = height;
    layout_.setBandHeight(this, height);
}

int ConsigneBand::leastPixels() const
{
    return int(std::ceil(window()->font().pixelSize() / kSmall));
}

int ConsigneBand::neededHeight() const
{
    const qreal pixels = linesHeight(leastPixels()) / layout_.scale();
    return std::max(kHeight, int(std::ceil(pixels)) + PanelLayout::kBandOverlap + 1);
}

void ConsigneBand::placeRepeat()
{
    QFont small = font();
    small.setPixelSize(std::max(1, qRound(font().pixelSize() * kSmall)));
    repeat_->setFont(small);
    const QSize size = repeat_->sizeHint();
    repeat_->setGeometry(width() - size.width(), 0, size.width(), size.height());
    setContentsMargins(0, 0, repeat_->isHidden() ? 0 : size.width() + size.height() / 2, 0);
}

QString ConsigneBand::markup(int pixels) const
{
    QString html;
    for (const Line& l : lines_) {
        // A little room above each line: an accent on a capital, "É", stays
        // clear of the line above.
        html += QStringLiteral("<div style=\"color:%1; font-size:%2px; font-weight:%3; margin-top:%4px\">%5</div>")
                    .arg(l.colour.name())
                    .arg(qRound(pixels * l.size))
                    .arg(l.bold ? 700 : 400)
                    .arg(&l == &lines_.front() ? 0 : qRound(pixels * l.size * 0.2))
                    .arg(marked(l));
    }
    return html;
}

qreal ConsigneBand::linesHeight(int pixels) const
{
    QTextDocument document;
    setUp(document, font(), contentsRect().width(), markup(pixels));
    return document.size().height();
}

// The panel sets the font for its scale; the lines then take the largest
// size, down to the least, at which they fit the band.
void ConsigneBand::layOut()
{
    setAlignment(score_ ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
    // "Réécouter" first: the lines keep clear of it.
    placeRepeat();
    const QFont fitted = fittedFont(font(), font().pixelSize(), leastPixels(),
                                    [&](const QFont& f) { return linesHeight(f.pixelSize()) <= height(); });
    const QString html = markup(fitted.pixelSize());
    setText(html);
    if (!field_->isHidden())
        placeField(fitted, html);
}

// The first wrong word in red, bold and underlined: seen at a glance, and
// without its colour.
QString ConsigneBand::marked(const Line& line)
{
    if (line.markFrom >= line.markTo)
        return line.text.toHtmlEscaped();
    return escaped(line.text, 0, line.markFrom)
           + QStringLiteral("<span style=\"color:%1; font-weight:700; text-decoration:underline\">%2</span>")
                 .arg(design::kRed.name(), escaped(line.text, line.markFrom, line.markTo - line.markFrom))
           + escaped(line.text, line.markTo, -1);
}

void ConsigneBand::placeField(const QFont& font, const QString& html)
{
    QTextDocument document;
    setUp(document, font, contentsRect().width(), html);
    const QTextBlock answer = document.findBlockByNumber(kAnswerLine);
    const QRectF line = document.documentLayout()->blockBoundingRect(answer);
    const QTextLine text = answer.layout()->lineAt(0);
    QFont typed = font;
    typed.setPixelSize(qRound(font.pixelSize() * lines_[kAnswerLine].size));
    field_->setFont(typed);
    const int left = qRound(line.left() + text.x() + text.naturalTextWidth()) + typed.pixelSize() / 3;
    field_->setGeometry(left, qRound(line.top()), contentsRect().width() - left, qRound(line.height()));
}
