// SPDX-License-Identifier: GPL-3.0-or-later
// The presses a series takes: one step at a time past a verdict, what
// Effacer leaves told, and Escape clearing an answer typed before it stops.
#include "practice_session.h"

#include "announcement.h"
#include "answer_field.h"
#include "consigne_band.h"
#include "correction.h"
#include "grouped_by_three.h"
#include "number_reading.h"

#include <QKeyEvent>
#include <QWidget>

using compteur::Entrainement;
using compteur::Exercice;

bool PracticeSession::press(compteur::Button button, QStringList& heard)
{
    // The verdict stays for the press that gave it and for a key held or
    // bouncing: the correction goes on, the voice is not cut.
    if (serie_ && serie_->etape() != Entrainement::Etape::Reponse && !gate_.open())
        return true;
    // The last answer's correction too ends before the counter is used.
    correction_->finish();
    if (!serie_)
        return false;
    auto event = Entrainement::Evenement::Rien;
    // Valider judges the words typed in their field.
    const bool words = typing() && button == compteur::Button::Valider;
    const QString typed = band_->field()->text();
    reading_.change(
        [this, button, words, &typed, &event] {
            event = words ? serie_->repondre(typed.toStdString(), settings_.orthographe(), settings_.region())
                          : serie_->appuyer(button);
        },
        NumberReading::Marks::None);
    react(event, heard);
    // Told what Effacer left: the key itself a screen reader echoes.
    if (button == compteur::Button::Effacer && event == Entrainement::Evenement::Saisie) {
        const bool field = serie_->question().exercice == Exercice::Chiffre;
        const QString left = field ? QString::fromStdString(serie_->reponseAffichee())
                                   : groupedByThree(QString::fromStdString(counter_.chiffres()));
        heard << (left.isEmpty() ? QStringLiteral("Aucun nombre affiché") : left);
    }
    return true;
}

bool PracticeSession::answerTyped() const
{
    if (!serie_ || serie_->etape() != Entrainement::Etape::Reponse)
        return false;
    if (typing())
        return !band_->field()->text().isEmpty();
    return serie_->question().exercice == Exercice::Chiffre && !serie_->saisie().empty();
}

// As "Entrer un nombre" does, in the field where the words are typed too.
void PracticeSession::clearAnswer()
{
    if (typing()) {
        band_->field()->clear();
    } else {
        QStringList heard;
        press(compteur::Button::Raz, heard);
    }
    announcement_->announce(QString::fromStdString(serie_->reponseAffichee()));
}

bool PracticeSession::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != window_)
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::Close)
        keepAtClosing();
    // Escape with an answer typed is claimed from its shortcut, "Arrêter
    // l'exercice", and clears the answer; on an empty one it stops.
    const bool key = event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress;
    auto* escape = key ? static_cast<QKeyEvent*>(event) : nullptr;
    if (escape && escape->key() == Qt::Key_Escape && escape->modifiers() == Qt::NoModifier && answerTyped()) {
        if (event->type() == QEvent::KeyPress)
            clearAnswer();
        escape->accept();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
