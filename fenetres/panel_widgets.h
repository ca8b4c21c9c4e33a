// SPDX-License-Identifier: GPL-3.0-or-later
// The panel the counter works on, over the main window's widgets: the
// columns' headings, the nine digit cells, the message line, the picture and
// the buttons, made from the design (layout/panel_design.h) and
// laid out by its scaler. The counter's state is these widgets' texts and
// flags alone.
#pragma once

#include "button_states.h"
#include "panel_design.h"

#include "compteur/counter.h"

#include <QObject>
#include <QPalette>

#include <array>
#include <functional>
#include <memory>

class DesignScaler;
class QLabel;
class QPushButton;
class QWidget;

// `base` with another text colour, marked as wholly the label's own: a label
// takes it as it is instead of merging it with the window's, which is most
// of a label's construction.
QPalette textPalette(QPalette base, QColor colour);

class PanelWidgets : public QObject, public compteur::Panel {
public:
    // In `window`, each button's click given to `pressed`.
    PanelWidgets(QWidget* window, DesignScaler& scaler, std::function<void(compteur::Button)> pressed);
    ~PanelWidgets() override;

    // The counter whose table names the cells for screen readers.
    void nameCellsFor(const compteur::Counter& counter) { counter_ = &counter; }

    // Cells and column headings by position 1 to 9, index 0 unused.
    const std::array<QLabel*, compteur::kCellCount + 1>& cells() const { return cells_; }
    const std::array<QLabel*, compteur::kCellCount + 1>& headings() const { return headings_; }
    // Every heading, classes' and columns', in the order of kHeadings.
    const std::array<QLabel*, std::size(design::kHeadings)>& allHeadings() const { return allHeadings_; }
    QLabel* messageLine() const { return messagevalid; }
    QLabel* image() const { return Image1; }
    QPushButton* button(compteur::Button b) const { return buttons_[static_cast<std::size_t>(b)]; }
    ButtonStates& states() { return *states_; }

    // compteur::Panel
    std::string cellText(int position) const override;
    void setCellText(int position, std::string_view text) override;
    void setMessageLine(std::string_view text) override;
    void setButtonEnabled(compteur::Button button, bool enabled) override;
    bool buttonEnabled(compteur::Button button) const override;
    void showPopup(std::string_view text) override;

private:
    void addLabels(DesignScaler& scaler);
    void addButtons(DesignScaler& scaler, const std::function<void(compteur::Button)>& pressed);

    QWidget* window_;
    DesignScaler& scaler_;
    const compteur::Counter* counter_ = nullptr;
    std::array<QLabel*, compteur::kCellCount + 1> cells_{};
    std::array<QLabel*, compteur::kCellCount + 1> headings_{};
    std::array<QLabel*, std::size(design::kHeadings)> allHeadings_{};
    QLabel* messagevalid = nullptr;
    QLabel* Image1 = nullptr;
    std::array<QPushButton*, compteur::kButtonCount> buttons_{};
    std::unique_ptr<ButtonStates> states_;
};
