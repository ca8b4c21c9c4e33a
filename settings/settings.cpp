// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings.h"

#include <QSettings>

#include <algorithm>

namespace {

// A region missing from kRegions falls back to the first entry.
const RegionEntry& entry(compteur::Region region)
{
    for (const RegionEntry& e : kRegions) {
        if (e.region == region)
            return e;
    }
    return kRegions[0];
}

// Only exact members of kJusqua pass: 999'999 does, 1'000'000 does not.
bool isRange(std::int64_t largest)
{
    return std::find(kJusqua.begin(), kJusqua.end(), largest) != kJusqua.end();
}

} // namespace

// Each choice starts at its member's default; a stored text is taken only when it matches an
// entry, so an unknown or missing one leaves the default.
Settings::Settings(QObject* parent) : QObject(parent)
{
    const QSettings settings;
    decimaux_ = settings.value("decimaux", false).toBool();
    const QString lecture = settings.value("lectureDecimale").toString();
    for (const LectureEntry& e : kLectures) {
        if (lecture == e.setting)
            lecture_ = e.lecture;
    }
    lettres_ = settings.value("lettres", false).toBool();
    // Any stored text but "traditionnelle", or none, keeps the default spelling.
    if (settings.value("orthographe").toString() == "traditionnelle")
        orthographe_ = compteur::Orthographe::Traditionnelle;
    const QString region = settings.value("region").toString();
    for (const RegionEntry& e : kRegions) {
        if (region == e.name)
            region_ = e.region;
    }
    voixAuto_ = settings.value("voixAuto", false).toBool();
    lireQuestions_ = settings.value("lireQuestions", true).toBool();
    decomposition_ = settings.value("decomposition", false).toBool();
    const QString forme = settings.value("formeDecomposition").toString();
    for (const FormeEntry& e : kFormes) {
        // decimaux_ is read first because Fractions is taken only for decimal numbers; saved with
        // whole numbers, it leaves the default form.
        if (forme == e.setting && (decimaux_ || e.forme != compteur::FormeDecomposition::Fractions))
            forme_ = e.forme;
    }
    // Earlier versions kept the step's column, 1 for the units.
    const int puissance = settings.contains("puissancePas") ? settings.value("puissancePas").toInt()
                                                            : settings.value("colonnePas", 1).toInt() - 1;
    // An old colonnePas of 3 gives power 2. The clamp uses the table of the kind just read, so a
    // step only decimals have is pulled to the nearest end for whole numbers.
    puissancePas_ = std::clamp(puissance, tableau().plusPetitePuissance(), tableau().plusGrandePuissance());
    // The current member is the fallback, so a missing key keeps 999'999; a stored value not in
    // kJusqua is ignored.
    const std::int64_t jusqua = settings.value("jusqua", QVariant::fromValue(jusqua_)).toLongLong();
    if (isRange(jusqua))
        jusqua_ = jusqua;
}

QLocale Settings::locale() const
{
    return {QLocale::French, entry(region_).territory};
}

// Writes every choice each time, puissancePas included, so colonnePas is no longer read
// afterwards; lecture and forme are written only when found in their tables.
void Settings::save() const
{
    QSettings settings;
    settings.setValue("decimaux", decimaux_);
    for (const LectureEntry& e : kLectures) {
        if (lecture_ == e.lecture)
            settings.setValue("lectureDecimale", e.setting);
    }
    settings.setValue("lettres", lettres_);
    settings.setValue("orthographe",
                      orthographe_ == compteur::Orthographe::Traditionnelle ? "traditionnelle" : "rectifiee");
    settings.setValue("region", entry(region_).name);
    settings.setValue("voixAuto", voixAuto_);
    settings.setValue("lireQuestions", lireQuestions_);
    settings.setValue("decomposition", decomposition_);
    for (const FormeEntry& e : kFormes) {
        if (forme_ == e.forme)
            settings.setValue("formeDecomposition", e.setting);
    }
    settings.setValue("puissancePas", puissancePas_);
    settings.setValue("jusqua", QVariant::fromValue(jusqua_));
}

// Saves even when the value is the same; only a new value emits, through the pointer to the
// signal.
template <typename T>
void Settings::update(T& member, T value, void (Settings::*changed)(T))
{
    const bool differs = member != value;
    member = value;
    save();
    if (differs)
        emit(this->*changed)(value);
}

void Settings::setDecimaux(bool on)
{
    if (on == decimaux_)
        return;
    decimaux_ = on;
    // A step outside the new kind's range goes to power 0; e.g. -3 (0,001) becomes 0 with whole
    // numbers.
    if (puissancePas_ < tableau().plusPetitePuissance() || puissancePas_ > tableau().plusGrandePuissance())
        puissancePas_ = 0;
    // Through setFormeDecomposition, so formeDecompositionChanged is emitted before
    // decimauxChanged.
    if (!on && forme_ == compteur::FormeDecomposition::Fractions)
        setFormeDecomposition(compteur::FormeDecomposition::Additive);
    // Needed when the form was not switched, since that switch holds the only other save.
    save();
    emit decimauxChanged(on);
}

void Settings::setLectureDecimale(compteur::LectureDecimale lecture)
{
    update(lecture_, lecture, &Settings::lectureDecimaleChanged);
}

void Settings::setLettres(bool on)
{
    update(lettres_, on, &Settings::lettresChanged);
}

void Settings::setOrthographe(compteur::Orthographe orthographe)
{
    update(orthographe_, orthographe, &Settings::orthographeChanged);
}

void Settings::setRegion(compteur::Region region)
{
    update(region_, region, &Settings::regionChanged);
}

void Settings::setVoixAuto(bool on)
{
    update(voixAuto_, on, &Settings::voixAutoChanged);
}

void Settings::setLireQuestions(bool on)
{
    update(lireQuestions_, on, &Settings::lireQuestionsChanged);
}

void Settings::setDecomposition(bool on)
{
    update(decomposition_, on, &Settings::decompositionChanged);
}

void Settings::setFormeDecomposition(compteur::FormeDecomposition forme)
{
    update(forme_, forme, &Settings::formeDecompositionChanged);
}

void Settings::setPuissancePas(int puissance)
{
    // Clamped before update, so the stored and compared value is the one kept; an out-of-range
    // value is pulled in, not refused.
    update(puissancePas_, std::clamp(puissance, tableau().plusPetitePuissance(), tableau().plusGrandePuissance()),
           &Settings::puissancePasChanged);
}

void Settings::setJusqua(std::int64_t largest)
{
    // Any other value is dropped with no save and no signal.
    if (isRange(largest))
        update(jusqua_, largest, &Settings::jusquaChanged);
}
