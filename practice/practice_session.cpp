// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice_session.h"

#include "announcement.h"
#include "consigne_band.h"
#include "correction.h"
#include "number_reading.h"
#include "panel_layout.h"
#include "practice_menu.h"
#include "answer_field.h"
#include "results_recorder.h"

#include "compteur/ecriture_en_lettres.h"
#include "compteur/groupes.h"

#include <QDateTime>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <utility>

using compteur::Entrainement;
using compteur::Exercice;

namespace {

QString text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

// The verdict on the words judged, to show under them, and the last with
// the score; none before.
WordsVerdict wordsVerdict(const Entrainement& serie)
{
    const bool judged = serie.etape() == Entrainement::Etape::Verdict || serie.etape() == Entrainement::Etape::Score;
    if (!judged || serie.question().exercice != Exercice::Lettres)
        return {};
    const compteur::Verdict v = compteur::verdictEnLettres(serie.jugement());
    // Its bytes counted as the band's characters.
    const auto characters = [&v](std::size_t bytes) { return int(text(v.texte.substr(0, bytes)).size()); };
    return {text(v.texte), characters(v.debut), characters(v.fin), serie.derniereJuste()};
}

} // namespace

PracticeSession::PracticeSession(QWidget* window, ContextMenu& menu, PanelLayout& layout, Settings& settings,
                                 NumberReading& reading, Announcement* announcement, compteur::Counter& counter,
                                 std::function<void()> buttonsChanged)
    : QObject(window), layout_(layout), settings_(settings), reading_(reading), announcement_(announcement),
      counter_(counter),
      buttonsChanged_(std::move(buttonsChanged)), window_(window),
      menu_(new PracticeMenu(window, menu, settings, announcement, [this](Exercice e) { start(e); }, [this] { stop(); })),
      correction_(new Correction(this, reading, counter, [this] { corrected(); }))
{
    setObjectName("entrainement");
    // Escape's first press may be the answer field's, and the results wait
    // for nothing at quitting.
    window_->installEventFilter(this);
    // A question asked in words follows the class's spelling and region.
    connect(&settings_, &Settings::orthographeChanged, this, &PracticeSession::showBand);
    connect(&settings_, &Settings::regionChanged, this, &PracticeSession::showBand);
    followVoice();
}

PracticeSession::~PracticeSession() = default;

void PracticeSession::holdWithChoices(QAction* entry)
{
    menu_->holdWithChoices(entry);
}

void PracticeSession::start(Exercice exercice)
{
    correction_->finish();
    // Never a question nobody can hear.
    if (!whyNot(exercice).isEmpty())
        return;
    const std::optional<QString> eleve = whoPractises(exercice);
    if (!eleve)
        return;
    eleve_ = *eleve;
    QStringList heard;
    begin(exercice, heard);
    announcement_->announce(heard.join(QLatin1Char(' ')));
}

void PracticeSession::begin(Exercice exercice, QStringList& heard)
{
    exercice_ = exercice;
    const std::uint64_t seed = seed_ ? std::exchange(seed_, 0)
                                     : static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch());
    std::vector<compteur::Question> questions =
        compteur::serie(exercice, settings_.jusqua(), seed, counter_.decimaux());
    // Words to write, and numbers dictated, follow the class's reading of
    // decimal numbers.
    if (exercice == Exercice::Lettres || exercice == Exercice::Dictee) {
        for (compteur::Question& q : questions)
            q.lecture = settings_.lectureDecimale();
    }
    // Practising from here: the other bands and the cells tell nothing, and
    // a wrong answer's marks stay until the next question.
    reading_.setPractising(true);
    reading_.holdMarks(true);
    reading_.change([this, &questions] { serie_ = std::make_unique<Entrainement>(counter_, std::move(questions)); },
                    NumberReading::Marks::None);
    makeBand();
    layout_.showBand(band_, true);
    if (recorder_) {
        recorder_->begin(eleve_, PracticeMenu::caption(exercice),
                         text(compteur::plusGrandNombre(settings_.jusqua(), counter_.decimaux())));
        if (const QString warning = recorder_->takeWarning(); !warning.isEmpty())
            tell_(warning);
    }
    notKept_.clear();
    react(Entrainement::Evenement::Question, heard);
    tellNotKept(heard);
    // The step's box is no part of a question.
    window_->update();
}

void PracticeSession::react(Entrainement::Evenement event, QStringList& heard)
{
    switch (event) {
    case Entrainement::Evenement::Question: {
        if (recorder_)
            recorder_->questionShown();
        reading_.markCells({});
        band_->field()->clear();
        showBand();
        if (typing())
            band_->field()->takeFocus();
        askQuestion(heard);
        break;
    }
    case Entrainement::Evenement::Saisie:
        // A screen reader echoes the key typed: nothing more to tell.
        showBand();
        break;
    case Entrainement::Evenement::TropDeChiffres:
        showBand();
        heard << text(serie_->limite());
        say(serie_->limite());
        break;
    case Entrainement::Evenement::SansReponse:
        // The message line is told to a screen reader as any message is.
        say(std::string(compteur::kEcrisLeNombre));
        break;
    case Entrainement::Evenement::Verdict:
    case Entrainement::Evenement::Score:
        judged(heard);
        break;
    case Entrainement::Evenement::NouvelleSerie:
        begin(exercice_, heard);
        return;
    case Entrainement::Evenement::Rien:
        break;
    }
    showEntries();
    buttonsChanged_();
}

void PracticeSession::judged(QStringList& heard)
{
    const compteur::Question& q = serie_->question();
    const bool right = serie_->derniereJuste();
    const Settings& s = settings_;
    const bool words = q.exercice == Exercice::Lettres;
    const compteur::Jugement& jugement = serie_->jugement();
    gate_.shown();
    std::string spoken = words ? compteur::verdictEnLettresParle(jugement) : compteur::verdictParle(right, q);
    // A screen reader shows no marked word: the words' correction is told as said.
    QString told = text(words ? spoken : compteur::verdict(right, q));
    if (recorder_) {
        recorder_->answered(text(compteur::questionGardee(q, s.orthographe(), s.region())),
                            text(words ? serie_->saisie() : compteur::reponseEcrite(q, serie_->derniereReponse())),
                            text(words ? jugement.reponse : compteur::reponseEcrite(q, q.reponse)), right);
    }
    // The field goes with the words judged: Enter is the window's again.
    if (words)
        band_->field()->giveFocusBack();
    if (!right && !words) {
        reading_.markCells(q.exercice == Exercice::Chiffre
                               ? compteur::colonnesDeLaReponse(q)
                               : compteur::colonnesFausses(serie_->derniereReponse(), q.reponse));
        if (q.exercice == Exercice::Calculer)
            correction_->start(q);
    }
    if (serie_->etape() == Entrainement::Etape::Score) {
        endSeries();
        told += QLatin1Char(' ') + text(serie_->bilan());
        spoken.append(" ").append(serie_->bilan());
    } else {
        showBand();
    }
    // What comes next: the next question, or after the score a new series
    // or the counter, which the voice says only then.
    told += QLatin1Char(' ') + text(serie_->suite());
    if (serie_->etape() == Entrainement::Etape::Score)
        spoken.append(" ").append(serie_->suite());
    heard << told;
    // A dictated number's verdict says it again, as the question was said.
    say(spoken, q.exercice == Exercice::Dictee);
    tellNotKept(heard);
}

// The correction ended on the result.
void PracticeSession::corrected()
{
    buttonsChanged_();
    showEntries();
    announcement_->announce(text(compteur::ecritureDecimale(counter_.nombreDecimal())));
}

void PracticeSession::makeBand()
{
    if (band_)
        return;
    band_ = new ConsigneBand(window_, layout_);
    connect(band_->repeat(), &QPushButton::clicked, this, &PracticeSession::repeat);
}

void PracticeSession::stop()
{
    correction_->finish();
    awaited_.reset();
    if (classRetry_)
        classRetry_->stop();
    if (running()) {
        serie_->arreter();
        endSeries();
        // What comes next, as after the score.
        const std::string told = serie_->bilan() + " " + serie_->suite();
        announcement_->announce(text(told));
        say(told);
        return;
    }
    if (serie_)
        serie_->arreter();
    serie_.reset();
    reading_.frameCell(0);
    reading_.holdMarks(false);
    if (band_)
        layout_.showBand(band_, false);
    showEntries();
    // The score held the panel; the step's box comes back.
    buttonsChanged_();
    window_->update();
}

// The series over: the counter's bands and descriptions are back, the score stays.
void PracticeSession::endSeries()
{
    if (recorder_) {
        recorder_->end(serie_->bonnes(), serie_->repondues(), serie_->etape() == Entrainement::Etape::Score);
        if (!recorder_->waiting().isEmpty())
            retry_->start();
    }
    reading_.setPractising(false);
    showBand();
    showEntries();
    buttonsChanged_();
}

std::optional<bool> PracticeSession::imposed(compteur::Button button) const
{
    return serie_ ? serie_->etatImpose(button) : std::nullopt;
}

void PracticeSession::showBand()
{
    // The column asked about is framed with a wrong answer's correction:
    // while the question waits, the frame would point at the answer.
    const bool corrected = serie_ && serie_->repondues() == serie_->numero() && !serie_->derniereJuste()
                           && serie_->question().exercice == Exercice::Chiffre
                           && serie_->etape() != Entrainement::Etape::Arrete;
    reading_.frameCell(corrected ? serie_->question().colonne : 0);
    // The number asked about while its question waits: its words would tell the answer.
    const bool chiffre = running() && serie_->etape() == Entrainement::Etape::Reponse
                         && serie_->question().exercice == Exercice::Chiffre;
    reading_.readDigitByDigit(chiffre || typing());
    if (awaited_)
        showClassAwaited();
    if (!serie_ || awaited_)
        return;
    // Why nothing is kept, the first time; else answers that wait.
    band_->setNotice(!notKept_.isEmpty() ? notKept_ + QLatin1Char('.') : recorder_ ? recorder_->waiting() : QString());
    if (!serie_->enCours()) {
        band_->showScore(text(serie_->bilan()), text(serie_->suite()), wordsVerdict(*serie_));
        return;
    }
    const Settings& s = settings_;
    QString header = text(serie_->entete());
    if (!eleve_.isEmpty())
        header = eleve_ + QString::fromUtf8(" — ") + header;
    if (!serie_->scoreEnCours().empty())
        header += QString::fromUtf8(" — ") + text(serie_->scoreEnCours());
    if (!notKept_.isEmpty())
        header += QString::fromUtf8(" — résultats non gardés");
    band_->showRepeat(dictating());
    band_->showQuestion(header,
                        text(compteur::consigne(serie_->question(), s.orthographe(), s.region())),
                        text(serie_->reponseAffichee()), text(serie_->suite()), typing(), wordsVerdict(*serie_));
}

bool PracticeSession::typing() const
{
    return serie_ && serie_->etape() == Entrainement::Etape::Reponse
           && serie_->question().exercice == Exercice::Lettres;
}

// While a series or its last correction runs, only "Arrêter l'exercice"
// can be chosen.
void PracticeSession::showEntries()
{
    menu_->showEntries(running() || correction_->running(), shown());
}
