// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel_widgets.h"

#include "application.h"
#include "design_scaler.h"
#include "focus_ring_button.h"
#include "popup_box.h"

#include "compteur/buttons.h"
#include "compteur/colonnes.h"
#include "compteur/exercices.h"

#include <QLabel>
#include <QPushButton>

#include <map>

using compteur::Button;
using namespace design;

namespace {

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

// Every role is marked as set, not only WindowText, so a label given this palette keeps all of
// `base` as its own.
QPalette textPalette(QPalette base, QColor colour)
{
    base.setColor(QPalette::WindowText, colour);
    base.setResolveMask(~QPalette::ResolveMask(0));
    return base;
}

// The window is the QObject parent, so the panel goes with it. `scaler_` is a reference, so the
// scaler must outlive the panel for showPopup.
PanelWidgets::PanelWidgets(QWidget* window, DesignScaler& scaler, std::function<void(Button)> pressed)
    : QObject(window), window_(window), scaler_(scaler)
{
    addLabels(scaler);
    addButtons(scaler, pressed);
}

PanelWidgets::~PanelWidgets() = default;

void PanelWidgets::addLabels(DesignScaler& scaler)
{
    // One palette for each text colour, shared by the labels of that colour.
    std::map<QRgb, QPalette> palettes;
    // Headings pass 0 pixels and no font, so they keep the window's font. Cells and the message
    // line pass both. Each label's rectangle is given to the scaler, which places and sizes it.
    auto addLabel = [this, &palettes, &scaler](const char* name, QRect rect, QColor colour, int fontPixels,
                                               const QFont* font) {
        auto* label = new QLabel(window_);
        label->setObjectName(name);
        // try_emplace inserts an empty palette only for a colour not yet seen. For example, the
        // yellow "Milliards" heading builds the yellow palette, and "Label3" reuses it.
        auto [it, added] = palettes.try_emplace(colour.rgb());
        if (added)
            it->second = textPalette(window_->palette(), colour);
        label->setPalette(it->second);
        // Labels in the window's own font inherit it, which costs nothing.
        if (font)
            label->setFont(*font);
        scaler.add(label, rect, fontPixels, DesignScaler::Fit::GrowWithText);
        return label;
    };
    for (std::size_t i = 0; i < std::size(kHeadings); ++i) {
        const LabelDesc& d = kHeadings[i];
        QLabel* label = addLabel(d.name, d.rect, d.colour, 0, nullptr);
        label->setText(QString::fromUtf8(d.caption));
        fitToText(label);
        // allHeadings_ follows kHeadings index for index.
        allHeadings_[i] = label;
        if (d.column > 0)
            headings_[static_cast<std::size_t>(d.column)] = label;
    }
    const QFont digitFont = designFont(kSansSerif, kDigitPixels, true);
    // kCells lists the units first, so p = 1 takes "Unites" at left 264 and p = 9 takes
    // "Cdemillions" at 56. cells_[0] stays null.
    for (int p = 1; p <= compteur::kCellCount; ++p) {
        const CellDesc& d = kCells[p - 1];
        QLabel* cell = addLabel(d.name, QRect(QPoint(d.left, kCellTop), kCellSize), classColour(p, false),
                                kDigitPixels, &digitFont);
        // This is the column's name alone. setCellText replaces it once a digit is written.
        cell->setAccessibleName(QString::fromStdString(compteur::nomDeColonne(p, true)));
        cells_[static_cast<std::size_t>(p)] = cell;
    }
    const QFont messageFont = designFont(kRockwell, kMessagePixels, true);
    messagevalid = addLabel("messagevalid", kMessageRect, kRed, kMessagePixels, &messageFont);

    // The picture skips addLabel: it gets no palette or font of its own, and the scaler's default
    // fit.
    Image1 = new QLabel(window_);
    Image1->setObjectName("Image1");
    Image1->setAccessibleName(QStringLiteral("Auteur"));
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setCursor(Qt::PointingHandCursor);
    scaler.add(Image1, kImageRect);
}

void PanelWidgets::addButtons(DesignScaler& scaler, const std::function<void(Button)>& pressed)
{
    // Each d.tab must be a distinct index below kButtonCount, since every slot is read when the
    // tab order is chained.
    std::array<QPushButton*, compteur::kButtonCount> inTabOrder{};
    for (const ButtonDesign& d : design::kButtons) {
        const compteur::ButtonInfo& role = compteur::info(d.button);
        auto* b = new FocusRingButton(QString::fromUtf8(d.caption), window_);
        b->setObjectName(role.name);
        b->setCursor(Qt::PointingHandCursor);
        b->setAutoDefault(false);
        b->setEnabled(role.enabledAtStart);
        // The callback is copied into each button's lambda, so the reference parameter need not
        // outlive this call.
        connect(b, &QPushButton::clicked, this, [pressed, button = d.button] { pressed(button); });
        if (d.pixels)
            b->setFont(designFont(kSansSerif, d.pixels, true));
        if (role.spokenName)
            b->setAccessibleName(QString::fromUtf8(role.spokenName));
        // The comma is shown with decimal numbers only.
        if (d.button == Button::virgule)
            b->hide();
        scaler.add(b, d.rect, d.pixels);
        buttons_[static_cast<std::size_t>(d.button)] = b;
        inTabOrder[static_cast<std::size_t>(d.tab)] = b;
    }
    // Made only once buttons_ is full, since ButtonStates is built from that array.
    states_ = std::make_unique<ButtonStates>(buttons_);
    // Chains the order pairwise: 0 before 1, 1 before 2, and so on.
    for (std::size_t i = 1; i < inTabOrder.size(); ++i)
        QWidget::setTabOrder(inTabOrder[i - 1], inTabOrder[i]);
    inTabOrder.front()->setFocus();
}

std::string PanelWidgets::cellText(int position) const
{
    // at() checks the position against the array's ten slots.
    return cells_.at(static_cast<std::size_t>(position))->text().toStdString();
}

void PanelWidgets::setCellText(int position, std::string_view text)
{
    QLabel* cell = cells_.at(static_cast<std::size_t>(position));
    const QString digit = fromUtf8(text);
    cell->setText(digit);
    fitToText(cell);
    // A screen reader's review of the row reads each column with its digit.
    const compteur::Tableau tableau = counter_ ? counter_->tableau() : compteur::Tableau();
    const QString column = QString::fromStdString(compteur::nomDuRang(tableau.puissance(position), true));
    // An empty text leaves the column's name alone. "7" gives the column's name followed by " :
    // 7".
    cell->setAccessibleName(digit.isEmpty() ? column : column + QStringLiteral(" : ") + digit);
}

void PanelWidgets::setMessageLine(std::string_view text)
{
    // "Bravo !" in a green of its own, errors and advice in red.
    const QColor colour = text == compteur::bravo() ? kBravoGreen : kRed;
    // A new palette is built only when the colour actually changes.
    if (messagevalid->palette().color(QPalette::WindowText) != colour)
        messagevalid->setPalette(textPalette(window_->palette(), colour));
    messagevalid->setText(fromUtf8(text));
    fitToText(messagevalid);
}

void PanelWidgets::setButtonEnabled(Button b, bool enabled)
{
    states_->set(b, enabled);
}

bool PanelWidgets::buttonEnabled(Button b) const
{
    return states_->wanted(b);
}

void PanelWidgets::showPopup(std::string_view text)
{
    // The box takes the scaler's current factor, so it matches the panel's size.
    showPopupBox(window_, fromUtf8(text), scaler_.scale());
}
