/*
 * Builds the author window, a top-level navy window with the credit in silver and a Retour button.
 * Hiding it with Retour or closing it keeps the object alive, so the main window's picture can
 * show it again. It is not counted when Qt decides whether the last window has closed.
 */
#include "Unit3.h"

#include "Unit1.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

const QColor kSilver(192, 192, 192);

QLabel* silverLabel(QWidget* parent, const char* name, const QString& text, QRect rect,
                    int pixels)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    QFont font("MS Sans Serif");
    font.setPixelSize(pixels);
    label->setFont(font);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, kSilver);
    // With every resolve bit set, the label takes this palette whole instead of merging it with
    // the window's.
    p.setResolveMask(~QPalette::ResolveMask(0));
    label->setPalette(p);
    // Grown from its left, top corner to show every line whole.
    const QFontMetrics metrics = label->fontMetrics();
    const QStringList lines = text.split('\n');
    int width = 0;
    for (const QString& line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    // Two lines at a line spacing of 13 need a height of 26, so the label grows past its design
    // height of 13.
    const QSize needed(width, metrics.lineSpacing() * static_cast<int>(lines.size()));
    label->setGeometry(QRect(rect.topLeft(), needed.expandedTo(rect.size())));
    return label;
}

} // namespace

TForm3::TForm3(QWidget* parent) : NavyWindow(parent, Qt::Window)
{
    setObjectName("Form3");
    setWindowTitle("Auteur");
    // Outer 199 x 208 less the frame, as for the main window.
    move(256, 166);
    resize(191, 181);
    QFont font("MS Sans Serif");
    font.setPixelSize(11);
    setFont(font);
    // Only the main window keeps the program running.
    setAttribute(Qt::WA_QuitOnClose, false);

    silverLabel(this, "Label1", QString::fromUtf8("©"), {32, 35, 11, 20}, 16);
    silverLabel(this, "Label2",
                QString::fromUtf8(kAuteur) + '\n' + QString::fromUtf8(kMoisDeSortie),
                {49, 38, 114, 13}, 11);

    auto* Button1 = new QPushButton("&Retour", this);
    Button1->setObjectName("Button1");
    Button1->setGeometry(58, 109, 75, 25);
    Button1->setCursor(Qt::PointingHandCursor);
    Button1->setFocus();
    connect(Button1, &QPushButton::clicked, this, &TForm3::Button1Click);
}

void TForm3::Button1Click()
{
    // Only hidden, so Image1Click can show the same window again.
    hide();
}
