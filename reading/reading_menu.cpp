// SPDX-License-Identifier: GPL-3.0-or-later
// The reading's entries in the window's menu: made at once for the keyed
// ones, the rest the first time the menu opens; their check marks follow
// the choices.
#include "number_reading.h"

#include "context_menu.h"
#include "menu_entry.h"

#include <QActionGroup>

// The three keyed entries are made now, so that their keys work before the menu ever opens. The
// rest wait for fillMenu(), which the ContextMenu calls through addPart().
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
    // Every choice that changes the wording or the decomposition redraws both the check marks and
    // the bands.
    const auto showAgain = [this] {
        showChoices();
        refreshBands();
    };
    connect(settings_, &Settings::decompositionChanged, this, showAgain);
    connect(settings_, &Settings::formeDecompositionChanged, this, showAgain);
    connect(settings_, &Settings::lettresChanged, this, showAgain);
    connect(settings_, &Settings::orthographeChanged, this, showAgain);
    connect(settings_, &Settings::lectureDecimaleChanged, this, showAgain);
    // The decimal mode only changes which entries are visible. The bands follow the counter's next
    // change instead.
    connect(settings_, &Settings::decimauxChanged, this, &NumberReading::showChoices);
    // The region also changes the locale, and with it the voice, so the voice entries' state and
    // tooltips are refreshed too.
    connect(settings_, &Settings::regionChanged, this, [this, showAgain] {
        showAgain();
        refreshVoiceEntries();
    });
    connect(settings_, &Settings::voixAutoChanged, this, [this](bool on) {
        showChoices();
        // Turning on reading at each step starts the engine now, so that the first step is not
        // kept waiting for it.
        if (on)
            voice().probe();
    });
    connect(Voix1, &QAction::triggered, this, [this] {
        // askedInstead_ comes first. Only when it is unset or returns false is the number itself
        // said, as an Asked request.
        if (!askedInstead_ || !askedInstead_())
            sayNumber(Voice::Request::Asked);
    });
}

void NumberReading::fillMenu(QMenu* menu)
{
    // This makes a named, checkable entry in `in`, with its caption taken as UTF-8.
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
    // A QActionGroup is exclusive by default, so checking one spelling unchecks the other. The
    // regions, readings and forms below work the same way.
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
        // The object name is built from the table, for example "Region" + "France" + "1" gives
        // "RegionFrance1".
        const QByteArray name = QByteArray("Region") + kRegions[i].name + "1";
        regions_[i] = checkable(reading, name.constData(), kRegions[i].name);
        regions->addAction(regions_[i]);
        connect(regions_[i], &QAction::triggered, this,
                [this, region = kRegions[i].region] { settings_->setRegion(region); });
    }
    // The section's action is kept so that showChoices() can hide the decimal readings' title
    // along with them.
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
    // The entries just made get their check marks and visibility from the current choices.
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
