// SPDX-License-Identifier: GPL-3.0-or-later
#include "number_reading.h"

#include "cell_descriptions.h"
#include "context_menu.h"
#include "decomposition_band.h"
#include "panel_layout.h"
#include "menu_entry.h"
#include "screen_reader.h"
#include "step_marks.h"
#include "words_band.h"

#include <QActionGroup>
#include <QLabel>

NumberReading::NumberReading(QWidget* window, ContextMenu& menu, PanelLayout& layout, Settings& settings,
                             const compteur::Counter& counter, const std::array<QLabel*, 10>& cells)
    : QObject(window), window_(window), layout_(layout), counter_(counter), settings_(&settings), cells_(cells),
      words_(new WordsBand(window)), marks_(new StepMarks(window, cells)),
      descriptions_(new CellDescriptions(window, cells)), screenReader_(makeSystemScreenReader())
{
    layout.addBand(words_, WordsBand::kHeight, WordsBand::kPixels);
    addEntries(menu);
    showChoices();
    showBands();
    connect(settings_, &Settings::lettresChanged, this, &NumberReading::showBands);
    connect(settings_, &Settings::decompositionChanged, this, &NumberReading::showBands);
    descriptions_->describe(-1, 1);
    // Reading at each step: the engine starts now, in the background, and
    // not when the menu is first opened. Queued, so that a voice set just
    // after the window is made is the one started.
    if (settings_->voixAuto())
        QMetaObject::invokeMethod(this, [this] { voice().probe(); }, Qt::QueuedConnection);
}

NumberReading::~NumberReading() = default;

void NumberReading::addEntries(ContextMenu& menu)
{
    Lettres1 = addKeyedAction(window_, "Lettres1", QStringLiteral("Nombre en lettres"), Qt::Key_L);
    Lettres1->setCheckable(true);
    Decomposition1 = addKeyedAction(window_, "Decomposition1", QString::fromUtf8("Décomposition"), Qt::Key_D);
    Decomposition1->setCheckable(true);
    Voix1 = addKeyedAction(window_, "Voix1", QString::fromUtf8("Lire le nombre à voix haute"), Qt::Key_H);
    menu.addPart([this](QMenu* m) { fillMenu(m); });

    // The entries set the choices; the choices, however set, show in the
    // entries and in the words.
    connect(Lettres1, &QAction::triggered, settings_, &Settings::setLettres);
    connect(settings_, &Settings::lireQuestionsChanged, this, &NumberReading::showChoices);
    connect(Decomposition1, &QAction::triggered, settings_, &Settings::setDecomposition);
    const auto showAgain = [this] {
        showChoices();
        refreshBands();
    };
    connect(settings_, &Settings::decompositionChanged, this, showAgain);
    connect(settings_, &Settings::formeDecompositionChanged, this, showAgain);
    connect(settings_, &Settings::lettresChanged, this, showAgain);
    connect(settings_, &Settings::orthographeChanged, this, showAgain);
    connect(settings_, &Settings::lectureDecimaleChanged, this, showAgain);
    connect(settings_, &Settings::decimauxChanged, this, &NumberReading::showChoices);
    connect(settings_, &Settings::regionChanged, this, [this, showAgain] {
        showAgain();
        refreshVoiceEntries();
    });
    connect(settings_, &Settings::voixAutoChanged, this, [this](bool on) {
        showChoices();
        if (on)
            voice().probe();
    });
    connect(Voix1, &QAction::triggered, this, [this] {
        if (!askedInstead_ || !askedInstead_())
            sayNumber(Voice::Request::Asked);
    });
}

void NumberReading::fillMenu(QMenu* menu)
{
    auto checkable = [](QMenu* in, const char* name, const char* caption) {
        QAction* action = addMenuEntry(in, name, QString::fromUtf8(caption));
        action->setCheckable(true);
        return action;
    };
    // How the words read, in a submenu of its own: on the board the main
    // menu stays one column of whole entries.
    menu->addSeparator();
    menu->addAction(Lettres1);
    QMenu* reading = menu->addMenu(QStringLiteral("Lecture du nombre"));
    reading->setObjectName("LectureDuNombre1");
    reading->addSection(QStringLiteral("Orthographe"));
    OrthographeRectifiee1 = checkable(reading, "OrthographeRectifiee1", "Orthographe rectifiée (1990)");
    OrthographeTraditionnelle1 = checkable(reading, "OrthographeTraditionnelle1", "Orthographe traditionnelle");
    auto* spellings = new QActionGroup(this);
    spellings->addAction(OrthographeRectifiee1);
    spellings->addAction(OrthographeTraditionnelle1);
    connect(OrthographeRectifiee1, &QAction::triggered, this,
            [this] { settings_->setOrthographe(compteur::Orthographe::Rectifiee); });
    connect(OrthographeTraditionnelle1, &QAction::triggered, this,
            [this] { settings_->setOrthographe(compteur::Orthographe::Traditionnelle); });
    reading->addSection(QString::fromUtf8("Région"));
    auto* regions = new QActionGroup(this);
    for (std::size_t i = 0; i < kRegions.size(); ++i) {
        const QByteArray name = QByteArray("Region") + kRegions[i].name + "1";
        regions_[i] = checkable(reading, name.constData(), kRegions[i].name);
        regions->addAction(regions_[i]);
        connect(regions_[i], &QAction::triggered, this,
                [this, region = kRegions[i].region] { settings_->setRegion(region); });
    }
    lecturesSection_ = reading->addSection(QString::fromUtf8("Nombres décimaux"));
    auto* lectures = new QActionGroup(this);
    for (std::size_t i = 0; i < kLectures.size(); ++i) {
        lectures_[i] = checkable(reading, kLectures[i].name, kLectures[i].caption);
        lectures->addAction(lectures_[i]);
        connect(lectures_[i], &QAction::triggered, this,
                [this, lecture = kLectures[i].lecture] { settings_->setLectureDecimale(lecture); });
    }
    menu->addSeparator();
    menu->addAction(Decomposition1);
    QMenu* forms = menu->addMenu(QString::fromUtf8("Forme de la décomposition"));
    forms->setObjectName("FormeDecomposition1");
    auto* formes = new QActionGroup(this);
    for (std::size_t i = 0; i < kFormes.size(); ++i) {
        formes_[i] = checkable(forms, kFormes[i].name, kFormes[i].caption);
        formes->addAction(formes_[i]);
        connect(formes_[i], &QAction::triggered, this,
                [this, forme = kFormes[i].forme] { settings_->setFormeDecomposition(forme); });
    }
    menu->addSeparator();
    menu->addAction(Voix1);
    VoixAuto1 = checkable(menu, "VoixAuto1", "Lire à chaque pas");
    LireQuestions1 = checkable(menu, "LireQuestions1", "Lire les questions");
    connect(VoixAuto1, &QAction::triggered, settings_, &Settings::setVoixAuto);
    connect(LireQuestions1, &QAction::triggered, settings_, &Settings::setLireQuestions);
    // A disabled entry says why in its tooltip.
    menu->setToolTipsVisible(true);
    // The speech engine is asked about only when the menu opens.
    connect(menu, &QMenu::aboutToShow, this, [this] {
        voice().probe();
        refreshVoiceEntries();
    });
    showChoices();
}

// The entries' check marks, from the choices.
void NumberReading::showChoices()
{
    Lettres1->setChecked(settings_->lettres());
    Decomposition1->setChecked(settings_->decomposition());
    // The other entries, once the menu is made.
    if (!OrthographeRectifiee1)
        return;
    const bool traditional = settings_->orthographe() == compteur::Orthographe::Traditionnelle;
    (traditional ? OrthographeTraditionnelle1 : OrthographeRectifiee1)->setChecked(true);
    for (std::size_t i = 0; i < kRegions.size(); ++i)
        regions_[i]->setChecked(kRegions[i].region == settings_->region());
    VoixAuto1->setChecked(settings_->voixAuto());
    LireQuestions1->setChecked(settings_->lireQuestions());
    for (std::size_t i = 0; i < kFormes.size(); ++i)
        formes_[i]->setChecked(kFormes[i].forme == settings_->formeDecomposition());
    // The fractions and the two readings are decimal numbers' own.
    formes_.back()->setVisible(settings_->decimaux());
    lecturesSection_->setVisible(settings_->decimaux());
    for (std::size_t i = 0; i < kLectures.size(); ++i) {
        lectures_[i]->setVisible(settings_->decimaux());
        lectures_[i]->setChecked(kLectures[i].lecture == settings_->lectureDecimale());
    }
}

void NumberReading::setVoice(std::unique_ptr<Voice> voice)
{
    voice_ = std::move(voice);
    // The engine answers late: the entries follow.
    voice_->onAvailabilityChanged([this] {
        refreshVoiceEntries();
        if (voiceChanged_)
            voiceChanged_();
    });
}

void NumberReading::setScreenReader(std::unique_ptr<ScreenReader> reader)
{
    screenReader_ = std::move(reader);
}

Voice& NumberReading::voice()
{
    if (!voice_)
        setVoice(makeSystemVoice());
    return *voice_;
}

void NumberReading::beforeButton()
{
    for (int p = 1; p < static_cast<int>(cells_.size()); ++p)
        before_[static_cast<std::size_t>(p)] = cells_[static_cast<std::size_t>(p)]->text();
}

void NumberReading::change(const std::function<void()>& change, Marks marks)
{
    beforeButton();
    change();
    afterChange(marks);
}

void NumberReading::afterChange(Marks marks)
{
    const bool shown = counter_.nombrevalide == 1 && !counter_.cellText(counter_.positionUnites()).empty();
    number_ = shown ? counter_.valeur() : -1;
    if (counter_.decimaux())
        decimal_ = counter_.nombreDecimal();
    descriptions_->describe(practising_ ? -1 : number_, counter_.positionUnites());
    refreshBands();
    // A step marks every cell its carry or borrow went through.
    const bool marked = marks == Marks::Correction || (marks == Marks::Step && !practising_);
    std::vector<int> changed = marked ? changedCells() : std::vector<int>();
    if (changed.empty())
        return;
    marks_->mark(std::move(changed));
    if (marks == Marks::Step && settings_->voixAuto())
        screenReader_->unlessRunning([this] { sayNumber(Voice::Request::Own); });
}

std::vector<int> NumberReading::changedCells() const
{
    std::vector<int> changed;
    for (int p = 1; p < static_cast<int>(cells_.size()); ++p) {
        if (cells_[static_cast<std::size_t>(p)]->text() != before_[static_cast<std::size_t>(p)])
            changed.push_back(p);
    }
    return changed;
}

void NumberReading::setPractising(bool on)
{
    practising_ = on;
    showBands();
    afterChange(Marks::None);
}

// During a series the question is the one band under the cells.
void NumberReading::showBands()
{
    const bool decomposition = settings_->decomposition() && !practising_;
    // The decomposition's band is made the first time it is shown; added
    // after the words', it comes under them when both are shown.
    if (!decomposition_ && decomposition) {
        decomposition_ = new DecompositionBand(window_);
        layout_.addBand(decomposition_, DecompositionBand::kHeight, DecompositionBand::kPixels);
        refreshBands();
    }
    layout_.showBand(words_, settings_->lettres() && !practising_);
    if (decomposition_)
        layout_.showBand(decomposition_, decomposition);
}

void NumberReading::markCells(std::vector<int> positions)
{
    marks_->mark(std::move(positions));
}

void NumberReading::holdMarks(bool held)
{
    marks_->setHeld(held);
}

void NumberReading::frameCell(int position)
{
    marks_->frame(position);
}

void NumberReading::sayAnnounced(const QString& text, int rate)
{
    screenReader_->unlessRunning([this, text, rate] { voice().say(text, settings_->locale(), Voice::Request::Own, rate); });
}

void NumberReading::sayAsked(const QString& text, int rate)
{
    voice().say(text, settings_->locale(), Voice::Request::Asked, rate);
}

QString NumberReading::voiceMissing(bool ask)
{
    if (ask)
        voice().probe();
    return voice().unavailableReason(settings_->locale());
}

bool NumberReading::screenReaderRunning()
{
    return screenReader_->runningNow();
}

void NumberReading::paintMarks(QPainter& painter) const
{
    marks_->paint(painter);
}

void NumberReading::refreshBands()
{
    const std::int64_t shown = practising_ ? -1 : number_;
    if (counter_.decimaux()) {
        words_->setWords(settings_->lettres() && shown >= 0 ? words() : QString());
        if (decomposition_)
            decomposition_->setDecimal(settings_->decomposition() && shown >= 0 ? &decimal_ : nullptr,
                                       settings_->formeDecomposition());
        return;
    }
    words_->setNumber(settings_->lettres() ? shown : -1, settings_->orthographe(), settings_->region());
    if (decomposition_)
        decomposition_->setNumber(settings_->decomposition() ? shown : -1, settings_->formeDecomposition());
}

void NumberReading::refreshVoiceEntries()
{
    const QString why = voiceMissing();
    // Which voice speaks, where the system names it.
    const QString name = voice().voiceName(settings_->locale());
    for (QAction* a : {Voix1, VoixAuto1, LireQuestions1}) {
        // The menu's own entries once it is made.
        if (!a)
            continue;
        a->setEnabled(why.isEmpty());
        a->setToolTip(!why.isEmpty()    ? why
                      : name.isEmpty() ? a->text()
                                       : QString::fromUtf8("%1 (voix %2)").arg(a->text(), name));
    }
}

void NumberReading::sayNumber(Voice::Request request)
{
    if (number_ < 0)
        return;
    voice().say(words(), settings_->locale(), request);
}

QString NumberReading::words() const
{
    return QString::fromStdString(
        counter_.decimaux()
            ? compteur::decimalEnLettres(decimal_, settings_->lectureDecimale(), settings_->orthographe(),
                                         settings_->region())
            : compteur::nombreEnLettres(number_, settings_->orthographe(), settings_->region()));
}
