// SPDX-License-Identifier: GPL-3.0-or-later
#include "step_marks.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QVariantAnimation>

namespace {

// How long a step's mark takes to fade away.
constexpr int kMarkMilliseconds = 1000;
// Translucent white; paint multiplies its alpha by the fade's value.
const QColor kMark(255, 255, 255, 100);

} // namespace

// Cells are indexed by position, so index 0 is not watched; filtering their moves and resizes lets
// the marks follow them.
StepMarks::StepMarks(QWidget* window, const std::array<QLabel*, 10>& cells)
    : QObject(window), window_(window), cells_(cells), fade_(new QVariantAnimation(this))
{
    fade_->setObjectName("marquePas");
    fade_->setDuration(kMarkMilliseconds);
    fade_->setStartValue(1.0);
    fade_->setEndValue(0.0);
    // Bright for most of the second, then gone.
    fade_->setEasingCurve(QEasingCurve::InQuad);
    // Only the marked cells are painted again as the mark fades.
    connect(fade_, &QVariantAnimation::valueChanged, this, [this] { window_->update(markedArea()); });
    // The area is updated before marked_ is cleared, since markedArea reads it.
    connect(fade_, &QVariantAnimation::finished, this, [this] {
        window_->update(markedArea());
        marked_.clear();
    });
    for (std::size_t p = 1; p < cells_.size(); ++p)
        cells_[p]->installEventFilter(this);
}

void StepMarks::mark(std::vector<int> positions)
{
    // The old marks' area is updated first, so they are erased where the new ones do not fall.
    window_->update(markedArea());
    marked_ = std::move(positions);
    if (held_) {
        // While held, the marks stay at full strength: paint ignores the fade then.
        fade_->stop();
        window_->update(markedArea());
        return;
    }
    // Restarting a running fade is much cheaper than starting it anew.
    if (fade_->state() == QAbstractAnimation::Running)
        fade_->setCurrentTime(0);
    else
        fade_->start();
}

void StepMarks::setHeld(bool held)
{
    if (held_ == held)
        return;
    held_ = held;
    if (!held)
        mark({});
}

void StepMarks::frame(int position)
{
    framed_ = position;
    repaint();
}

bool StepMarks::eventFilter(QObject* watched, QEvent* event)
{
    // Only after something was painted, so the old place is erased and the new one drawn.
    if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && !painted_.isEmpty())
        repaint();
    return QObject::eventFilter(watched, event);
}

void StepMarks::repaint()
{
    // The last area painted joined to the current ones, so both where a mark was and where it now
    // is are redrawn.
    window_->update(painted_ | frameRect() | markedArea());
}

QRect StepMarks::markRect(int position) const
{
    const QRect cell = cells_[static_cast<std::size_t>(position)]->geometry();
    // A 24-pixel cell gets a 3-pixel margin, so a 7 × 24 cell is marked over 13 × 30.
    const int margin = cell.height() / 8;
    return cell.adjusted(-margin, -margin, margin, margin);
}

QRect StepMarks::markedArea() const
{
    QRect area;
    for (int p : marked_)
        area |= markRect(p);
    return area;
}

QRect StepMarks::frameRect() const
{
    return framed_ > 0 ? markRect(framed_) : QRect();
}

void StepMarks::paint(QPainter& painter) const
{
    // Recorded so that a later move or resize erases exactly what this paint drew.
    painted_ = frameRect() | markedArea();
    if (framed_ > 0) {
        // In the colour of the cell's class, as its digit.
        QLabel* cell = cells_[static_cast<std::size_t>(framed_)];
        // A 24-pixel cell gives a 2-pixel pen; the rectangle is inset by half the pen on each side
        // so the stroke stays inside frameRect.
        const int width = std::max(1, cell->height() / 12);
        painter.setPen(QPen(cell->palette().color(QPalette::WindowText), width));
        painter.drawRect(frameRect().adjusted(width / 2, width / 2, -(width + 1) / 2, -(width + 1) / 2));
    }
    if (marked_.empty())
        return;
    QColor colour = kMark;
    // The fade goes from 1 to 0 along InQuad, so the mark is still strong through most of its
    // second.
    colour.setAlphaF(kMark.alphaF() * (held_ ? 1.0 : fade_->currentValue().toReal()));
    for (int p : marked_)
        painter.fillRect(markRect(p), colour);
}
