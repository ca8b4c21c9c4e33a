// SPDX-License-Identifier: GPL-3.0-or-later
#include "popup_box.h"

#include <QApplication>
#include <QLayout>
#include <QMessageBox>
#include <QAbstractButton>

void showPopupBox(const QString& text, double scale)
{
    // No parent: the box is centred on the screen, not on the window.
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), text, QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    // A plain "OK", without the picture some desktop styles put on it.
    QAbstractButton* ok = box.button(QMessageBox::Ok);
    ok->setIcon(QIcon());
    if (scale != 1.0) {
        // The style pads the button by fixed amounts: scale its whole size.
        ok->setMinimumSize(ok->sizeHint() * scale);
        // On the board the panel is larger: so are the box's text and button.
        QFont font = box.font();
        if (font.pixelSize() > 0)
            font.setPixelSize(qRound(font.pixelSize() * scale));
        else
            font.setPointSizeF(font.pointSizeF() * scale);
        box.setFont(font);
        QLayout* layout = box.layout();
        const QMargins m = layout->contentsMargins();
        layout->setContentsMargins(qRound(m.left() * scale), qRound(m.top() * scale),
                                   qRound(m.right() * scale), qRound(m.bottom() * scale));
        if (layout->spacing() > 0)
            layout->setSpacing(qRound(layout->spacing() * scale));
    }
    box.exec();
}
