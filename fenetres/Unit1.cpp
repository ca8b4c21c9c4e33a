// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit1.h"

#include "accessible_role.h"
#include "announcement.h"
#include "application.h"
#include "compteur/buttons.h"
#include "context_menu.h"
#include "grouped_by_three.h"
#include "help_file.h"
#include "help_window.h"
#include "keyboard.h"
#include "kind_switch.h"
#include "menu_entry.h"
#include "monogram.h"
#include "number_reading.h"
#include "panel_design.h"
#include "panel_widgets.h"
#include "popup_box.h"
#include "practice_session.h"
#include "results_entries.h"
#include "screen_reader.h"
#include "settings.h"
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

using compteur::Button;
using namespace design;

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
    // Every part is handed the class's one settings object.
    settings_ = new Settings(this);
    menu_ = new ContextMenu(this);
    layout_ = std::make_unique<PanelLayout>(this, kDesignSize, kWindowFontPixels);
    annonce_ = new Announcement(this);
    panel_ = new PanelWidgets(this, layout_->scaler(), [this](Button b) { pressed(b); });
    panel_->image()->installEventFilter(this);
    counter_ = std::make_unique<compteur::Counter>(*panel_);
    panel_->nameCellsFor(*counter_);
    layout_->afterLayout([this] {
        showMonogram(panel_->image(), scale());
        menu_->setFont(layout_->menuFont());
    });
    addMenu();
    reading_ = new NumberReading(this, *menu_, *layout_, *settings_, *counter_, panel_->cells());
    kind_ = new KindSwitch(this, *menu_, *settings_, *panel_, *layout_, *reading_, *counter_, annonce_);
    // The step of Ajouter and Retrancher, kept with the reading choices.
    step_ = new StepChoice(this, *menu_, *settings_, panel_->headings(),
                           {panel_->button(Button::Ajouter), panel_->button(Button::Retrancher)}, *layout_, annonce_,
                           [this](int puissance) { counter_->setPuissancePas(puissance); });
    practice_ = new PracticeSession(this, *menu_, *layout_, *settings_, *reading_, annonce_, *counter_,
                                    [this] { panel_->states().refresh(); });
    panel_->states().setImposed([this](Button b) { return practice_->imposed(b); });
    // A press begins as its button goes down, by the mouse, the space bar or
    // its key: past a verdict, one begun too soon does not go on.
    for (const compteur::ButtonInfo& b : compteur::kButtons)
        connect(panel_->button(b.button), &QPushButton::pressed, this, [this] { practice_->began(keyRepeat_); });
    kind_->follow(*step_, *practice_);
    // The class and its results, for the teacher; with a class list, each
    // series first asks who practises.
    const auto tell = [this](const QString& told) { showPopupBox(this, told, scale()); };
    results_ = new ResultsEntries(this, *menu_, [this] { return scale(); }, tell);
    practice_->keepResults([this] { return results_->store(); }, [this] { return results_->whoPractises(); }, tell);
    // Below half the design the panel would no longer shrink with the window.
    setMinimumSize(kDesignSize / 2);
}

TCompteur::~TCompteur() = default;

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

void TCompteur::setVoice(std::unique_ptr<Voice> voice)
{
    reading_->setVoice(std::move(voice));
}

void TCompteur::setScreenReader(std::unique_ptr<ScreenReader> reader)
{
    reading_->setScreenReader(std::move(reader));
}

void TCompteur::setClock(PressGate::Clock clock)
{
    practice_->setClock(std::move(clock));
}

// A button was clicked, by the mouse, its mnemonic or its key.
void TCompteur::pressed(Button b)
{
    const QString number = shownNumber();
    const QString message = panel_->messageLine()->text();
    QStringList heard;
    // While a pupil practises, the series takes the press, and tells what
    // it did.
    const bool practising = practice_->press(b, heard);
    if (!practising) {
        reading_->change([this, b] { compteur::press(*counter_, b); },
                         compteur::isCountingButton(b) ? NumberReading::Marks::Step : NumberReading::Marks::None);
        // A validated number is stepped next: the focus goes back to the
        // first counting button, where it stood at start.
        if (b == Button::Valider && panel_->button(Button::Ajouter)->isEnabled())
            panel_->button(Button::Ajouter)->setFocus();
        // What a screen reader says: the number after a validation, a step
        // or a digit taken back, the key typed being its own echo. After the
        // focus has moved, so that it is said after the focused button, not
        // cut by it.
        const QString now = shownNumber();
        if (b == Button::Valider || b == Button::Effacer || (compteur::isCountingButton(b) && now != number))
            heard << (now.isEmpty() ? QStringLiteral("Aucun nombre affiché") : now);
    }
    // And the message line when it gains a new text the series did not tell.
    const QString now = panel_->messageLine()->text();
    if ((!practising || heard.isEmpty()) && !now.isEmpty() && now != message)
        heard << now;
    if (!heard.isEmpty())
        annonce_->announce(heard.join(QStringLiteral(". ")));
}

// The number as the cells show it, in groups of three: "7 682 346".
QString TCompteur::shownNumber() const
{
    return groupedByThree(QString::fromStdString(counter_->chiffres()));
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
    QPushButton* pressedButton = panel_->button(info->button);
    // The comma's key, with whole numbers, is no key of ours.
    if (pressedButton->isHidden()) {
        NavyWindow::keyPressEvent(event);
        return;
    }
    if (pressedButton->isEnabled()) {
        keyRepeat_ = event->isAutoRepeat();
        pressedButton->click();
        keyRepeat_ = false;
        return;
    }
    // A greyed button's key does nothing; a screen reader says why, by the
    // button's name when its caption is a sign.
    const QString name = pressedButton->accessibleName();
    annonce_->announce((name.isEmpty() ? pressedButton->text().remove(QLatin1Char('&')) : name)
                       + QStringLiteral(" indisponible"));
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
    if (watched == panel_->image() && event->type() == QEvent::MouseButtonRelease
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
