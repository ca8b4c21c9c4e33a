// SPDX-License-Identifier: GPL-3.0-or-later
#include "navy_window.h"

#include <QPaintEvent>
#include <QPainter>

NavyWindow::NavyWindow(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    // The ground is all painted here: Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void NavyWindow::paintEvent(QPaintEvent* event)
{
    QPainter(this).fillRect(event->rect(), kNavy);
}
