// SPDX-License-Identifier: GPL-3.0-or-later
// What the series says: each question shown, announced and said, and for
// "Dictée de nombres" the number, said a little slower and never shown,
// again on Réécouter or H; the exercise is greyed while nobody can hear it.
#include "practice_session.h"

#include "announcement.h"
#include "number_reading.h"
#include "practice_menu.h"

using compteur::Exercice;

void PracticeSession::followVoice()
{
    menu_->setWhyNot([this](Exercice exercice) { return whyNot(exercice); });
    reading_.setAskedInstead([this] { return repeat(); });
    reading_.onVoiceChanged([this] { showEntries(); });
}

// A dictation needs a voice, or a screen reader to say its number.
QString PracticeSession::whyNot(Exercice exercice)
{
    if (exercice != Exercice::Dictee || reading_.screenReaderRunning())
        return {};
    const QString missing = reading_.voiceMissing(true);
    return missing.isEmpty() ? missing : QString::fromUtf8("La dictée a besoin d'une voix : ") + missing;
}

bool PracticeSession::dictating() const
{
    return running() && serie_->question().exercice == Exercice::Dictee;
}

void PracticeSession::askQuestion(QStringList& heard)
{
    const Settings& s = settings_;
    const compteur::Question& q = serie_->question();
    QString header = QString::fromStdString(serie_->entete());
    if (!serie_->scoreEnCours().empty())
        header += QStringLiteral(", ") + QString::fromStdString(serie_->scoreEnCours());
    QString told = header + QStringLiteral(". ") + QString::fromStdString(compteur::consigneAnnoncee(q, s.orthographe(), s.region()));
    // A screen reader says the number dictated, the program's voice then quiet.
    if (q.exercice == Exercice::Dictee && reading_.screenReaderRunning())
        told += QLatin1Char(' ') + QString::fromStdString(compteur::nombreDicte(q, s.orthographe(), s.region()));
    heard << told;
    say(compteur::consigneParlee(q, s.orthographe(), s.region()), q.exercice == Exercice::Dictee);
}

// As H does, in the voice that said it: a screen reader's, which said the
// question, or the program's, asked for.
bool PracticeSession::repeat()
{
    if (!dictating())
        return false;
    const QString number = QString::fromStdString(
        compteur::nombreDicte(serie_->question(), settings_.orthographe(), settings_.region()));
    if (reading_.screenReaderRunning())
        announcement_->announce(number);
    else
        reading_.sayAsked(number, Voice::kDictationRate);
    return true;
}

void PracticeSession::say(const std::string& utf8, bool dictated)
{
    // A dictation is the exercise itself: said whatever "Lire les questions" says.
    if (settings_.lireQuestions() || dictated)
        reading_.sayAnnounced(QString::fromStdString(utf8), dictated ? Voice::kDictationRate : Voice::kUsualRate);
}
