// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit3.h"

#include "application.h"
#include "navy_window.h"
#include "panel_design.h"

#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>

using namespace design;

namespace {

const QColor kSilver(192, 192, 192);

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

TForm3::TForm3(QWidget* owner) : QDialog(owner), scaler_(this, kForm3Size, kWindowFontPixels)
{
    setObjectName("Form3");
    setWindowTitle("Auteur");
    resize(kForm3Size);
    setFont(designFont(kSansSerif, kWindowFontPixels));
    // The ground is all painted: Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);

    Label1 = silverLabel(this, "Label1", QString::fromUtf8("©"), kForm3Label1Pixels);
    scaler_.add(Label1, kForm3Label1, kForm3Label1Pixels, DesignScaler::Fit::GrowWithText);
    // The credit on two lines: on one it would run past the window's edge.
    Label2 = silverLabel(this, "Label2",
                         QString::fromUtf8(kAuteur) + '\n' + QString::fromUtf8(kMoisDeSortie),
                         kWindowFontPixels);
    scaler_.add(Label2, kForm3Label2, kWindowFontPixels, DesignScaler::Fit::GrowWithText);

    Button1 = new QPushButton("&Retour", this);
    Button1->setObjectName("Button1");
    Button1->setCursor(Qt::PointingHandCursor);
    Button1->setDefault(true);
    Button1->setFocus();
    scaler_.add(Button1, kForm3Button1);
    connect(Button1, &QPushButton::clicked, this, &TForm3::Button1Click);
}

QSize TForm3::sizeHint() const
{
    return kForm3Size;
}

void TForm3::paintEvent(QPaintEvent* event)
{
    QPainter(this).fillRect(event->rect(), kNavy);
}

void TForm3::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    scaler_.layout();
}

// The labels are measured when the window is first shown, not when the
// program starts with it hidden.
void TForm3::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (fitted_)
        return;
    fitted_ = true;
    fitToText(Label1);
    fitToText(Label2);
}

void TForm3::Button1Click()
{
    hide();
}
