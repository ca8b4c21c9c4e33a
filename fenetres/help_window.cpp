// SPDX-License-Identifier: GPL-3.0-or-later
#include "help_window.h"

#include "help_file.h"
#include "help_opener.h"
#include "window_placement.h"

#include <QFile>
#include <QFontDatabase>
#include <QKeyEvent>

namespace {
// The help text's table of keys lines up in a fixed-width font.
constexpr int kTextPixels = 13;
// The window's size in characters of the fixed font: kColumns widths of an 'M' across, kLines line
// spacings down.
constexpr int kColumns = 82;
constexpr int kLines = 36;
} // namespace

HelpWindow::HelpWindow(QWidget* owner) : QPlainTextEdit(owner)
{
    setWindowFlag(Qt::Window);
    setObjectName("FormAide");
    setWindowTitle("Aide de Numerilo");
    setReadOnly(true);
    // Long lines wrap rather than scroll sideways, at the board's large sizes.
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // The help text is compiled into the resources; if it cannot be opened, the window stays
    // empty.
    QFile text(QStringLiteral(":/Numerilo.txt"));
    if (text.open(QIODevice::ReadOnly))
        setPlainText(QString::fromUtf8(text.readAll()));
}

void showHelp(QWidget* owner, const QStringList& folders, double scale)
{
    // The lambda holds its own copies of owner and scale: it is called directly when no help file
    // is found, and handed to openWithDesktop as the fallback.
    const auto ownHelp = [owner, scale] {
        // Made once, and shown again at each call.
        auto* window = static_cast<HelpWindow*>(
            owner->findChild<QPlainTextEdit*>(QStringLiteral("FormAide"), Qt::FindDirectChildrenOnly));
        if (!window)
            window = new HelpWindow(owner);
        window->showScaled(scale);
    };
    const QString help = findHelpFile(folders);
    // An empty path means no help file was found in any folder.
    if (help.isEmpty())
        ownHelp();
    else
        openWithDesktop(help, owner, ownHelp);
}

void HelpWindow::showScaled(double scale)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // At scale 1.5 the font is qRound(19.5) = 20 px; the size below follows that font.
    font.setPixelSize(qRound(kTextPixels * scale));
    setFont(font);
    const QFontMetrics metrics(font);
    resize(metrics.horizontalAdvance(QLatin1Char('M')) * kColumns, metrics.lineSpacing() * kLines);
    placeOnScreen(this, parentWidget());
    show();
    // Raised and activated too, so a help window that is already open comes to the front.
    raise();
    activateWindow();
}

void HelpWindow::keyPressEvent(QKeyEvent* event)
{
    // Escape closes the window; every other key goes to the read-only text, where it only moves or
    // selects.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}
