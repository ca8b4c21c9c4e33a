// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit1.h"

#include "accessible_role.h"
#include "announcement.h"
#include "application.h"
#include "button_states.h"
#include "compteur/buttons.h"
#include "compteur/colonnes.h"
#include "compteur/exercices.h"
#include "context_menu.h"
#include "focus_ring_button.h"
#include "grouped_by_three.h"
#include "help_file.h"
#include "help_window.h"
#include "keyboard.h"
#include "menu_entry.h"
#include "monogram.h"
#include "number_reading.h"
#include "panel_design.h"
#include "popup_box.h"
#include "practice_session.h"
#include "results_module.h"
#include "results_store.h"
#include "step_choice.h"
#include "window_placement.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>

#include <map>

using compteur::Button;

namespace {

using namespace design;

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// `base` with another text colour, marked as wholly the label's own: a label
// takes it as it is instead of merging it with the window's, which is most
// of a label's construction.
QPalette textPalette(QPalette base, QColor colour)
{
    base.setColor(QPalette::WindowText, colour);
    base.setResolveMask(~QPalette::ResolveMask(0));
    return base;
}

} // namespace

TCompteur::TCompteur(QWidget* parent)
    : NavyWindow(parent)
{
    // A frame named by its title for screen readers: as a plain widget, Qt
    // reports it as a filler.
    giveAccessibleRole("TCompteur", QAccessible::Window);
    setObjectName("Compteur");
    setWindowTitle(QString("Numerilo (Compteur) (%1, %2)")
                       .arg(QString::fromUtf8(kAuteur), QString::fromUtf8(kMoisDeSortie)));
    // The frame's corner goes where the design puts the window.
    move(197, 120);
    resize(kDesignSize);
    setFont(designFont(kSansSerif, kWindowFontPixels));
    menu_ = new ContextMenu(this);
    layout_ = std::make_unique<PanelLayout>(this, kDesignSize, kWindowFontPixels);
    layout_->afterLayout([this] {
        showMonogram(Image1, scale());
        menu_->setFont(layout_->menuFont());
    });
    annonce_ = new Announcement(this);
    addLabels();
    addButtons();
    addMenu();
    reading_ = new NumberReading(this, *menu_, *layout_, *this, cells_);
    addDecimalChoice();
    // Decimal numbers kept from the last run: the table before the step,
    // which takes the cell of its column in it.
    if (reading_->settings().decimaux())
        showDecimaux(true);
    addStepChoice();
    practice_ = new PracticeSession(this, *menu_, *layout_, *reading_, annonce_, *this,
                                    [this] { states_->refresh(); });
    states_->setImposed([this](Button b) { return practice_->imposed(b); });
    // One slip onto N, left of the comma, would end a decimal series.
    practice_->holdWithChoices(NombresDecimaux1);
    addResults();
    // Below half the design the panel would no longer shrink with the window.
    setMinimumSize(kDesignSize / 2);
}

TCompteur::~TCompteur() = default;

void TCompteur::addLabels()
{
    // One palette for each text colour, shared by the labels of that colour.
    std::map<QRgb, QPalette> palettes;
    auto addLabel = [this, &palettes](const char* name, QRect rect, QColor colour,
                                      int fontPixels, const QFont* font) {
        auto* label = new QLabel(this);
        label->setObjectName(name);
        auto [it, added] = palettes.try_emplace(colour.rgb());
        if (added)
            it->second = textPalette(palette(), colour);
        label->setPalette(it->second);
        // Labels in the window's own font inherit it, which costs nothing.
        if (font)
            label->setFont(*font);
        layout_->scaler().add(label, rect, fontPixels, DesignScaler::Fit::GrowWithText);
        return label;
    };
    for (std::size_t i = 0; i < std::size(kHeadings); ++i) {
        const LabelDesc& d = kHeadings[i];
        QLabel* label = addLabel(d.name, d.rect, d.colour, 0, nullptr);
        label->setText(QString::fromUtf8(d.caption));
        fitToText(label);
        allHeadings_[i] = label;
        if (d.column > 0)
            headings_[static_cast<std::size_t>(d.column)] = label;
    }
    const QFont digitFont = designFont(kSansSerif, kDigitPixels, true);
    for (int p = 1; p <= compteur::kCellCount; ++p) {
        const CellDesc& d = kCells[p - 1];
        QLabel* cell = addLabel(d.name, QRect(QPoint(d.left, kCellTop), kCellSize), classColour(p, false),
                                kDigitPixels, &digitFont);
        cell->setAccessibleName(QString::fromStdString(compteur::nomDeColonne(p, true)));
        cells_[static_cast<std::size_t>(p)] = cell;
    }
    const QFont messageFont = designFont(kRockwell, kMessagePixels, true);
    messagevalid = addLabel("messagevalid", kMessageRect, kRed, kMessagePixels,
                            &messageFont);

    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setAccessibleName(QStringLiteral("Auteur"));
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setCursor(Qt::PointingHandCursor);
    Image1->installEventFilter(this);
    layout_->scaler().add(Image1, kImageRect);
}

void TCompteur::addButtons()
{
    std::array<QPushButton*, compteur::kButtonCount> inTabOrder{};
    for (const ButtonDesign& d : design::kButtons) {
        const compteur::ButtonInfo& role = compteur::info(d.button);
        auto* b = new FocusRingButton(QString::fromUtf8(d.caption), this);
        b->setObjectName(role.name);
        b->setCursor(Qt::PointingHandCursor);
        b->setAutoDefault(false);
        b->setEnabled(role.enabledAtStart);
        connect(b, &QPushButton::clicked, this, [this, button = d.button] { pressed(button); });
        // The comma, shown with decimal numbers only, in the digits' font:
        // in the keypad's it would look like a dot.
        const bool comma = d.button == Button::virgule;
        if (comma) {
            b->hide();
            b->setFont(designFont(kSansSerif, kDigitPixels, true));
            b->setAccessibleName(QStringLiteral("virgule"));
        }
        layout_->scaler().add(b, d.rect, comma ? kDigitPixels : 0);
        buttons_[static_cast<std::size_t>(d.button)] = b;
        inTabOrder[static_cast<std::size_t>(d.tab)] = b;
    }
    states_ = std::make_unique<ButtonStates>(buttons_);
    for (std::size_t i = 1; i < inTabOrder.size(); ++i)
        setTabOrder(inTabOrder[i - 1], inTabOrder[i]);
    inTabOrder.front()->setFocus();
}

void TCompteur::addMenu()
{
    Aide1 = addKeyedAction(this, "Aide1", QStringLiteral("Aide"), Qt::Key_F1);
    connect(Aide1, &QAction::triggered, this, &TCompteur::Aide1Click);
    // Full screen, for the classroom board; the entry shows the state.
    PleinEcran1 = addKeyedAction(this, "PleinEcran1", QString::fromUtf8("Plein écran"), Qt::Key_F11);
    PleinEcran1->setCheckable(true);
    connect(PleinEcran1, &QAction::triggered, this,
            [this](bool on) { setWindowState(windowState().setFlag(Qt::WindowFullScreen, on)); });
    menu_->addPart([this](QMenu* menu) {
        menu->addAction(Aide1);
        connect(addMenuEntry(menu, "Auteur1", QStringLiteral("Auteur")), &QAction::triggered, this,
                &TCompteur::Image1Click);
        menu->addAction(PleinEcran1);
    });
}

// The step of Ajouter and Retrancher, kept with the reading choices.
void TCompteur::addStepChoice()
{
    step_ = new StepChoice(this, *menu_, reading_->settings(), headings_,
                           {button(Button::Ajouter), button(Button::Retrancher)}, *layout_, annonce_,
                           [this](int column) { setColonnePas(column - 1 + positionUnites()); });
}

// The class and its results, for the teacher; with a class list, each
// series first asks who practises.
void TCompteur::addResults()
{
    menu_->addPart([this](QMenu* menu) {
        menu->addSeparator();
        connect(addMenuEntry(menu, "Eleves1", QString::fromUtf8("Élèves de la classe…")), &QAction::triggered, this,
                &TCompteur::Eleves1Click);
        connect(addMenuEntry(menu, "Resultats1", QString::fromUtf8("Résultats…")), &QAction::triggered, this,
                &TCompteur::Resultats1Click);
    });
    practice_->keepResults([this] { return results(); },
                           [this]() -> std::optional<QString> {
                               ResultsStore* store = results();
                               const QStringList eleves = store && store->open() ? store->eleves() : QStringList();
                               if (eleves.isEmpty())
                                   return QString();
                               return resultsModule()->demanderQuiSEntraine(eleves, scale(), this);
                           },
                           [this](const QString& told) { showPopupBox(this, told, scale()); });
}

ResultsStore* TCompteur::results()
{
    if (!results_ && resultsModule())
        results_ = resultsModule()->store();
    return results_.get();
}

bool TCompteur::resultsOpen()
{
    ResultsStore* store = results();
    const bool open = store && store->open();
    // Told once what opening found in a damaged file.
    const QString told = open ? store->prendreAvertissement() : resultsError(store);
    if (!told.isEmpty())
        showPopupBox(this, told, scale());
    return open;
}

void TCompteur::Eleves1Click()
{
    if (resultsOpen())
        resultsModule()->montrerEleves(*results(), scale(), this);
}

void TCompteur::Resultats1Click()
{
    if (resultsOpen())
        resultsModule()->montrerResultats(*results(), scale(), this);
}

// Decimal numbers in the same cells, kept with the reading choices.
void TCompteur::addDecimalChoice()
{
    ReadingSettings& settings = reading_->settings();
    NombresDecimaux1 = addKeyedAction(this, "NombresDecimaux1", QString::fromUtf8("Nombres décimaux"), Qt::Key_N);
    menu_->addPart([this](QMenu* menu) {
        menu->addSeparator();
        menu->addAction(NombresDecimaux1);
    });
    NombresDecimaux1->setCheckable(true);
    NombresDecimaux1->setChecked(settings.decimaux());
    connect(NombresDecimaux1, &QAction::triggered, &settings, &ReadingSettings::setDecimaux);
    connect(&settings, &ReadingSettings::decimauxChanged, this, [this](bool on) {
        // A series of the other kind of numbers ends with its partial score.
        if (practice_->running())
            practice_->stop();
        showDecimaux(on);
        annonce_->announce(on ? QString::fromUtf8("Nombres décimaux") : QStringLiteral("Nombres entiers"));
    });
}

// The table of the kind of numbers chosen: its classes' and columns'
// headings and colours, the comma and its key; the cells emptied as
// "Entrer un nombre" does.
void TCompteur::showDecimaux(bool on)
{
    NombresDecimaux1->setChecked(on);
    const LabelDesc* headings = on ? kHeadingsDecimaux : kHeadings;
    for (std::size_t i = 0; i < allHeadings_.size(); ++i) {
        const LabelDesc& d = headings[i];
        QLabel* label = allHeadings_[i];
        label->setText(QString::fromUtf8(d.caption));
        label->setPalette(textPalette(palette(), d.colour));
        const bool fraction = on && d.column >= 1 && d.column <= compteur::kDecimales;
        layout_->scaler().setRect(label, d.rect, fraction ? kFractionPixels : 0);
        // "1/10" is shown; "dixièmes" is what it means.
        label->setAccessibleName(fraction ? QString::fromStdString(compteur::nomDuRang(d.column - 1 - compteur::kDecimales, true))
                                          : QString());
    }
    for (int p = 1; p <= compteur::kCellCount; ++p)
        cells_[static_cast<std::size_t>(p)]->setPalette(textPalette(palette(), classColour(p, on)));
    if (on && !virgule_) {
        virgule_ = new QLabel(QStringLiteral(","), this);
        virgule_->setObjectName("VirguleDuTableau");
        virgule_->setAccessibleName(QStringLiteral("virgule"));
        virgule_->setPalette(textPalette(palette(), kNeutral));
        virgule_->setFont(cells_[1]->font());
        layout_->scaler().add(virgule_, kVirguleRect, kDigitPixels);
    }
    if (virgule_)
        virgule_->setVisible(on);
    button(Button::virgule)->setVisible(on);
    // The step follows in the step choice, which hears the change after us.
    reading_->change([this, on] { setDecimaux(on); }, NumberReading::Marks::None);
    layout_->layout(true);
    update();
}

void TCompteur::setVoice(std::unique_ptr<Voice> voice)
{
    reading_->setVoice(std::move(voice));
}

// A button was clicked, by the mouse, its mnemonic or its key.
void TCompteur::pressed(Button b)
{
    const QString number = shownNumber();
    const QString message = messagevalid->text();
    QStringList heard;
    // While a pupil practises, the series takes the press, and tells what
    // it did.
    const bool practising = practice_->press(b, heard);
    if (!practising) {
        reading_->change([this, b] { compteur::press(*this, b); },
                         compteur::isCountingButton(b) ? NumberReading::Marks::Step : NumberReading::Marks::None);
        // A validated number is stepped next: the focus goes back to the
        // first counting button, where it stood at start.
        if (b == Button::Valider && button(Button::Ajouter)->isEnabled())
            button(Button::Ajouter)->setFocus();
        // What a screen reader says: the number after a validation or a
        // step, the key typed being its own echo. After the focus has
        // moved, so that it is said after the focused button, not cut by it.
        const QString now = shownNumber();
        if (b == Button::Valider || (compteur::isCountingButton(b) && now != number))
            heard << (now.isEmpty() ? QStringLiteral("Aucun nombre affiché") : now);
    }
    // And the message line when it gains a new text the series did not tell.
    if ((!practising || heard.isEmpty()) && !messagevalid->text().isEmpty() && messagevalid->text() != message)
        heard << messagevalid->text();
    if (!heard.isEmpty())
        annonce_->announce(heard.join(QStringLiteral(". ")));
}

// The number as the cells show it, in groups of three: "7 682 346".
QString TCompteur::shownNumber() const
{
    return groupedByThree(QString::fromStdString(chiffres()));
}

void TCompteur::resizeEvent(QResizeEvent* event)
{
    NavyWindow::resizeEvent(event);
    layout_->layout();
}

// The navy ground, the marks of the last step and the box of the step's
// column, in one painter: a step repaints its marks on every frame of their
// fade.
void TCompteur::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), kNavy);
    reading_->paintMarks(painter);
    // The step is no part of a question.
    if (!practice_->shown())
        step_->paintMark(painter, event->rect());
}

void TCompteur::changeEvent(QEvent* event)
{
    NavyWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    PleinEcran1->setChecked(windowState() & Qt::WindowFullScreen);
    layout_->layout();
}

void TCompteur::keyPressEvent(QKeyEvent* event)
{
    // Escape leaves full screen, and does nothing else.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (windowState() & Qt::WindowFullScreen)
            PleinEcran1->trigger();
        event->accept();
        return;
    }
    const compteur::ButtonInfo* info = compteur::buttonForKey(keyCharacter(*event));
    if (!info) {
        NavyWindow::keyPressEvent(event);
        return;
    }
    event->accept();
    // Each press, auto-repeated ones included, is one click, made now and in
    // order. While a pop-up is open its keys are its own, even one sent
    // straight to the panel.
    if (QApplication::activeModalWidget())
        return;
    QPushButton* pressedButton = button(info->button);
    // The comma's key, with whole numbers, is no key of ours.
    if (pressedButton->isHidden()) {
        NavyWindow::keyPressEvent(event);
        return;
    }
    if (pressedButton->isEnabled()) {
        pressedButton->click();
        return;
    }
    // A greyed button's key does nothing; a screen reader says why.
    annonce_->announce(pressedButton->text().remove(QLatin1Char('&')) + QStringLiteral(" indisponible"));
}

std::string TCompteur::cellText(int position) const
{
    return cells_.at(static_cast<std::size_t>(position))->text().toStdString();
}

void TCompteur::setCellText(int position, std::string_view text)
{
    QLabel* cell = cells_.at(static_cast<std::size_t>(position));
    const QString digit = fromUtf8(text);
    cell->setText(digit);
    fitToText(cell);
    // A screen reader's review of the row reads each column with its digit.
    const QString column = QString::fromStdString(compteur::nomDuRang(position - positionUnites(), true));
    cell->setAccessibleName(digit.isEmpty() ? column : column + QStringLiteral(" : ") + digit);
}

void TCompteur::setMessageLine(std::string_view text)
{
    // "Bravo !" in a green of its own, errors and advice in red.
    const QColor colour = text == compteur::bravo() ? kBravoGreen : kRed;
    if (messagevalid->palette().color(QPalette::WindowText) != colour)
        messagevalid->setPalette(textPalette(palette(), colour));
    messagevalid->setText(fromUtf8(text));
    fitToText(messagevalid);
}

void TCompteur::setButtonEnabled(Button b, bool enabled)
{
    states_->set(b, enabled);
}

bool TCompteur::buttonEnabled(Button b) const
{
    return states_->wanted(b);
}

void TCompteur::showPopup(std::string_view text)
{
    showPopupBox(this, fromUtf8(text), scale());
}

void TCompteur::Image1Click()
{
    if (!Form3)
        return;
    // At the panel's scale, as the pop-ups, and over the panel, wherever
    // the window manager would have put it.
    if (!Form3->isVisible()) {
        Form3->resize(Form3->sizeHint() * scale());
        placeOver(Form3, this);
    }
    Form3->show();
    Form3->raise();
    Form3->activateWindow();
}

void TCompteur::Aide1Click()
{
    showHelp(this, helpFolders_.isEmpty() ? helpFolders() : helpFolders_, scale());
}

bool TCompteur::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Image1 && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        Image1Click();
        return true;
    }
    return NavyWindow::eventFilter(watched, event);
}

void TCompteur::contextMenuEvent(QContextMenuEvent* event)
{
    // From the keyboard's menu key, the menu opens on the focused button.
    QPoint at = event->globalPos();
    if (event->reason() == QContextMenuEvent::Keyboard && focusWidget())
        at = focusWidget()->mapToGlobal(focusWidget()->rect().center());
    menu_->popup(at);
}
