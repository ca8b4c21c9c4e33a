// SPDX-License-Identifier: GPL-3.0-or-later
#include "step_choice.h"

#include "announcement.h"
#include "compteur/colonnes.h"
#include "compteur/decomposition.h"
#include "context_menu.h"
#include "menu_entry.h"
#include "grouped_by_three.h"
#include "panel_design.h"
#include "panel_layout.h"
#include "settings.h"

#include <QActionGroup>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace {

// Room left on either side of a button's caption, and around the boxed
// heading letter, at scale 1.
constexpr int kCaptionMargin = 6;
// Applied on the left and right only; the box keeps the heading's height.
constexpr int kMarkMargin = 3;
// The captions without their step.
const char* const kCaptions[] = {"&Ajouter ", "&Retrancher "};

} // namespace

QString groupedStep(int puissance)
{
    // Writes one at the given power through compteur, then passes it through spoken.
    return spoken(QString::fromStdString(compteur::valeurEcrite(1, puissance)));
}

namespace {

// Pas1, Pas10, … Pas100000000, and below one PasDixieme1, PasCentieme1,
// PasMillieme1.
QByteArray entryName(int puissance)
{
    // Indexed by -puissance - 1: -1 gives PasDixieme1 and -3 gives PasMillieme1. Only -1 to -3
    // have a name.
    static const char* const kBelowOne[] = {"PasDixieme1", "PasCentieme1", "PasMillieme1"};
    if (puissance < 0)
        return kBelowOne[-puissance - 1];
    // For example, 3 gives "Pas1" followed by "000", that is "Pas1000"; 0 gives "Pas1".
    return "Pas1" + QByteArray(puissance, '0');
}

} // namespace

StepChoice::StepChoice(QWidget* window, ContextMenu& menu, Settings& settings,
                       const std::array<QLabel*, 10>& headings, std::array<QPushButton*, 2> buttons,
                       PanelLayout& layout, Announcement* announcement, std::function<void(int)> take)
    : QObject(window), window_(window), settings_(settings), headings_(headings), buttons_(buttons),
      layout_(layout), take_(std::move(take))
{
    // Made here on the window and not in the menu part, so the part adds these same two actions to
    // its submenu.
    QAction* larger = addKeyedAction(window, "PasPlusGrand1", QString::fromUtf8("Pas dix fois plus grand"),
                                     Qt::Key_PageUp);
    // One power up is the next column to the left; Page Down goes one power down.
    connect(larger, &QAction::triggered, this, [this] { settings_.setPuissancePas(settings_.puissancePas() + 1); });
    QAction* smaller = addKeyedAction(window, "PasPlusPetit1", QString::fromUtf8("Pas dix fois plus petit"),
                                      Qt::Key_PageDown);
    connect(smaller, &QAction::triggered, this, [this] { settings_.setPuissancePas(settings_.puissancePas() - 1); });
    // The submenu is built when the menu part runs, so entries_ stays null until then.
    menu.addPart([this, larger, smaller](QMenu* main) {
        QMenu* steps = main->addMenu(QStringLiteral("Ajouter et retrancher"));
        steps->setObjectName("AjouterEtRetrancher1");
        addStepEntries(steps);
        steps->addSeparator();
        steps->addAction(larger);
        steps->addAction(smaller);
    });
    // Order on each change: the counter takes the power first, then the entries, captions and box
    // show it, then it is announced.
    connect(&settings_, &Settings::puissancePasChanged, this, [this, announcement](int puissance) {
        take_(puissance);
        showChoice();
        announcement->announce(QString::fromUtf8("Ajouter et retrancher %1").arg(groupedStep(puissance)));
    });
    // Captions are refitted after every layout, since the buttons' widths change with the scale.
    layout_.afterLayout([this] { fitCaptions(); });

    // A click on a column's heading letter takes its step.
    for (std::size_t position = 1; position < headings_.size(); ++position) {
        headings_[position]->setCursor(Qt::PointingHandCursor);
        headings_[position]->installEventFilter(this);
    }
    // At start the saved power is given to the counter. showChoice's showEntries finds no entries
    // yet.
    take_(settings_.puissancePas());
    showSteps();
    showChoice();
}

void StepChoice::showKind()
{
    showSteps();
    showChoice();
}

void StepChoice::addStepEntries(QMenu* steps)
{
    // The group makes the checkable entries exclusive, one checked at a time.
    auto* group = new QActionGroup(this);
    for (int puissance = kSmallestPuissance; puissance < kSmallestPuissance + static_cast<int>(entries_.size());
         ++puissance) {
        auto* entry = new QAction(groupedStep(puissance), steps);
        entry->setObjectName(entryName(puissance));
        entry->setCheckable(true);
        group->addAction(entry);
        connect(entry, &QAction::triggered, this, [this, puissance] { settings_.setPuissancePas(puissance); });
        steps->addAction(entry);
        // entry_ returns a reference into entries_, so this assignment fills the slot.
        entry_(puissance) = entry;
    }
    // The constructor's showSteps and showChoice ran before these entries existed, so visibility
    // and the check are applied again here.
    showSteps();
    showEntries();
}

QAction*& StepChoice::entry_(int puissance)
{
    // Offsets the power by kSmallestPuissance: -3 maps to index 0 and 8 to index 11.
    return entries_[static_cast<std::size_t>(puissance - kSmallestPuissance)];
}

// The steps of the kind of numbers shown, in the menu and on the headings.
void StepChoice::showSteps()
{
    const compteur::Tableau tableau = settings_.tableau();
    for (int puissance = kSmallestPuissance; puissance < kSmallestPuissance + static_cast<int>(entries_.size());
         ++puissance) {
        if (QAction* entry = entry_(puissance))
            entry->setVisible(puissance >= tableau.plusPetitePuissance() && puissance <= tableau.plusGrandePuissance());
    }
    for (int position = 1; position < static_cast<int>(headings_.size()); ++position) {
        const int puissance = tableau.puissance(position);
        // "1/10" tells its full name too.
        const QString name = puissance < 0 ? QString::fromStdString(compteur::nomDuRang(puissance, true)) + QLatin1Char('\n')
                                           : QString();
        headings_[static_cast<std::size_t>(position)]->setToolTip(
            name + QString::fromUtf8("Ajouter et retrancher %1").arg(groupedStep(puissance)));
    }
}

// The entries, the captions and the heading's box say the step.
void StepChoice::showChoice()
{
    const int puissance = settings_.puissancePas();
    showEntries();
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        buttons_[i]->setText(QString::fromUtf8(kCaptions[i]) + groupedStep(puissance));
    // Laying out again runs fitCaptions on the new captions.
    layout_.layout(true);
    window_->update();
}

void StepChoice::showEntries()
{
    if (QAction* entry = entry_(settings_.puissancePas()))
        entry->setChecked(true);
}

// The long captions ("&Retrancher 100 000 000") in a smaller font, so that
// they stay whole inside their buttons at every scale.
void StepChoice::fitCaptions()
{
    for (QPushButton* button : buttons_) {
        // Starts from the window's font each time, so a shorter caption can grow back. The loop
        // runs only when that font is sized in pixels, since pixelSize() is -1 for point sizes.
        QFont font = window_->font();
        const int room = button->width() - 2 * layout_.scaler().scaled(kCaptionMargin);
        // The '&' marks the mnemonic and is not drawn, so it is not measured.
        const QString caption = button->text().remove(QLatin1Char('&'));
        while (font.pixelSize() > 1 && QFontMetrics(font).horizontalAdvance(caption) > room)
            font.setPixelSize(font.pixelSize() - 1);
        button->setFont(font);
    }
}

QRect StepChoice::markRect() const
{
    const int puissance = settings_.puissancePas();
    // Power 0 has no box. The empty rectangle is invalid, so paintMark draws nothing.
    if (puissance == 0)
        return {};
    const int margin = layout_.scaler().scaled(kMarkMargin);
    const auto position = static_cast<std::size_t>(settings_.tableau().position(puissance));
    return headings_[position]->geometry().adjusted(-margin, 0, margin, 0);
}

void StepChoice::paintMark(QPainter& painter, const QRect& exposed) const
{
    const QRect mark = markRect();
    if (!mark.isValid() || !exposed.intersects(mark))
        return;
    // In the colour of the column's class, as its heading letter.
    const int position = settings_.tableau().position(settings_.puissancePas());
    // The pen is scaled but never thinner than one pixel.
    painter.setPen(QPen(design::classColour(position, settings_.decimaux()), std::max(1, layout_.scaler().scaled(1))));
    painter.drawRect(mark);
}

bool StepChoice::eventFilter(QObject* watched, QEvent* event)
{
    // Only a left-button release is handled. Every other event returns false and reaches the
    // heading.
    if (event->type() != QEvent::MouseButtonRelease
        || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
        return false;
    for (int position = 1; position < static_cast<int>(headings_.size()); ++position) {
        if (watched == headings_[static_cast<std::size_t>(position)]) {
            // The column's power depends on the table, so the same position gives a different step
            // for decimal numbers. Returning true consumes the release.
            settings_.setPuissancePas(settings_.tableau().puissance(position));
            return true;
        }
    }
    return false;
}
