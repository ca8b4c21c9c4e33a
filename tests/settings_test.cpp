// SPDX-License-Identifier: GPL-3.0-or-later
// The reading choices: each change said once, nothing said for no change,
// and every choice found again by the next run.
#include "settings.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class SettingsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    // Clearing the store before each test function means each one starts from the defaults,
    // whatever the one before it saved.
    void init() { QSettings().clear(); }
    void startsFromTheDefaults();
    void eachChangeIsSaidOnce();
    void choicesAreFoundAgain();
    void kindOfNumbersCarriesItsStep();
    void stepOfAnEarlierVersionIsKept();

private:
    QTemporaryDir folder_;
};

// The organisation and application names decide where QSettings() puts its file. Setting the INI
// path here, before any Settings is made, sends every store and load in this test to folder_.
void SettingsTest::initTestCase()
{
    QCoreApplication::setOrganizationName("Numerilo");
    QCoreApplication::setApplicationName("Numerilo");
    // A settings file of this test's own, on Windows too.
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder_.path());
}

void SettingsTest::startsFromTheDefaults()
{
    // The store is empty after init(), so each getter returns its default. The locale follows the
    // default region, France.
    const Settings settings;
    QVERIFY(!settings.lettres());
    QCOMPARE(settings.orthographe(), compteur::Orthographe::Rectifiee);
    QCOMPARE(settings.region(), compteur::Region::France);
    QVERIFY(!settings.voixAuto());
    QVERIFY(!settings.decomposition());
    QCOMPARE(settings.jusqua(), 999'999);
    QCOMPARE(settings.formeDecomposition(), compteur::FormeDecomposition::Additive);
    QCOMPARE(settings.locale(), QLocale(QLocale::French, QLocale::France));
}

void SettingsTest::eachChangeIsSaidOnce()
{
    Settings settings;
    QSignalSpy lettres(&settings, &Settings::lettresChanged);
    QSignalSpy region(&settings, &Settings::regionChanged);
    QSignalSpy orthographe(&settings, &Settings::orthographeChanged);
    QSignalSpy forme(&settings, &Settings::formeDecompositionChanged);
    // Additive is already the default, so this call changes nothing and emits no signal. Unites is
    // a real change. Likewise, the second setLettres(true) and setOrthographe(Rectifiee) change
    // nothing, which gives the expected counts of 1, 1, 0 and 1.
    settings.setFormeDecomposition(compteur::FormeDecomposition::Additive);
    settings.setFormeDecomposition(compteur::FormeDecomposition::Unites);
    settings.setLettres(true);
    settings.setLettres(true);
    settings.setRegion(compteur::Region::Belgique);
    settings.setOrthographe(compteur::Orthographe::Rectifiee);
    QCOMPARE(lettres.count(), 1);
    // The first argument of each emitted signal is the new value.
    QCOMPARE(lettres.at(0).at(0).toBool(), true);
    QCOMPARE(region.count(), 1);
    QCOMPARE(region.at(0).at(0).value<compteur::Region>(), compteur::Region::Belgique);
    QCOMPARE(orthographe.count(), 0);
    QCOMPARE(forme.count(), 1);
    QCOMPARE(forme.at(0).at(0).value<compteur::FormeDecomposition>(), compteur::FormeDecomposition::Unites);
    // Setting Belgique as the region moves the locale to fr_BE as well.
    QCOMPARE(settings.locale(), QLocale(QLocale::French, QLocale::Belgium));
}

void SettingsTest::choicesAreFoundAgain()
{
    {
        // The inner scope ends this Settings before next reads the same store back.
        Settings settings;
        settings.setLettres(true);
        settings.setOrthographe(compteur::Orthographe::Traditionnelle);
        settings.setRegion(compteur::Region::Suisse);
        settings.setVoixAuto(true);
        settings.setDecomposition(true);
        settings.setFormeDecomposition(compteur::FormeDecomposition::Produits);
        settings.setJusqua(999);
        // Not a range: refused.
        settings.setJusqua(1000);
    }
    const Settings next;
    QVERIFY(next.lettres());
    QCOMPARE(next.orthographe(), compteur::Orthographe::Traditionnelle);
    QCOMPARE(next.region(), compteur::Region::Suisse);
    QVERIFY(next.voixAuto());
    QVERIFY(next.decomposition());
    QCOMPARE(next.formeDecomposition(), compteur::FormeDecomposition::Produits);
    // It is 999, not 1000, because the second setJusqua was refused and the first one's value
    // stayed.
    QCOMPARE(next.jusqua(), 999);
}

// A change of the kind of numbers is told once, the step already the new
// kind's: no step of the other kind is ever told in between.
void SettingsTest::kindOfNumbersCarriesItsStep()
{
    Settings settings;
    // The step is set before the spies exist, so this change is not counted.
    settings.setPuissancePas(6);
    QSignalSpy pas(&settings, &Settings::puissancePasChanged);
    QSignalSpy decimaux(&settings, &Settings::decimauxChanged);
    // 99 is only a marker. If the lambda never ran, the comparison with 0 fails.
    int stepWhenTold = 99;
    connect(&settings, &Settings::decimauxChanged, this, [&] { stepWhenTold = settings.puissancePas(); });
    // With 6 as the step, switching to decimals emits decimauxChanged once. By then the step is
    // already 0, and puissancePasChanged is never emitted.
    settings.setDecimaux(true);
    QCOMPARE(decimaux.count(), 1);
    QCOMPARE(pas.count(), 0);
    QCOMPARE(stepWhenTold, 0);
    settings.setPuissancePas(-2);
    settings.setDecimaux(false);
    // The step -2 does not survive the switch back, and the step becomes 0.
    QCOMPARE(settings.puissancePas(), 0);
    // A step both kinds have is kept.
    settings.setPuissancePas(2);
    settings.setDecimaux(true);
    QCOMPARE(settings.puissancePas(), 2);
    // A new Settings reads the step 2 back from the store.
    QCOMPARE(Settings().puissancePas(), 2);
}

// Earlier versions kept the step's column, 1 for the units: 1 000 was 4.
void SettingsTest::stepOfAnEarlierVersionIsKept()
{
    QSettings().setValue("colonnePas", 4);
    // The old column 4 gives the power 3: the column minus one.
    QCOMPARE(Settings().puissancePas(), 3);
}

QTEST_GUILESS_MAIN(SettingsTest)
#include "settings_test.moc"
