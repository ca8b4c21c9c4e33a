// SPDX-License-Identifier: GPL-3.0-or-later
#include "number_reading.h"

#include "application.h"
#include "menu_entry.h"
#include "panel_design.h"

#include <QActionGroup>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QSettings>
#include <QToolTip>
#include <QVariantAnimation>
#include <QWidget>

namespace {

// How long a step's mark takes to fade away.
constexpr int kMarkMilliseconds = 1000;
const QColor kMark(255, 255, 255, 100);
// The words, in the band below the design: three lines at most, in a font
// larger than the message line's, and never smaller than it.
constexpr int kWordsPixels = 16;
constexpr int kLeastWordsPixels = 13;
const QRect kWordsRect(24, 337, 396, 62);

// The regions: how each is named in the menu and the settings, and the
// French its voice speaks.
struct RegionEntry {
    compteur::Region region;
    const char* name;
    QLocale::Territory territory;
};
constexpr RegionEntry kRegions[] = {
    {compteur::Region::France, "France", QLocale::France},
    {compteur::Region::Belgique, "Belgique", QLocale::Belgium},
    {compteur::Region::Suisse, "Suisse", QLocale::Switzerland},
};
static_assert(std::size(kRegions) == NumberReading::kRegionCount);

// "chiffre des centaines de mille : 2" and "nombre de centaines de mille :
// 7 682", with French digit grouping; `units` is the number of the column's units.
QString digitAndUnits(int position, std::int64_t units, const QString& digit)
{
    const QString column = QString::fromUtf8(design::kCells[position - 1].column);
    static const QLocale french(QLocale::French, QLocale::France);
    // "nombre d'unités", but "nombre de dizaines".
    const QString of = column.startsWith(QLatin1Char('u')) ? QStringLiteral("d'") : QStringLiteral("de ");
    return QStringLiteral("chiffre des %1 : %2\nnombre %3%1 : %4")
        .arg(column, digit, of, french.toString(static_cast<qlonglong>(units)));
}

} // namespace

QString groupedByThree(QString digits)
{
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QLatin1Char(' '));
    return digits;
}

NumberReading::NumberReading(QWidget* window, QMenu* menu, DesignScaler& scaler,
                             const std::array<QLabel*, 10>& cells)
    : QObject(window), window_(window), words_(new QLabel(window)), cells_(cells),
      fade_(new QVariantAnimation(this))
{
    words_->setObjectName("nombreEnLettres");
    // Lines break where layoutWords() puts them, between two classes only.
    words_->setWordWrap(false);
    words_->setTextFormat(Qt::RichText);
    words_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    words_->setFont(designFont(kSansSerif, kWordsPixels, true));
    scaler.add(words_, kWordsRect, kWordsPixels);
    // The lines are laid out again for the band's new width.
    words_->installEventFilter(this);

    fade_->setObjectName("marquePas");
    fade_->setDuration(kMarkMilliseconds);
    fade_->setStartValue(1.0);
    fade_->setEndValue(0.0);
    // Bright for most of the second, then gone.
    fade_->setEasingCurve(QEasingCurve::InQuad);
    // Only the marked cells are painted again as the mark fades.
    connect(fade_, &QVariantAnimation::valueChanged, this, [this] { window_->update(markedArea()); });
    connect(fade_, &QVariantAnimation::finished, this, [this] {
        window_->update(markedArea());
        marked_.clear();
    });
    for (int p = 1; p < static_cast<int>(cells_.size()); ++p)
        cells_[static_cast<std::size_t>(p)]->installEventFilter(this);
    addEntries(menu);
    restoreChoices();
}

NumberReading::~NumberReading() = default;

void NumberReading::addEntries(QMenu* menu)
{
    auto checkable = [this, menu](const char* name, const char* caption, QKeySequence key = {}) {
        QAction* action = addMenuEntry(window_, menu, name, QString::fromUtf8(caption), key);
        action->setCheckable(true);
        return action;
    };
    menu->addSection(QStringLiteral("Lecture"));
    Lettres1 = checkable("Lettres1", "Nombre en lettres", Qt::Key_L);
    OrthographeRectifiee1 = checkable("OrthographeRectifiee1", "Orthographe rectifiée (1990)");
    OrthographeTraditionnelle1 = checkable("OrthographeTraditionnelle1", "Orthographe traditionnelle");
    auto* spellings = new QActionGroup(this);
    spellings->addAction(OrthographeRectifiee1);
    spellings->addAction(OrthographeTraditionnelle1);
    menu->addSeparator();
    auto* regions = new QActionGroup(this);
    for (std::size_t i = 0; i < std::size(kRegions); ++i) {
        const QByteArray name = QByteArray("Region") + kRegions[i].name + "1";
        regions_[i] = checkable(name.constData(), kRegions[i].name);
        regions->addAction(regions_[i]);
    }
    menu->addSeparator();
    Voix1 = addMenuEntry(window_, menu, "Voix1", QString::fromUtf8("Lire le nombre à voix haute"),
                         Qt::Key_H);
    VoixAuto1 = checkable("VoixAuto1", "Lire à chaque pas");
    // A disabled entry says why in its tooltip.
    menu->setToolTipsVisible(true);

    connect(Lettres1, &QAction::toggled, this, [this](bool on) {
        words_->setVisible(on);
        refreshWords();
        emit wordsShownChanged(on);
    });
    connect(regions, &QActionGroup::triggered, this, &NumberReading::refreshVoiceEntries);
    std::vector<QAction*> choices = {Lettres1, OrthographeRectifiee1, OrthographeTraditionnelle1,
                                     VoixAuto1};
    choices.insert(choices.end(), regions_.begin(), regions_.end());
    for (QAction* a : choices) {
        connect(a, &QAction::triggered, this, [this] {
            refreshWords();
            saveChoices();
        });
    }
    connect(Voix1, &QAction::triggered, this, &NumberReading::sayNumber);
    // The speech engine is asked about only when the menu opens.
    connect(menu, &QMenu::aboutToShow, this, [this] {
        voice().probe();
        refreshVoiceEntries();
    });
}

void NumberReading::restoreChoices()
{
    const QSettings settings;
    const bool traditional = settings.value("orthographe").toString() == "traditionnelle";
    (traditional ? OrthographeTraditionnelle1 : OrthographeRectifiee1)->setChecked(true);
    const QString region = settings.value("region").toString();
    regions_[0]->setChecked(true);
    for (std::size_t i = 0; i < std::size(kRegions); ++i) {
        if (region == kRegions[i].name)
            regions_[i]->setChecked(true);
    }
    VoixAuto1->setChecked(settings.value("voixAuto", false).toBool());
    words_->setVisible(false);
    Lettres1->setChecked(settings.value("lettres", false).toBool());
}

void NumberReading::saveChoices() const
{
    QSettings settings;
    settings.setValue("lettres", Lettres1->isChecked());
    settings.setValue("orthographe", OrthographeTraditionnelle1->isChecked() ? "traditionnelle" : "rectifiee");
    settings.setValue("region", kRegions[regionIndex()].name);
    settings.setValue("voixAuto", VoixAuto1->isChecked());
}

bool NumberReading::wordsShown() const
{
    return Lettres1->isChecked();
}

compteur::Orthographe NumberReading::orthographe() const
{
    return OrthographeTraditionnelle1->isChecked() ? compteur::Orthographe::Traditionnelle
                                                   : compteur::Orthographe::Rectifiee;
}

std::size_t NumberReading::regionIndex() const
{
    for (std::size_t i = 0; i < regions_.size(); ++i) {
        if (regions_[i]->isChecked())
            return i;
    }
    return 0;
}

compteur::Region NumberReading::region() const
{
    return kRegions[regionIndex()].region;
}

QLocale NumberReading::locale() const
{
    return {QLocale::French, kRegions[regionIndex()].territory};
}

void NumberReading::setVoice(std::unique_ptr<Voice> voice)
{
    voice_ = std::move(voice);
    // The engine answers late: the entries follow.
    voice_->onAvailabilityChanged([this] { refreshVoiceEntries(); });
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

void NumberReading::afterButton(bool fixed, bool step)
{
    std::int64_t number = -1;
    if (fixed && !cells_[1]->text().isEmpty()) {
        number = 0;
        for (int p = static_cast<int>(cells_.size()) - 1; p >= 1; --p)
            number = number * 10 + cells_[static_cast<std::size_t>(p)]->text().toInt();
    }
    // A step marks every cell its carry or borrow went through.
    std::vector<int> changed;
    for (int p = 1; step && p < static_cast<int>(cells_.size()); ++p) {
        if (cells_[static_cast<std::size_t>(p)]->text() != before_[static_cast<std::size_t>(p)])
            changed.push_back(p);
    }
    number_ = number;
    describeNumber();
    refreshWords();
    std::int64_t units = number;
    for (int p = 1; p < static_cast<int>(cells_.size()); ++p, units /= 10) {
        QLabel* cell = cells_[static_cast<std::size_t>(p)];
        const QString digit = cell->text();
        // A step changes few cells' texts: the rest are left as they are,
        // and a screen reader hears only of real changes.
        Described& was = described_[static_cast<std::size_t>(p)];
        const std::int64_t shownUnits = number >= 0 && !digit.isEmpty() ? units : -1;
        if (was.units == shownUnits && was.digit == digit)
            continue;
        was = {shownUnits, digit};
        const QString both = shownUnits >= 0 ? digitAndUnits(p, units, digit) : QString();
        cell->setToolTip(both);
        cell->setAccessibleDescription(!both.isEmpty() ? both : digit.isEmpty() ? QStringLiteral("vide") : digit);
    }
    if (changed.empty())
        return;
    window_->update(markedArea());
    marked_ = changed;
    // Restarting a running fade is much cheaper than starting it anew.
    if (fade_->state() == QAbstractAnimation::Running)
        fade_->setCurrentTime(0);
    else
        fade_->start();
    if (VoixAuto1->isChecked())
        sayNumber();
}

// The whole number as a sentence, for screen readers.
void NumberReading::describeNumber()
{
    QString digits;
    for (int p = static_cast<int>(cells_.size()) - 1; p >= 1; --p)
        digits += cells_[static_cast<std::size_t>(p)]->text();
    if (digits.isEmpty()) {
        window_->setAccessibleDescription(QStringLiteral("Aucun nombre affiché"));
        return;
    }
    window_->setAccessibleDescription(QStringLiteral("Nombre affiché : ") + groupedByThree(digits));
}

void NumberReading::refreshWords()
{
    parts_ = {};
    if (number_ >= 0 && Lettres1->isChecked()) {
        const compteur::ParClasse parts =
            compteur::nombreEnLettresParClasse(number_, orthographe(), region());
        for (std::size_t c = 0; c < parts.size(); ++c)
            parts_[c] = QString::fromStdString(parts[c]);
    }
    // A screen reader reads the words whole, not line by line.
    words_->setAccessibleName(parts_[0] + parts_[1] + parts_[2]);
    layoutWords();
}

// Each class's words in its colour: on one line when they fit, else each
// class on a line of its own, the font shrinking, down to the message
// line's size, before one class's words would run past the band.
void NumberReading::layoutWords()
{
    if ((parts_[0] + parts_[1] + parts_[2]).isEmpty()) {
        words_->clear();
        return;
    }
    QStringList lines;
    QFont font = words_->font();
    const int largest = font.pixelSize();
    const int least = largest * kLeastWordsPixels / kWordsPixels;
    for (int pixels = largest; pixels >= least; --pixels) {
        font.setPixelSize(pixels);
        const QFontMetrics metrics(font);
        const auto fits = [&](const QString& text) {
            return metrics.horizontalAdvance(text) <= words_->width();
        };
        QString oneLine;
        lines.clear();
        bool eachFits = true;
        for (std::size_t c = 0; c < parts_.size(); ++c) {
            if (parts_[c].isEmpty())
                continue;
            const QString html = QStringLiteral("<span style=\"color:%1\">%2</span>")
                                     .arg(design::kClassColours[c].name(), parts_[c].trimmed().toHtmlEscaped());
            oneLine += html + (parts_[c].endsWith(QLatin1Char(' ')) ? QStringLiteral(" ") : QString());
            lines.append(html);
            eachFits = eachFits && fits(parts_[c].trimmed());
        }
        if (fits(parts_[0] + parts_[1] + parts_[2])) {
            lines = QStringList{oneLine};
            break;
        }
        if (eachFits)
            break;
    }
    words_->setText(lines.isEmpty() ? QString()
                                    : QStringLiteral("<span style=\"font-size:%1px\">%2</span>")
                                          .arg(font.pixelSize())
                                          .arg(lines.join(QStringLiteral("<br>"))));
}

void NumberReading::refreshVoiceEntries()
{
    const QString why = voice().unavailableReason(locale());
    for (QAction* a : {Voix1, VoixAuto1}) {
        a->setEnabled(why.isEmpty());
        a->setToolTip(why.isEmpty() ? a->text() : why);
    }
}

void NumberReading::sayNumber()
{
    if (number_ < 0)
        return;
    voice().say(QString::fromStdString(compteur::nombreEnLettres(number_, orthographe(), region())),
                locale());
}

QRect NumberReading::markRect(int position) const
{
    const QRect cell = cells_[static_cast<std::size_t>(position)]->geometry();
    const int margin = cell.height() / 8;
    return cell.adjusted(-margin, -margin, margin, margin);
}

QRect NumberReading::markedArea() const
{
    QRect area;
    for (int p : marked_)
        area |= markRect(p);
    return area;
}

void NumberReading::paintMarks(QPainter& painter) const
{
    if (marked_.empty())
        return;
    QColor colour = kMark;
    colour.setAlphaF(kMark.alphaF() * fade_->currentValue().toReal());
    for (int p : marked_)
        painter.fillRect(markRect(p), colour);
}

// A board has no hover: a click on a cell shows its tooltip at once.
bool NumberReading::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == words_) {
        if (event->type() == QEvent::Resize)
            layoutWords();
        return false;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* cell = static_cast<QLabel*>(watched);
        if (!cell->toolTip().isEmpty()) {
            QToolTip::showText(cell->mapToGlobal(cell->rect().bottomLeft()), cell->toolTip(), cell);
            // Handled: passed on to the window, the click would close the tip again.
            return true;
        }
    }
    return false;
}
