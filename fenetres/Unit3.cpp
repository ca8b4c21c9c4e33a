// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit3.h"

#include "application.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

const QColor kSilver(192, 192, 192);
// The client area: the outer 199 x 208 less the frame, as for the main window.
constexpr QSize kForm3Size(191, 181);
constexpr int kWindowFontPixels = 11;

QLabel* silverLabel(QWidget* parent, const char* name, const QString& text, int pixels)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(designFont(kSansSerif, pixels));
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, kSilver);
    p.setResolveMask(~QPalette::ResolveMask(0));
    label->setPalette(p);
    return label;
}

} // namespace

TForm3::TForm3(QWidget* owner)
    : NavyWindow(owner, Qt::Window), scaler_(this, kForm3Size, kWindowFontPixels)
{
    setObjectName("Form3");
    setWindowTitle("Auteur");
    resize(kForm3Size);
    setFont(designFont(kSansSerif, kWindowFontPixels));
    // Only the main window keeps the program running.
    setAttribute(Qt::WA_QuitOnClose, false);

    Label1 = silverLabel(this, "Label1", QString::fromUtf8("©"), 16);
    scaler_.add(Label1, {32, 35, 11, 20}, 16, DesignScaler::Fit::GrowWithText);
    // The credit on two lines: on one it would run past the window's edge.
    Label2 = silverLabel(this, "Label2",
                         QString::fromUtf8(kAuteur) + '\n' + QString::fromUtf8(kMoisDeSortie), 11);
    scaler_.add(Label2, {49, 38, 114, 13}, 11, DesignScaler::Fit::GrowWithText);

    Button1 = new QPushButton("&Retour", this);
    Button1->setObjectName("Button1");
    Button1->setCursor(Qt::PointingHandCursor);
    Button1->setDefault(true);
    Button1->setFocus();
    scaler_.add(Button1, {58, 109, 75, 25});
    connect(Button1, &QPushButton::clicked, this, &TForm3::Button1Click);
}

QSize TForm3::sizeHint() const
{
    return kForm3Size;
}

void TForm3::resizeEvent(QResizeEvent* event)
{
    NavyWindow::resizeEvent(event);
    scaler_.layout();
}

// The labels are measured when the window is first shown, not when the
// program starts with it hidden.
void TForm3::showEvent(QShowEvent* event)
{
    NavyWindow::showEvent(event);
    if (fitted_)
        return;
    fitted_ = true;
    fitToText(Label1);
    fitToText(Label2);
}

// Return presses the default button, "&Retour"; Escape closes the window too.
void TForm3::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Button1->click();
        break;
    case Qt::Key_Escape:
        Button1Click();
        break;
    default:
        NavyWindow::keyPressEvent(event);
    }
}

void TForm3::Button1Click()
{
    hide();
}
