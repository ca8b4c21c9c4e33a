// SPDX-License-Identifier: GPL-3.0-or-later
// The class's choices for reading the number and for the step of Ajouter and
// Retrancher, kept between runs.
#pragma once

#include "compteur/lettres.h"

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

// Reads the saved choices when made; each setter saves its choice and, when
// it changes, says so.
class ReadingSettings : public QObject {
    Q_OBJECT

public:
    explicit ReadingSettings(QObject* parent = nullptr);

    bool lettres() const { return lettres_; }
    compteur::Orthographe orthographe() const { return orthographe_; }
    compteur::Region region() const { return region_; }
    bool voixAuto() const { return voixAuto_; }
    // The column whose unit Ajouter and Retrancher add and take, 1 to 9.
    int colonnePas() const { return colonnePas_; }
    // The region's French, for its voice.
    QLocale locale() const;

    void setLettres(bool on);
    void setOrthographe(compteur::Orthographe orthographe);
    void setRegion(compteur::Region region);
    void setVoixAuto(bool on);
    // Kept within 1 to 9.
    void setColonnePas(int column);

signals:
    void lettresChanged(bool on);
    void orthographeChanged(compteur::Orthographe orthographe);
    void regionChanged(compteur::Region region);
    void voixAutoChanged(bool on);
    void colonnePasChanged(int column);

private:
    void save() const;
    // Sets `member` and saves; emits `changed` when the value is new.
    template <typename T>
    void update(T& member, T value, void (ReadingSettings::*changed)(T));

    bool lettres_ = false;
    compteur::Orthographe orthographe_ = compteur::Orthographe::Rectifiee;
    compteur::Region region_ = compteur::Region::France;
    bool voixAuto_ = false;
    int colonnePas_ = 1;
};
