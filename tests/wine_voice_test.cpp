// SPDX-License-Identifier: GPL-3.0-or-later
// Windows' own speech, SAPI, as Wine gives it: a voice object and voice
// tokens, but E_NOTIMPL to every Speak. The program starts, its voice entries
// say why nothing is read aloud, and neither a key nor closing the window
// waits for the engine. Then French voices written into Wine's registry, in
// SAPI 5's category or OneCore's, are found as Windows' own engine lists
// them, and used, over a recording engine. Built for Windows and run under
// Wine only: on a Windows with a French voice the entries would be enabled.
#include "recording_engine.h"
#include "voice.h"
#include "window_fixture.h"

#include <QAction>
#include <QSettings>
#include <QtTest>

namespace {

// Voice tokens of the test's own, "Name=40C", in one of Windows' categories
// (the folder under HKLM\SOFTWARE\Microsoft), written into Wine's registry
// and removed with this object: the category too where it made it.
class Tokens {
public:
    Tokens(const QString& category, const QStringList& voices) : category_(category)
    {
        made_ = !microsoft_.childGroups().contains(category_);
        for (qsizetype i = 0; i < voices.size(); ++i) {
            const QStringList voice = voices[i].split(QLatin1Char('='));
            const QString key = QStringLiteral("%1/Voices/Tokens/NumeriloTest%2").arg(category_).arg(i);
            microsoft_.setValue(key + QStringLiteral("/."), voice[0] + QStringLiteral(" - test"));
            microsoft_.setValue(key + QStringLiteral("/Attributes/Name"), voice[0]);
            microsoft_.setValue(key + QStringLiteral("/Attributes/Language"), voice[1]);
            keys_ << key;
        }
        microsoft_.sync();
    }
    ~Tokens()
    {
        if (made_)
            microsoft_.remove(category_);
        for (const QString& key : std::as_const(keys_))
            microsoft_.remove(key);
        microsoft_.sync();
    }

private:
    QSettings microsoft_{QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft"), QSettings::NativeFormat};
    QString category_;
    bool made_ = false;
    QStringList keys_;
};

} // namespace

class WineVoiceTest : public WindowFixture {
    Q_OBJECT

private slots:
    void entriesSayWhyAndNothingWaits();
    void findsTheFrenchVoiceWhereWindowsKeepsIt_data();
    void findsTheFrenchVoiceWhereWindowsKeepsIt();
};

void WineVoiceTest::entriesSayWhyAndNothingWaits()
{
    std::unique_ptr<Voice> system = makeSystemVoice();
    const Voice* voice = system.get();
    window->setVoice(std::move(system));
    const QLocale france(QLocale::French, QLocale::France);
    QCOMPARE(voice->availability(france), Voice::Availability::NotAsked);
    // A key that reads aloud starts the engine, and the keys after it go on.
    click("Raz");
    keyNumber("5");
    click("Valider");
    QTest::keyClick(window.get(), Qt::Key_H);
    click("Ajouter");
    QTest::keyClick(window.get(), Qt::Key_H);
    QCOMPARE(shown(), QStringLiteral("6"));
    // The engine's answer reaches the window's thread as an event, and the
    // keys ran before it: the voice is still starting.
    QCOMPARE(voice->availability(france), Voice::Availability::Starting);
    const QString why = QString::fromUtf8("Le moteur de synthèse vocale ne répond pas.");
    QTRY_COMPARE(action("Voix1")->toolTip(), why);
    QCOMPARE(voice->availability(france), Voice::Availability::NotResponding);
    for (const char* name : {"Voix1", "VoixAuto1", "LireQuestions1"}) {
        QVERIFY2(!action(name)->isEnabled(), name);
        QCOMPARE(action(name)->toolTip(), why);
    }
    // Closing ends the voice's thread, idle once the engine has answered; a
    // close stuck on it fails by the test's timeout.
    author.reset();
    window.reset();
}

void WineVoiceTest::findsTheFrenchVoiceWhereWindowsKeepsIt_data()
{
    QTest::addColumn<QStringList>("sapi5");
    QTest::addColumn<QStringList>("oneCore");
    QTest::addColumn<QByteArray>("region");
    QTest::addColumn<QString>("chosen"); // none: no French voice
    const QString hortense = QStringLiteral("Microsoft Hortense Desktop=40C");
    QTest::newRow("only in OneCore, as Settings adds it")
        << QStringList{} << QStringList{QStringLiteral("Microsoft Mark=409"), QStringLiteral("Microsoft Julie=40C")}
        << QByteArray("RegionFrance1") << QStringLiteral("Microsoft Julie");
    QTest::newRow("only in SAPI 5's category, no OneCore")
        << QStringList{hortense} << QStringList{} << QByteArray("RegionFrance1")
        << QStringLiteral("Microsoft Hortense Desktop");
    QTest::newRow("France's in both: SAPI 5's first")
        << QStringList{hortense} << QStringList{QStringLiteral("Microsoft Hortense=40C")}
        << QByteArray("RegionFrance1") << QStringLiteral("Microsoft Hortense Desktop");
    QTest::newRow("the region's in OneCore, France's in SAPI 5's")
        << QStringList{hortense} << QStringList{QStringLiteral("Justine (Belgique)=80C;409")}
        << QByteArray("RegionBelgique1") << QStringLiteral("Justine (Belgique)");
    QTest::newRow("none French in either")
        << QStringList{QStringLiteral("Microsoft Zira Desktop=409")} << QStringList{QStringLiteral("Microsoft Mark=409")}
        << QByteArray("RegionFrance1") << QString();
}

// Windows' own engine lists the tokens (Wine's cannot speak with them); H
// then says the number with the voice the entries name.
void WineVoiceTest::findsTheFrenchVoiceWhereWindowsKeepsIt()
{
    QFETCH(QStringList, sapi5);
    QFETCH(QStringList, oneCore);
    QFETCH(QByteArray, region);
    QFETCH(QString, chosen);
    const Tokens classic(QStringLiteral("Speech"), sapi5), added(QStringLiteral("Speech_OneCore"), oneCore);
    auto engine = std::make_shared<::Engine>();
    window->setVoice(sapi::makeSapiVoice(
        [engine] { return std::make_unique<RecordingEngine>(engine, sapi::makeComEngine()); }));
    action(region.constData())->trigger();
    click("Raz");
    keyNumber("5");
    click("Valider");
    QTest::keyClick(window.get(), Qt::Key_H);
    if (chosen.isEmpty()) {
        QTRY_COMPARE(action("Voix1")->toolTip(), kNoFrenchVoice);
        QVERIFY(!action("Voix1")->isEnabled());
        return;
    }
    for (const char* name : {"Voix1", "VoixAuto1", "LireQuestions1"}) {
        const QString tip = QStringLiteral("%1 (voix %2)").arg(action(name)->text(), chosen);
        QTRY_COMPARE(action(name)->toolTip(), tip);
        QVERIFY2(action(name)->isEnabled(), name);
    }
    // Nothing first, whether the engine speaks at all, then the number.
    QTRY_COMPARE(([&engine] {
                     std::lock_guard lock(engine->mutex);
                     return engine->spoken.size();
                 }()),
                 std::size_t(2));
    std::lock_guard lock(engine->mutex);
    QCOMPARE(engine->spoken[1].text, QStringLiteral("cinq"));
    const int used = engine->spoken[1].voice;
    QVERIFY(used >= 0);
    QCOMPARE(QString::fromStdU16String(engine->voices[std::size_t(used)].name), chosen);
}

QTEST_MAIN(WineVoiceTest)
#include "wine_voice_test.moc"
