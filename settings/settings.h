// SPDX-License-Identifier: GPL-3.0-or-later
// The class's choices, kept between runs: how the number is read, the kind
// of numbers, the step of Ajouter and Retrancher, the practice questions'
// range. One object, owned by the main window and handed to each part; each
// choice is stored once, read and written through QSettings here alone, and
// told by a signal of its own when it changes.
#pragma once

#include "compteur/decomposition.h"
#include "compteur/lettres.h"
#include "compteur/tableau.h"

#include <QLocale>
#include <QObject>

#include <array>

// France, Belgium and Switzerland: how each is named in the menu and the
// settings, and the French its voice speaks.
struct RegionEntry {
    compteur::Region region;
    const char* name;
    QLocale::Territory territory;
};
inline constexpr std::array<RegionEntry, 3> kRegions = {{
    {compteur::Region::France, "France", QLocale::France},
    {compteur::Region::Belgique, "Belgique", QLocale::Belgium},
    {compteur::Region::Suisse, "Suisse", QLocale::Switzerland},
}};

// The decomposition's forms: how each is named in the menu and the settings.
struct FormeEntry {
    compteur::FormeDecomposition forme;
    const char* name;    // the menu entry's objectName
    const char* caption;
    const char* setting;
};
// The fractions are offered for decimal numbers only.
inline constexpr std::array<FormeEntry, 4> kFormes = {{
    {compteur::FormeDecomposition::Additive, "DecompositionAdditive1", "700 000 + 60 000 + 8 000", "additive"},
    {compteur::FormeDecomposition::Produits, "DecompositionProduits1", "7 × 100 000 + 6 × 10 000", "produits"},
    {compteur::FormeDecomposition::Unites, "DecompositionUnites1",
     "7 centaines de mille + 6 dizaines de mille + 8 unités de mille", "unites"},
    {compteur::FormeDecomposition::Fractions, "DecompositionFractions1", "Fractions décimales", "fractions"},
}};

// The two readings of a decimal number.
struct LectureEntry {
    compteur::LectureDecimale lecture;
    const char* name;
    const char* caption;
    const char* setting;
};
inline constexpr std::array<LectureEntry, 2> kLectures = {{
    {compteur::LectureDecimale::Unites, "LectureUnites1", "45 unités et 23 centièmes", "unites"},
    {compteur::LectureDecimale::Virgule, "LectureVirgule1", "45 virgule 23", "virgule"},
}};

// The practice questions' ranges, by their largest number.
inline constexpr std::array<std::int64_t, 3> kJusqua = {999, 999'999, 999'999'999};

// Reads the saved choices when made; each setter saves its choice and, when
// it changes, says so.
class Settings : public QObject {
    Q_OBJECT

public:
    explicit Settings(QObject* parent = nullptr);

    // Decimal numbers in the cells instead of whole ones.
    bool decimaux() const { return decimaux_; }
    compteur::LectureDecimale lectureDecimale() const { return lecture_; }
    bool lettres() const { return lettres_; }
    compteur::Orthographe orthographe() const { return orthographe_; }
    compteur::Region region() const { return region_; }
    bool voixAuto() const { return voixAuto_; }
    // Practice's questions, verdicts and score said aloud.
    bool lireQuestions() const { return lireQuestions_; }
    bool decomposition() const { return decomposition_; }
    compteur::FormeDecomposition formeDecomposition() const { return forme_; }
    // The table of the kind of numbers chosen.
    compteur::Tableau tableau() const { return compteur::Tableau(decimaux_); }
    // The step of Ajouter and Retrancher, as its power of ten: 0 to 8 for
    // whole numbers, -3 (0,001) to 5 (100 000) for decimal ones.
    int puissancePas() const { return puissancePas_; }
    // The largest number of the practice questions, one of kJusqua.
    std::int64_t jusqua() const { return jusqua_; }
    // The region's French, for its voice.
    QLocale locale() const;

    // Keeps the step where the new kind of numbers has it, else takes 1;
    // the fractions are left for the additive form with whole numbers.
    // Told once, by decimauxChanged, the step already the new kind's.
    void setDecimaux(bool on);
    void setLectureDecimale(compteur::LectureDecimale lecture);
    void setLettres(bool on);
    void setOrthographe(compteur::Orthographe orthographe);
    void setRegion(compteur::Region region);
    void setVoixAuto(bool on);
    void setLireQuestions(bool on);
    void setDecomposition(bool on);
    void setFormeDecomposition(compteur::FormeDecomposition forme);
    // Kept within the steps of the kind of numbers shown.
    void setPuissancePas(int puissance);
    // Only one of kJusqua is taken.
    void setJusqua(std::int64_t largest);

signals:
    void decimauxChanged(bool on);
    void lectureDecimaleChanged(compteur::LectureDecimale lecture);
    void lettresChanged(bool on);
    void orthographeChanged(compteur::Orthographe orthographe);
    void regionChanged(compteur::Region region);
    void voixAutoChanged(bool on);
    void lireQuestionsChanged(bool on);
    void decompositionChanged(bool on);
    void formeDecompositionChanged(compteur::FormeDecomposition forme);
    void puissancePasChanged(int puissance);
    void jusquaChanged(std::int64_t largest);

private:
    void save() const;
    // Sets `member` and saves; emits `changed` when the value is new.
    template <typename T>
    void update(T& member, T value, void (Settings::*changed)(T));

    bool decimaux_ = false;
    compteur::LectureDecimale lecture_ = compteur::LectureDecimale::Unites;
    bool lettres_ = false;
    compteur::Orthographe orthographe_ = compteur::Orthographe::Rectifiee;
    compteur::Region region_ = compteur::Region::France;
    bool voixAuto_ = false;
    bool lireQuestions_ = true;
    bool decomposition_ = false;
    compteur::FormeDecomposition forme_ = compteur::FormeDecomposition::Additive;
    int puissancePas_ = 0;
    std::int64_t jusqua_ = 999'999;
};
