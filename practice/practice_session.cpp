// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice_session.h"

#include "announcement.h"
#include "consigne_band.h"
#include "context_menu.h"
#include "menu_entry.h"
#include "number_reading.h"
#include "panel_layout.h"
#include "results_recorder.h"

#include "compteur/groupes.h"

#include <QActionGroup>
#include <QDateTime>
#include <QMenu>
#include <QTimer>

#include <utility>

using compteur::Entrainement;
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
    {Exercice::Calculer, "ExerciceCalculer1", "Calculer"},
    {Exercice::Chiffre, "ExerciceChiffre1", "Chiffre des, nombre de"},
};

const char* caption(Exercice exercice)
{
    for (const ExerciceEntry& e : kExercices) {
        if (e.exercice == exercice)
            return e.caption;
    }
    return "";
}

QString text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

} // namespace

PracticeSession::PracticeSession(QWidget* window, ContextMenu& menu, PanelLayout& layout, NumberReading& reading,
                                 Announcement* announcement, compteur::Counter& counter,
                                 std::function<void()> buttonsChanged)
    : QObject(window), layout_(layout), reading_(reading), announcement_(announcement), counter_(counter),
      buttonsChanged_(std::move(buttonsChanged)), window_(window), correction_(new QTimer(this))
{
    setObjectName("entrainement");
    correction_->setInterval(kCorrectionMilliseconds);
    connect(correction_, &QTimer::timeout, this, [this] {
        if (++correctionStep_ == 2) {
            finishCorrection();
            return;
        }
        const compteur::Question& q = serie_->question();
        reading_.change([this, &q] { compteur::montrerFixe(counter_, q.nombre); }, NumberReading::Marks::None);
        counter_.setMessageLine(compteur::verdict(false, q));
    });
    addMenu(window, menu);
    // A question asked in words follows the class's spelling and region.
    connect(&reading_.settings(), &ReadingSettings::orthographeChanged, this, &PracticeSession::showBand);
    connect(&reading_.settings(), &ReadingSettings::regionChanged, this, &PracticeSession::showBand);
}

PracticeSession::~PracticeSession() = default;

void PracticeSession::keepResults(std::function<ResultsStore*()> store,
                                  std::function<std::optional<QString>()> whoPractises)
{
    recorder_ = std::make_unique<ResultsRecorder>(std::move(store));
    whoPractises_ = std::move(whoPractises);
}

void PracticeSession::addMenu(QWidget* window, ContextMenu& menu)
{
    // Its key, shown beside it, opens it where the focus is.
    QAction* open = addKeyedAction(window, "SEntrainer1", QString::fromUtf8("S'entraîner"), Qt::Key_T);
    connect(open, &QAction::triggered, this, [window, &menu, open] {
        QWidget* at = window->focusWidget() ? window->focusWidget() : window;
        menu.popup(at->mapToGlobal(at->rect().center()), open);
    });
    // Escape too, while the band is shown; else it leaves full screen.
    ArreterExercice1 = addKeyedAction(window, "ArreterExercice1", QString::fromUtf8("Arrêter l'exercice"), Qt::Key_Escape);
    connect(ArreterExercice1, &QAction::triggered, this, &PracticeSession::stop);
    menu.addPart([this, open](QMenu* main) {
        auto* practice = new QMenu(open->text(), main);
        practice->setObjectName("SEntrainer1");
        open->setMenu(practice);
        main->addAction(open);
        addChoices(practice);
        practice->addAction(ArreterExercice1);
    });
    // The ranges say what they mean for the kind of numbers shown.
    connect(&reading_.settings(), &ReadingSettings::decimauxChanged, this, &PracticeSession::showRanges);
    showEntries();
}

void PracticeSession::addChoices(QMenu* practice)
{
    for (const ExerciceEntry& e : kExercices) {
        QAction* entry = addMenuEntry(practice, e.name, QString::fromUtf8(e.caption));
        connect(entry, &QAction::triggered, this, [this, exercice = e.exercice] { start(exercice); });
        choices_.push_back(entry);
    }
    practice->addSeparator();
    auto* ranges = new QActionGroup(this);
    ReadingSettings& settings = reading_.settings();
    for (std::int64_t largest : kJusqua) {
        const QByteArray name = "Jusqua" + QByteArray::number(largest);
        QAction* range = addMenuEntry(practice, name.constData(), QString());
        range->setCheckable(true);
        range->setChecked(settings.jusqua() == largest);
        ranges->addAction(range);
        connect(range, &QAction::triggered, this, [&settings, largest] { settings.setJusqua(largest); });
        choices_.push_back(range);
        ranges_.push_back(range);
    }
    practice->addSeparator();
    showRanges();
    showEntries();
}

void PracticeSession::start(Exercice exercice)
{
    finishCorrection();
    const std::optional<QString> eleve = whoPractises_ ? whoPractises_() : QString();
    if (!eleve)
        return;
    eleve_ = *eleve;
    const std::uint64_t seed = seed_ ? std::exchange(seed_, 0)
                                     : static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch());
    std::vector<compteur::Question> questions =
        compteur::serie(exercice, reading_.settings().jusqua(), seed, counter_.decimaux());
    // Practising from here: the other bands and the cells tell nothing.
    reading_.setPractising(true);
    reading_.change([this, &questions] { serie_ = std::make_unique<Entrainement>(counter_, std::move(questions)); },
                    NumberReading::Marks::None);
    // The band is made for the first series.
    if (!band_) {
        band_ = new ConsigneBand(window_);
        layout_.addBand(band_, ConsigneBand::kHeight, ConsigneBand::kPixels, PanelLayout::BandPlace::First);
    }
    layout_.showBand(band_, true);
    if (recorder_) {
        const bool decimaux = counter_.decimaux();
        recorder_->begin(eleve_, QString::fromUtf8(caption(exercice)),
                         text(compteur::plusGrandNombre(reading_.settings().jusqua(), decimaux)));
    }
    notKept_.clear();
    QStringList heard;
    react(Entrainement::Evenement::Question, compteur::Button::Raz, heard);
    tellNotKept(heard);
    announcement_->announce(heard.join(QLatin1Char(' ')));
}

bool PracticeSession::press(compteur::Button button, QStringList& heard)
{
    // The last answer's correction too ends before the counter is used.
    if (serie_)
        finishCorrection();
    if (!running())
        return false;
    auto event = Entrainement::Evenement::Rien;
    const std::string before = counter_.chiffres();
    reading_.change([this, button, &event] { event = serie_->appuyer(button); }, NumberReading::Marks::None);
    // A digit the cells dropped is not told.
    if (event != Entrainement::Evenement::Rien || counter_.chiffres() != before)
        react(event, button, heard);
    else
        showEntries();
    return true;
}

void PracticeSession::react(Entrainement::Evenement event, compteur::Button button, QStringList& heard)
{
    const ReadingSettings& s = reading_.settings();
    const bool digit = compteur::isDigitButton(button);
    const QString keyed = QChar::fromLatin1(compteur::digitOf(button));
    switch (event) {
    case Entrainement::Evenement::Question:
        if (recorder_)
            recorder_->questionShown();
        showBand();
        heard << text(serie_->entete()) + QStringLiteral(". ")
                     + text(compteur::consigne(serie_->question(), s.orthographe(), s.region()));
        say(compteur::consigneParlee(serie_->question(), s.orthographe(), s.region()));
        break;
    case Entrainement::Evenement::Saisie:
        showBand();
        heard << (digit ? keyed : text(serie_->reponseAffichee()));
        break;
    case Entrainement::Evenement::Verdict:
    case Entrainement::Evenement::Score:
        judged(heard);
        break;
    case Entrainement::Evenement::Rien:
        if (digit)
            heard << keyed;
        break;
    }
    showEntries();
    buttonsChanged_();
}

void PracticeSession::judged(QStringList& heard)
{
    const compteur::Question& q = serie_->question();
    const bool right = serie_->derniereJuste();
    const ReadingSettings& s = reading_.settings();
    QString told = text(compteur::verdict(right, q));
    std::string spoken = compteur::verdictParle(right, q, s.orthographe(), s.region());
    if (recorder_) {
        recorder_->answered(text(compteur::consigne(q, s.orthographe(), s.region())),
                            text(compteur::reponseEcrite(q, serie_->derniereReponse())),
                            text(compteur::reponseEcrite(q, q.reponse)), right);
    }
    if (!right) {
        reading_.markCells(q.exercice == Exercice::Chiffre
                               ? compteur::colonnesDeLaReponse(q)
                               : compteur::colonnesFausses(serie_->derniereReponse(), q.reponse));
        if (q.exercice == Exercice::Calculer) {
            correctionStep_ = 0;
            correction_->start();
        }
    }
    if (serie_->etape() == Entrainement::Etape::Score) {
        endSeries();
        told += QLatin1Char(' ') + text(serie_->bilan());
        spoken.append(" ").append(serie_->bilan());
    } else {
        showBand();
        told += QLatin1Char(' ') + text(serie_->suite());
    }
    heard << told;
    say(spoken);
    tellNotKept(heard);
}

// The first time nothing could be kept: told, and marked in the band for
// the rest of the series.
void PracticeSession::tellNotKept(QStringList& heard)
{
    const QString failure = recorder_ ? recorder_->takeFailure() : QString();
    if (failure.isEmpty())
        return;
    notKept_ = failure;
    heard << failure;
    showBand();
}

// Ends a correction at once, on the result, as its timer would.
void PracticeSession::finishCorrection()
{
    if (!correction_->isActive())
        return;
    correction_->stop();
    const compteur::Question& q = serie_->question();
    if (correctionStep_ == 0)
        reading_.change([this, &q] { compteur::montrerFixe(counter_, q.nombre); }, NumberReading::Marks::None);
    // The step's column, for this one step; then the class's step again.
    const int column = static_cast<int>(std::to_string(q.pas > 0 ? q.pas : -q.pas).size());
    reading_.change(
        [this, &q, column] {
            const int chosen = counter_.colonnePas();
            counter_.setColonnePas(column);
            if (q.pas > 0)
                counter_.AjouterPasSP();
            else
                counter_.RetrancherPasSP();
            counter_.setColonnePas(chosen);
        },
        NumberReading::Marks::Correction);
    // The verdict stays on the message line under the correction.
    counter_.setMessageLine(compteur::verdict(false, q));
    buttonsChanged_();
    announcement_->announce(text(compteur::ecritureDecimale(counter_.nombreDecimal())));
}

void PracticeSession::stop()
{
    finishCorrection();
    if (running()) {
        serie_->arreter();
        endSeries();
        announcement_->announce(text(serie_->bilan()));
        say(serie_->bilan());
        return;
    }
    serie_.reset();
    reading_.frameCell(0);
    layout_.showBand(band_, false);
    showEntries();
}

// The series over: the counter is the class's again, the score stays.
void PracticeSession::endSeries()
{
    if (recorder_)
        recorder_->end(serie_->bonnes(), serie_->repondues(), serie_->etape() == Entrainement::Etape::Score);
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
    const bool asksAColumn = running() && serie_->question().exercice == Exercice::Chiffre;
    reading_.frameCell(asksAColumn ? serie_->question().colonne : 0);
    if (!serie_)
        return;
    if (!serie_->enCours()) {
        band_->showScore(text(serie_->bilan()));
        return;
    }
    const ReadingSettings& s = reading_.settings();
    QString header = text(serie_->entete());
    if (!eleve_.isEmpty())
        header = eleve_ + QString::fromUtf8(" — ") + header;
    if (!notKept_.isEmpty())
        header += QString::fromUtf8(" — résultats non gardés");
    band_->showQuestion(header,
                        text(compteur::consigne(serie_->question(), s.orthographe(), s.region())),
                        text(serie_->reponseAffichee()), text(serie_->suite()));
}

void PracticeSession::showRanges()
{
    for (std::size_t i = 0; i < ranges_.size(); ++i)
        ranges_[i]->setText(text(compteur::jusqua(kJusqua[i], reading_.settings().decimaux())));
}

// While a series runs, only "Arrêter l'exercice" can be chosen.
void PracticeSession::showEntries()
{
    for (QAction* choice : choices_)
        choice->setEnabled(!running());
    ArreterExercice1->setEnabled(serie_ != nullptr);
}

void PracticeSession::say(const std::string& utf8)
{
    if (reading_.settings().lireQuestions())
        reading_.sayAnnounced(text(utf8));
}
