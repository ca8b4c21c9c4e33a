// SPDX-License-Identifier: GPL-3.0-or-later
#include "popup_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>

namespace {

// Centred on its owner's screen once its size is known, just before it maps.
class PopupBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        const QScreen* screen = parentWidget() ? parentWidget()->screen() : this->screen();
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
};

// The title bar's text, in bold as most window managers draw it, with room
// for the close button, the window icon and the frame on either side.
int titleWidth(const QMessageBox& box)
{
    QFont title = QApplication::font();
    title.setBold(true);
    const QFontMetrics metrics(title);
    const int button = box.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    return metrics.horizontalAdvance(box.windowTitle()) + 4 * button;
}

} // namespace

void showPopupBox(QWidget* owner, const QString& text, double scale)
{
    PopupBox box(QMessageBox::NoIcon, QApplication::applicationName(), text, QMessageBox::Ok, owner,
                 Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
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
    // QMessageBox sizes itself to its text and ignores a minimum width; a
    // spacer across its grid is the one width it keeps.
    auto* grid = static_cast<QGridLayout*>(box.layout());
    grid->addItem(new QSpacerItem(titleWidth(box), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
    box.exec();
}
