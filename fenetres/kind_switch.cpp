// SPDX-License-Identifier: GPL-3.0-or-later
#include "kind_switch.h"

#include "announcement.h"
#include "context_menu.h"
#include "design_scaler.h"
#include "menu_entry.h"
#include "number_reading.h"
#include "panel_layout.h"
#include "panel_widgets.h"
#include "practice_session.h"
#include "step_choice.h"

#include "compteur/colonnes.h"

#include <QLabel>
#include <QPushButton>

using namespace design;

namespace {

// "1/10" as written in class: 1 over a bar over 10.
QString stackedFraction(const char* caption)
{
    // The caption must hold a '/', or at(1) has no second term; "1/10" gives "1" over an overlined
    // "10", centred.
    const QStringList terms = QString::fromUtf8(caption).split(QLatin1Char('/'));
    return QStringLiteral("<div align=center>%1<br><span style=\"text-decoration: overline\">%2</span></div>")
        .arg(terms.at(0), terms.at(1));
}

} // namespace

KindSwitch::KindSwitch(QWidget* window, ContextMenu& menu, Settings& settings, PanelWidgets& panel,
                       PanelLayout& layout, NumberReading& reading, compteur::Counter& counter,
                       Announcement* announcement)
    : QObject(window), window_(window), settings_(settings), panel_(panel), layout_(layout), reading_(reading), counter_(counter),
      announcement_(announcement),
      NombresDecimaux1(addKeyedAction(window, "NombresDecimaux1", QString::fromUtf8("Nombres décimaux"), Qt::Key_N))
{
    menu.addPart([this](QMenu* main) {
        main->addSeparator();
        main->addAction(NombresDecimaux1);
    });
    NombresDecimaux1->setCheckable(true);
    // The saved kind sets the check; a click changes the setting, and its decimauxChanged signal
    // reaches change() only once follow() has connected it.
    NombresDecimaux1->setChecked(settings_.decimaux());
    connect(NombresDecimaux1, &QAction::triggered, &settings_, &Settings::setDecimaux);
}

void KindSwitch::follow(StepChoice& step, PracticeSession& practice)
{
    // change() and show() use step_ and practice_, so follow() must come before any change of
    // kind.
    step_ = &step;
    practice_ = &practice;
    // One slip onto N, left of the comma, would end a decimal series.
    practice.holdWithChoices(NombresDecimaux1);
    connect(&settings_, &Settings::decimauxChanged, this, &KindSwitch::change);
    // Only the decimal kind is shown here; for whole numbers nothing is redone at start.
    if (settings_.decimaux())
        show(true);
}

void KindSwitch::change(bool decimaux)
{
    // A series of the other kind of numbers ends with its partial score.
    if (practice_->running())
        practice_->stop();
    show(decimaux);
    // The announcement comes last, once the table already shows the new kind.
    announcement_->announce(decimaux ? QString::fromUtf8("Nombres décimaux") : QStringLiteral("Nombres entiers"));
}

void KindSwitch::show(bool on)
{
    // Set here too, so that the entry stays in line when the setting changed without it.
    NombresDecimaux1->setChecked(on);
    // The new kind's step with its table, in one change of the counter.
    reading_.change([this, on] { counter_.setTableau(compteur::Tableau(on), settings_.puissancePas()); },
                    NumberReading::Marks::None);
    step_->showKind();
    // The chosen table of headings is read in step with the panel's headings, so it must have at
    // least as many entries.
    const LabelDesc* headings = on ? kHeadingsDecimaux : kHeadings;
    for (std::size_t i = 0; i < panel_.allHeadings().size(); ++i) {
        const LabelDesc& d = headings[i];
        QLabel* label = panel_.allHeadings()[i];
        // Columns 1 to kDecimales are the decimal ones: only these, and only for decimals, get a
        // stacked fraction in rich text and the fraction font size.
        const bool fraction = on && d.column >= 1 && d.column <= compteur::kDecimales;
        label->setTextFormat(fraction ? Qt::RichText : Qt::PlainText);
        label->setText(fraction ? stackedFraction(d.caption) : QString::fromUtf8(d.caption));
        label->setPalette(textPalette(window_->palette(), d.colour));
        layout_.scaler().setRect(label, d.rect, fraction ? kFractionPixels : 0);
        // "1/10" is shown; "dixièmes" is what it means.
        label->setAccessibleName(fraction ? QString::fromStdString(compteur::nomDuRang(counter_.tableau().puissance(d.column), true))
                                          : QString());
    }
    // Cells 1 to kCellCount take the colour of their class for the kind shown.
    for (int p = 1; p <= compteur::kCellCount; ++p)
        panel_.cells()[static_cast<std::size_t>(p)]->setPalette(textPalette(window_->palette(), classColour(p, on)));
    // The comma label is made the first time decimals are shown, with cell 1's font, and after
    // that is only shown or hidden.
    if (on && !virgule_) {
        virgule_ = new QLabel(QStringLiteral(","), window_);
        virgule_->setObjectName("VirguleDuTableau");
        virgule_->setAccessibleName(QStringLiteral("virgule"));
        virgule_->setPalette(textPalette(window_->palette(), kNeutral));
        virgule_->setFont(panel_.cells()[1]->font());
        layout_.scaler().add(virgule_, kVirguleRect, kDigitPixels);
    }
    if (virgule_)
        virgule_->setVisible(on);
    // The comma key is visible only for decimals.
    panel_.button(compteur::Button::virgule)->setVisible(on);
    // The layout is redone with the new headings' rects, then the whole window is painted again.
    layout_.layout(true);
    window_->update();
}
