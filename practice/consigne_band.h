// SPDX-License-Identifier: GPL-3.0-or-later
// The practice band, the first under the cells: the question with its number
// in the series, the answer field where there is one, "Réécouter" for a
// dictation, the words' verdict
// with its first wrong word marked, and what to do next;
// at the end, the score alone, large. In the panel's style and at its scale,
// the font shrinking to fit the band, never below the keypad's: a longer
// text makes the band taller.
#pragma once

#include "band.h"

#include <vector>

class AnswerField;
class PanelLayout;
class QPushButton;

// A verdict in words, its wrong words [from, to) marked.
struct WordsVerdict {
    QString text;
    int from = 0;
    int to = 0;
    bool right = false;
};

class ConsigneBand : public Band {
public:
    // How much taller the panel's design is while the band is shown, at
    // the least: a longer text takes more.
    static constexpr int kHeight = 96;
    static constexpr int kPixels = 16;
    static constexpr int kScorePixels = 24;

    // Made as the first band of `layout`.
    ConsigneBand(QWidget* window, PanelLayout& layout);

    // "Question 3 sur 10", the question, "Ta réponse : 474" (or nothing),
    // and what to do next. With `typing`, the field for words follows the
    // answer's "Ta réponse : "; a verdict in words comes under the answer.
    void showQuestion(const QString& header, const QString& question, const QString& answer,
                      const QString& next, bool typing = false, const WordsVerdict& verdict = {});
    // Where the words are typed, shown while typing.
    AnswerField* field() const { return field_; }
    // "Réécouter", at the band's top right while `shown`: a dictated
    // number said again.
    QPushButton* repeat() const { return repeat_; }
    void showRepeat(bool shown);
    // The score, large, and what comes next; above it, the last words'
    // verdict, if any.
    void showScore(const QString& score, const QString& next, const WordsVerdict& verdict = {});
    // Said under either, in the band's own white, until it is emptied:
    // answers not yet written.
    void setNotice(const QString& notice) { notice_ = notice; }

private:
    struct Line {
        QString text;
        QColor colour;
        // Relative to the question's size.
        double size;
        bool bold;
        // Marked: [markFrom, markTo), empty for none.
        int markFrom = 0;
        int markTo = 0;
    };
    static Line verdictLine(const WordsVerdict& verdict);
    // Names the band with its lines and fits them.
    void showLines();
    // The lines at the largest size, down to the least, at which they fit.
    void layOut() override;
    // The lines' markup with the question at `pixels`.
    QString markup(int pixels) const;
    // The lines' height in pixels at `pixels`, in the band's width.
    qreal linesHeight(int pixels) const;
    // The question's least size: the smallest line as large as the
    // keypad's keys, which take the window's font.
    int leastPixels() const;
    // The design height the lines need at their least size, kHeight at the least.
    int neededHeight() const;
    void setHeight(int height);
    // "Réécouter" at the top right, as large as the quiet lines.
    void placeRepeat();
    static QString marked(const Line& line);
    // The field over the answer line, after its text, in its font.
    void placeField(const QFont& font, const QString& html);

    PanelLayout& layout_;
    // The band's height in the design.
    int height_ = kHeight;
    std::vector<Line> lines_;
    AnswerField* field_;
    QPushButton* repeat_;
    QString notice_;
    bool score_ = false;
};
