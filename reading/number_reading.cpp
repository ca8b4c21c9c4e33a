// SPDX-License-Identifier: GPL-3.0-or-later
#include "number_reading.h"

#include "cell_descriptions.h"
#include "decomposition_band.h"
#include "panel_layout.h"
#include "screen_reader.h"
#include "step_marks.h"
#include "words_band.h"

#include "compteur/exercices.h"

// words_ is added to the layout here, before any decomposition band, so the decomposition comes
// under it. addEntries() has to run before showChoices(), which dereferences Lettres1 and
// Decomposition1.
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
    // Every Described starts at units -2, so this first call sets each cell's tooltip and
    // description ("vide" for an empty cell).
    descriptions_->describe(-1, 1);
    // Reading at each step: the engine starts now, in the background, and
    // not when the menu is first opened. Queued, so that a voice set just
    // after the window is made is the one started.
    if (settings_->voixAuto())
        QMetaObject::invokeMethod(this, [this] { voice().probe(); }, Qt::QueuedConnection);
}

NumberReading::~NumberReading() = default;

// Each new voice gets the callback. When availability changes, the menu's voice entries are
// refreshed first, then the onVoiceChanged() listener runs, if one is set.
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

// The system voice is made lazily, on first use. It goes through setVoice() so that its
// availability callback is installed.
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

// The order matters: beforeButton() saves each cell's text, `change` alters the cells, and
// afterChange() compares them against the saved texts.
void NumberReading::change(const std::function<void()>& change, Marks marks)
{
    beforeButton();
    change();
    afterChange(marks);
}

void NumberReading::afterChange(Marks marks)
{
    // A number counts as shown only when nombrevalide is 1 and the units cell holds a digit;
    // otherwise -1 clears the bands and silences sayNumber(). decimal_ changes only in decimal
    // mode, and keeps its last value otherwise.
    const bool shown = counter_.nombrevalide == 1 && !counter_.cellText(counter_.positionUnites()).empty();
    number_ = shown ? counter_.valeur() : -1;
    if (counter_.decimaux())
        decimal_ = counter_.nombreDecimal();
    // While practising, -1 leaves each cell with only its digit, so the cells give no answer away.
    descriptions_->describe(practising_ ? -1 : number_, counter_.positionUnites(), digitByDigit_);
    refreshBands();
    // A step marks every cell its carry or borrow went through.
    const bool marked = marks == Marks::Correction || (marks == Marks::Step && !practising_);
    std::vector<int> changed = marked ? changedCells() : std::vector<int>();
    // With no cell changed there is nothing to mark or say.
    if (changed.empty())
        return;
    marks_->mark(std::move(changed));
    // Only a Step with voixAuto speaks, and through unlessRunning(), so a running screen reader is
    // not doubled by the program's voice.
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

// showBands() hides or restores the bands. afterChange(None) then refreshes the descriptions and
// the bands' contents without marking anything.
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
        // refreshBands() runs at once so that the new band holds the current number, not nothing,
        // until the next change.
        decomposition_ = new DecompositionBand(window_);
        layout_.addBand(decomposition_, DecompositionBand::kHeight, DecompositionBand::kPixels);
        refreshBands();
    }
    layout_.showBand(words_, settings_->lettres() && !practising_);
    if (decomposition_)
        layout_.showBand(decomposition_, decomposition);
}

void NumberReading::readDigitByDigit(bool on)
{
    // The early return avoids refreshing the descriptions and bands when nothing changes.
    if (on == digitByDigit_)
        return;
    digitByDigit_ = on;
    afterChange(Marks::None);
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
    // sayAnnounced() goes through unlessRunning(). sayAsked() below does not, because the pupil
    // asked for it.
    screenReader_->unlessRunning([this, text, rate] { voice().say(text, settings_->locale(), Voice::Request::Own, rate); });
}

void NumberReading::sayAsked(const QString& text, int rate)
{
    voice().say(text, settings_->locale(), Voice::Request::Asked, rate);
}

QString NumberReading::voiceMissing(bool ask)
{
    // Probing only when asked keeps the speech engine from being started by a mere check.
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
    // A -1 while practising empties both bands, whatever the settings.
    const std::int64_t shown = practising_ ? -1 : number_;
    if (counter_.decimaux()) {
        // For decimals, an empty ParPartie and nullptr clear the bands. Whole numbers pass -1 to
        // do the same.
        words_->setDecimal(settings_->lettres() && shown >= 0
                               ? compteur::decimalEnLettresParPartie(decimal_, settings_->lectureDecimale(),
                                                                     settings_->orthographe(), settings_->region())
                               : compteur::ParPartie());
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
    // Before the menu is made, Voix1 is the only entry of the three that exists; the others are
    // skipped until fillMenu() has run.
    const QString why = voiceMissing();
    // Which voice speaks, where the system names it.
    const QString name = voice().voiceName(settings_->locale());
    for (QAction* a : {Voix1, VoixAuto1, LireQuestions1}) {
        // The menu's own entries once it is made.
        if (!a)
            continue;
        a->setEnabled(why.isEmpty());
        // The tooltip gives the reason when the voice is unavailable. Otherwise it gives the
        // caption, followed by the voice's name in parentheses when the system names it.
        a->setToolTip(!why.isEmpty()    ? why
                      : name.isEmpty() ? a->text()
                                       : QString::fromUtf8("%1 (voix %2)").arg(a->text(), name));
    }
}

void NumberReading::sayNumber(Voice::Request request)
{
    // With no number shown there is nothing to say. Digit by digit, the counter's digits are read
    // one at a time; otherwise they are read in words.
    if (number_ < 0)
        return;
    const QString digits = QString::fromStdString(compteur::chiffreParChiffre(counter_.chiffres()));
    voice().say(digitByDigit_ ? digits : words(), settings_->locale(), request);
}

QString NumberReading::words() const
{
    // Decimal mode reads decimal_ with the chosen decimal reading; otherwise it reads number_ as a
    // whole number.
    return QString::fromStdString(
        counter_.decimaux()
            ? compteur::decimalEnLettres(decimal_, settings_->lectureDecimale(), settings_->orthographe(),
                                         settings_->region())
            : compteur::nombreEnLettres(number_, settings_->orthographe(), settings_->region()));
}
