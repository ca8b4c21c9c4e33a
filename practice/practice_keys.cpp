// SPDX-License-Identifier: GPL-3.0-or-later
// The presses a series takes: what Effacer leaves told.
#include "practice_session.h"

#include "answer_field.h"
#include "consigne_band.h"
#include "correction.h"
#include "grouped_by_three.h"
#include "number_reading.h"

using compteur::Entrainement;
using compteur::Exercice;

bool PracticeSession::press(compteur::Button button, QStringList& heard)
{
    // The last answer's correction too ends before the counter is used.
    correction_->finish();
    if (!serie_ || serie_->etape() == Entrainement::Etape::Arrete)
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
