// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice_session.h"

#include "announcement.h"
#include "consigne_band.h"
#include "menu_entry.h"
#include "number_reading.h"
#include "panel_layout.h"

#include "compteur/groupes.h"

#include <QActionGroup>
#include <QDateTime>
#include <QMenu>
#include <QTimer>

#include <utility>

using compteur::Exercice;

namespace {

// The pause before each move of a correction: the class sees the start
// number come back, then the step, and the result within five seconds.
constexpr int kCorrectionMilliseconds = 1200;

struct ExerciceEntry {
    Exercice exercice;
    const char* name;
    const char* caption;
};
constexpr ExerciceEntry kExercices[] = {
    {Exercice::Ecrire, "ExerciceEcrire1", "Écrire en chiffres"},
    {Exercice::Calculer, "ExerciceCalculer1", "Ajouter et retrancher"},
    {Exercice::Chiffre, "ExerciceChiffre1", "Chiffre des, nombre de"},
};

} // namespace

PracticeSession::PracticeSession(QWidget* window, QMenu* menu, PanelLayout& layout, NumberReading& reading,
                                 Announcement* announcement, compteur::Counter& counter,
                                 std::function<void(bool)> lockCounting)
    : QObject(window), layout_(layout), reading_(reading), announcement_(announcement),
      counter_(counter), lockCounting_(std::move(lockCounting)), band_(new ConsigneBand(window)),
      correction_(new QTimer(this))
{
    setObjectName("entrainement");
    // The question first, right under the cells, above the other bands.
    layout_.addBand(band_, ConsigneBand::kHeight, ConsigneBand::kPixels);
    correction_->setInterval(kCorrectionMilliseconds);
    connect(correction_, &QTimer::timeout, this, [this] {
        if (++correctionStep_ == 2) {
            finishCorrection();
        } else {
            showFixed(question().nombre);
            counter_.setMessageLine(verdict_);
        }
    });

    QMenu* practice = menu->addMenu(QString::fromUtf8("S'entraîner"));
    practice->setObjectName("SEntrainer1");
    for (const ExerciceEntry& e : kExercices) {
        QAction* entry = addMenuEntry(window, practice, e.name, QString::fromUtf8(e.caption));
        connect(entry, &QAction::triggered, this, [this, exercice = e.exercice] { start(exercice); });
    }
    practice->addSeparator();
    auto* ranges = new QActionGroup(this);
    ReadingSettings& settings = reading_.settings();
    for (std::int64_t largest : kJusqua) {
        const QByteArray name = "Jusqua" + QByteArray::number(largest);
        QAction* range = addMenuEntry(window, practice, name.constData(),
                                      QStringLiteral("Jusqu'à ") + text(compteur::groupeParTrois(largest)));
        range->setCheckable(true);
        range->setChecked(settings.jusqua() == largest);
        ranges->addAction(range);
        connect(range, &QAction::triggered, this, [&settings, largest] { settings.setJusqua(largest); });
    }
    practice->addSeparator();
    // Escape too, while a series runs; else it leaves full screen.
    ArreterExercice1 = addMenuEntry(window, practice, "ArreterExercice1",
                                    QString::fromUtf8("Arrêter l'exercice"), Qt::Key_Escape);
    ArreterExercice1->setEnabled(false);
    connect(ArreterExercice1, &QAction::triggered, this, &PracticeSession::stop);
    // Its key opens the menu where the focus is.
    auto* open = new QAction(this);
    open->setObjectName("OuvrirEntrainement1");
    open->setShortcut(Qt::Key_T);
    open->setShortcutContext(Qt::WindowShortcut);
    window->addAction(open);
    connect(open, &QAction::triggered, this, [window, practice] {
        QWidget* at = window->focusWidget() ? window->focusWidget() : window;
        practice->popup(at->mapToGlobal(at->rect().center()));
    });
}

void PracticeSession::start(Exercice exercice)
{
    correction_->stop();
    const std::uint64_t seed = seed_ ? std::exchange(seed_, 0)
                                     : static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch());
    questions_ = compteur::serie(exercice, reading_.settings().jusqua(), seed);
    index_ = 0;
    right_ = 0;
    lockCounting_(true);
    layout_.showBand(band_, true);
    ArreterExercice1->setEnabled(true);
    ask();
}

void PracticeSession::ask()
{
    answered_ = false;
    const ReadingSettings& s = reading_.settings();
    band_->setConsigne(text(compteur::consigne(question(), s.orthographe(), s.region())));
    // Written in digits: empty cells, open for keying. Otherwise the number
    // the question is about, fixed, until "Entrer un nombre" clears it.
    if (question().exercice == Exercice::Ecrire)
        counter_.RazClick();
    else
        showFixed(question().nombre);
    // Practising from here: the bands and the cells tell nothing.
    reading_.setPractising(true, counter_.nombrevalide == 1);
    announcement_->announce(band_->text());
    reading_.say(text(compteur::consigneParlee(question(), s.orthographe(), s.region())));
}

void PracticeSession::showFixed(std::int64_t n)
{
    counter_.RazClick();
    for (char digit : std::to_string(n))
        counter_.keyDigit(digit);
    counter_.ValiderClick();
}

std::int64_t PracticeSession::shownNumber() const
{
    return counter_.cellText(1).empty() ? -1 : counter_.valeur();
}

bool PracticeSession::beforeButton(compteur::Button button)
{
    if (!running())
        return false;
    finishCorrection();
    if (!running() || button != compteur::Button::Raz || !answered_)
        return false;
    ++index_;
    ask();
    return true;
}

void PracticeSession::afterButton(compteur::Button button)
{
    // Valider on empty cells is refused by the counter, as always.
    if (running() && !answered_ && button == compteur::Button::Valider && shownNumber() >= 0)
        judge();
}

void PracticeSession::judge()
{
    answered_ = true;
    const compteur::Question& q = question();
    const std::int64_t answer = shownNumber();
    const bool right = answer == q.reponse;
    right_ += right ? 1 : 0;
    const ReadingSettings& s = reading_.settings();
    std::string message = compteur::verdict(right, q.reponse);
    std::string spoken = compteur::verdictParle(right, q.reponse, s.orthographe(), s.region());
    const bool last = index_ + 1 == questions_.size();
    if (last) {
        const std::string score = " " + compteur::score(right_, compteur::kQuestionsParSerie);
        message += score;
        spoken += score;
    }
    verdict_ = message;
    counter_.setMessageLine(message);
    reading_.say(text(spoken));
    if (!right) {
        reading_.markCells(compteur::colonnesFausses(answer, q.reponse));
        if (q.exercice == Exercice::Calculer) {
            correctionStep_ = 0;
            correction_->start();
            return;
        }
    }
    if (last)
        end();
}

// Ends a correction at once, on the result, as its timer would.
void PracticeSession::finishCorrection()
{
    if (!correction_->isActive())
        return;
    correction_->stop();
    const compteur::Question& q = question();
    if (correctionStep_ == 0)
        showFixed(q.nombre);
    // The step's column, for this one step; then the class's step again.
    const int column = static_cast<int>(std::to_string(q.pas > 0 ? q.pas : -q.pas).size());
    const int chosen = counter_.colonnePas();
    reading_.showStep([this, &q, column] {
        counter_.setColonnePas(column);
        if (q.pas > 0)
            counter_.AjouterPasSP();
        else
            counter_.RetrancherPasSP();
    });
    counter_.setColonnePas(chosen);
    // The verdict stays on the message line under the correction.
    counter_.setMessageLine(verdict_);
    if (index_ + 1 == questions_.size())
        end();
}

void PracticeSession::stop()
{
    correction_->stop();
    end();
}

void PracticeSession::end()
{
    questions_.clear();
    lockCounting_(false);
    reading_.setPractising(false, counter_.nombrevalide == 1);
    layout_.showBand(band_, false);
    ArreterExercice1->setEnabled(false);
}
