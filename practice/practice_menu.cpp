// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice_menu.h"

#include "announcement.h"
#include "context_menu.h"
#include "menu_entry.h"
#include "settings.h"

#include <QActionGroup>

#include <utility>

using compteur::Exercice;

namespace {

// One row both names a submenu entry and gives caption() its words.
struct ExerciceEntry {
    Exercice exercice;
    const char* name;
    const char* caption;
};
// Their order is the order of the entries in the submenu and in exercices_.
constexpr ExerciceEntry kExercices[] = {
    {Exercice::Ecrire, "ExerciceEcrire1", "Écrire en chiffres"},
    {Exercice::Calculer, "ExerciceCalculer1", "Calculer"},
    {Exercice::Chiffre, "ExerciceChiffre1", "Chiffre des, nombre de"},
    {Exercice::Lettres, "ExerciceLettres1", "Écrire en lettres"},
    {Exercice::Dictee, "ExerciceDictee1", "Dictée de nombres"},
};

} // namespace

PracticeMenu::PracticeMenu(QWidget* window, ContextMenu& menu, Settings& settings, Announcement* announcement,
                           std::function<void(Exercice)> start, std::function<void()> stop)
    : QObject(window), settings_(settings), start_(std::move(start))
{
    // Its key, shown beside it, opens it where the focus is. A screen
    // reader says a submenu's entries, never its name: it is told which
    // menu opened.
    QAction* open = addKeyedAction(window, "SEntrainer1", QString::fromUtf8("S'entraîner"), Qt::Key_T);
    connect(open, &QAction::triggered, this, [window, &menu, open, announcement] {
        // With nothing focused inside the window, the menu opens at the window's centre.
        QWidget* at = window->focusWidget() ? window->focusWidget() : window;
        menu.popup(at->mapToGlobal(at->rect().center()), open);
        announcement->announceNow(QStringLiteral("Menu ") + open->text());
    });
    // Escape too, while the band is shown; else it leaves full screen.
    ArreterExercice1 = addKeyedAction(window, "ArreterExercice1", QString::fromUtf8("Arrêter l'exercice"), Qt::Key_Escape);
    connect(ArreterExercice1, &QAction::triggered, this, std::move(stop));
    // ArreterExercice1 is set before this part is added, so it exists whenever the submenu is
    // built.
    menu.addPart([this, open](QMenu* main) {
        auto* practice = new QMenu(open->text(), main);
        practice->setObjectName("SEntrainer1");
        open->setMenu(practice);
        main->addAction(open);
        addChoices(practice);
        practice->addAction(ArreterExercice1);
        // An exercise that cannot be heard says why.
        practice->setToolTipsVisible(true);
        // Opened by its key, the submenu shows alone.
        for (QMenu* shown : {main, practice})
            connect(shown, &QMenu::aboutToShow, this, [this] { showEntries(held_, ArreterExercice1->isEnabled()); });
    });
    // The ranges say what they mean for the kind of numbers shown.
    connect(&settings_, &Settings::decimauxChanged, this, &PracticeMenu::showRanges);
    // No series runs yet: the choices are open and the stop entry is greyed.
    showEntries(false, false);
}

// A linear search through the table; an exercise not in it gets an empty caption.
QString PracticeMenu::caption(Exercice exercice)
{
    for (const ExerciceEntry& e : kExercices) {
        if (e.exercice == exercice)
            return QString::fromUtf8(e.caption);
    }
    return {};
}

// An entry added from elsewhere follows the choices: it is greyed now if they are held, and by
// every later showEntries().
void PracticeMenu::holdWithChoices(QAction* entry)
{
    choices_.push_back(entry);
    entry->setEnabled(!held_);
}

void PracticeMenu::addChoices(QMenu* practice)
{
    for (const ExerciceEntry& e : kExercices) {
        QAction* entry = addMenuEntry(practice, e.name, QString::fromUtf8(e.caption));
        // Each entry captures its own exercise by value, so the loop's row need not outlive the
        // menu.
        connect(entry, &QAction::triggered, this, [this, exercice = e.exercice] { start_(exercice); });
        exercices_.emplace_back(entry, e.exercice);
    }
    practice->addSeparator();
    auto* ranges = new QActionGroup(this);
    // One checkable entry per kJusqua value, named from it, so a largest of 1000 gives
    // "Jusqua1000". The action group keeps exactly one checked, starting from the setting;
    // showRanges() gives the text.
    for (std::int64_t largest : kJusqua) {
        const QByteArray name = "Jusqua" + QByteArray::number(largest);
        QAction* range = addMenuEntry(practice, name.constData(), QString());
        range->setCheckable(true);
        range->setChecked(settings_.jusqua() == largest);
        ranges->addAction(range);
        connect(range, &QAction::triggered, this, [this, largest] { settings_.setJusqua(largest); });
        // The ranges are held with the choices, but only the exercise entries can also be greyed
        // by a reason.
        choices_.push_back(range);
        ranges_.push_back(range);
    }
    practice->addSeparator();
    showRanges();
    showEntries(held_, ArreterExercice1->isEnabled());
}

// The exercise entries are kept in exercices_, not choices_, so they are set apart: held greys
// them, and so does a non-empty reason from whyNot_, which then becomes the tooltip; otherwise the
// tooltip repeats the caption.
void PracticeMenu::showEntries(bool held, bool stoppable)
{
    held_ = held;
    for (QAction* choice : choices_)
        choice->setEnabled(!held);
    for (const auto& [entry, exercice] : exercices_) {
        const QString why = whyNot_ ? whyNot_(exercice) : QString();
        entry->setEnabled(!held && why.isEmpty());
        entry->setToolTip(why.isEmpty() ? entry->text() : why);
    }
    // Stopping does not depend on held: a held series can still be stopped.
    ArreterExercice1->setEnabled(stoppable);
}

void PracticeMenu::showRanges()
{
    // ranges_[i] matches kJusqua[i] because both were filled in the same loop. The text depends on
    // decimaux, so it is rewritten on each change of that setting.
    for (std::size_t i = 0; i < ranges_.size(); ++i)
        ranges_[i]->setText(QString::fromStdString(compteur::jusqua(kJusqua[i], settings_.decimaux())));
}
