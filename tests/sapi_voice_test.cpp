// SPDX-License-Identifier: GPL-3.0-or-later
// Windows' reading aloud over a recording SAPI engine, on Linux and under
// Wine: the voice chosen for each region, the texts and flags given to
// Speak, the latest text only, a stuck engine that never holds the window,
// and why a missing or failing engine cannot speak.
#include "recording_engine.h"

#include <QtTest>

namespace {

constexpr std::int32_t kFailed = static_cast<std::int32_t>(0x80004005u);     // E_FAIL
constexpr std::int32_t kNotImplemented = static_cast<std::int32_t>(0x80004001u); // E_NOTIMPL, Wine's Speak
constexpr unsigned kEnglish = 0x409, kFrance = 0x40C, kBelgique = 0x80C, kCanada = 0xC0C, kSuisse = 0x100C;
using Voices = std::vector<sapi::InstalledVoice>;
const sapi::InstalledVoice zira{u"Microsoft Zira", {kEnglish}}, hortense{u"Microsoft Hortense", {kFrance}},
    sylvie{u"Microsoft Sylvie", {kCanada}}, claire{u"Voix de Belgique", {kBelgique}},
    suisse{u"Voix de Suisse", {kEnglish, kSuisse}}, nameless{u"", {kSuisse}};

} // namespace

class SapiVoiceTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void choosesTheRegionsVoice_data();
    void choosesTheRegionsVoice();
    void textsGoAsTheyAreWritten();
    void slowerTextsSetTheRate();
    void noFrenchVoiceSaysHowToAddOne();
    void failingEngineGivesTheReason_data();
    void failingEngineGivesTheReason();
    void failingSpeechGivesTheReason();
    void latestTextOnlyAndStuckEngineLetsGo();

private:
    // The voice, probed, once it has told what its engine can do.
    void start();
    std::vector<::Engine::Speak> spoken();
    void hold(bool held);
    // Whether a Speak is held, not returned.
    bool stuck();

    std::shared_ptr<::Engine> engine;
    std::unique_ptr<Voice> voice;
    int told = 0;
    const QLocale france{QLocale::French, QLocale::France};
};

void SapiVoiceTest::init()
{
    voice.reset();
    engine = std::make_shared<::Engine>();
    told = 0;
}

void SapiVoiceTest::start()
{
    voice = sapi::makeSapiVoice([shared = engine] { return std::make_unique<RecordingEngine>(shared); });
    voice->onAvailabilityChanged([this] { ++told; });
    QCOMPARE(voice->availability(france), Voice::Availability::NotAsked);
    voice->probe();
    QCOMPARE(voice->availability(france), Voice::Availability::Starting);
    QCOMPARE(voice->voiceName(france), QString()); // none named before the engine tells
    QTRY_COMPARE(told, 1);
}

std::vector<::Engine::Speak> SapiVoiceTest::spoken()
{
    std::lock_guard lock(engine->mutex);
    return engine->spoken;
}

void SapiVoiceTest::hold(bool held)
{
    std::lock_guard lock(engine->mutex);
    engine->held = held;
    engine->released.notify_all();
}

bool SapiVoiceTest::stuck()
{
    std::lock_guard lock(engine->mutex);
    return engine->held && engine->speaking;
}

void SapiVoiceTest::choosesTheRegionsVoice_data()
{
    QTest::addColumn<QLocale::Territory>("region");
    QTest::addColumn<Voices>("voices");
    QTest::addColumn<int>("chosen");
    QTest::newRow("France") << QLocale::France << Voices{zira, sylvie, hortense} << 2;
    QTest::newRow("Belgique, a Belgian voice") << QLocale::Belgium << Voices{hortense, claire} << 1;
    QTest::newRow("Belgique, none") << QLocale::Belgium << Voices{nameless, hortense, zira} << 1;
    QTest::newRow("Suisse, a Swiss voice") << QLocale::Switzerland << Voices{hortense, suisse} << 1;
    QTest::newRow("Suisse, only Canada's") << QLocale::Switzerland << Voices{zira, sylvie} << 1;
}

void SapiVoiceTest::choosesTheRegionsVoice()
{
    QFETCH(QLocale::Territory, region);
    QFETCH(Voices, voices);
    QFETCH(int, chosen);
    engine->voices = voices;
    start();
    const QLocale locale(QLocale::French, region);
    QCOMPARE(voice->availability(locale), Voice::Availability::Ready);
    QVERIFY(voice->unavailableReason(locale).isEmpty());
    // The voice's entries name it.
    QCOMPARE(voice->voiceName(locale), QString::fromStdU16String(voices[std::size_t(chosen)].name));
    voice->say(QStringLiteral("quatre-vingt-onze"), locale, Voice::Request::Asked);
    QTRY_COMPARE(spoken().size(), std::size_t(2));
    voice->say(QStringLiteral("quatre-vingt-douze"), locale, Voice::Request::Own);
    QTRY_COMPARE(spoken().size(), std::size_t(3));
    // Nothing first, with no voice set yet: whether the engine speaks at all.
    QCOMPARE(spoken()[0].text, QString());
    QCOMPARE(spoken()[0].voice, -1);
    QCOMPARE(spoken()[2].text, QStringLiteral("quatre-vingt-douze"));
    for (std::size_t i = 1; i < 3; ++i)
        QCOMPARE(spoken()[i].voice, chosen);
    std::lock_guard lock(engine->mutex);
    QCOMPARE(engine->voicesSet, 1); // the voice is set again only for another region
}

// Async, cutting off only our own voice object's queue, and never XML.
void SapiVoiceTest::textsGoAsTheyAreWritten()
{
    engine->voices = {hortense};
    start();
    const QString name = QString::fromUtf8("<Léa> a écrit 706 & <b>");
    voice->say(name, france, Voice::Request::Asked);
    QTRY_COMPARE(spoken().size(), std::size_t(2));
    for (const ::Engine::Speak& s : spoken())
        QCOMPARE(s.flags, 0x1ul | 0x2ul | 0x10ul); // SPF_ASYNC | SPF_PURGEBEFORESPEAK | SPF_IS_NOT_XML
    QCOMPARE(spoken()[1].text, name);
}

// A dictated number slower, then the usual rate back; the rate is set only
// when it changes.
void SapiVoiceTest::slowerTextsSetTheRate()
{
    engine->voices = {hortense};
    start();
    voice->say(QStringLiteral("un"), france, Voice::Request::Own);
    QTRY_COMPARE(spoken().size(), std::size_t(2));
    voice->say(QStringLiteral("deux"), france, Voice::Request::Own, Voice::kDictationRate);
    QTRY_COMPARE(spoken().size(), std::size_t(3));
    voice->say(QStringLiteral("trois"), france, Voice::Request::Own, Voice::kDictationRate);
    QTRY_COMPARE(spoken().size(), std::size_t(4));
    voice->say(QStringLiteral("quatre"), france, Voice::Request::Own);
    QTRY_COMPARE(spoken().size(), std::size_t(5));
    std::lock_guard lock(engine->mutex);
    QCOMPARE(engine->rates, (std::vector<long>{sapi::sapiRate(Voice::kDictationRate), 0}));
    QVERIFY(sapi::sapiRate(Voice::kDictationRate) < 0);
}

void SapiVoiceTest::noFrenchVoiceSaysHowToAddOne()
{
    engine->voices = {zira, {u"Microsoft David", {}}};
    start();
    for (QLocale::Territory region : {QLocale::France, QLocale::Belgium, QLocale::Switzerland}) {
        const QLocale locale(QLocale::French, region);
        QCOMPARE(voice->availability(locale), Voice::Availability::NoVoice);
        QCOMPARE(voice->unavailableReason(locale), kNoFrenchVoice);
        QCOMPARE(voice->voiceName(locale), QString());
    }
    voice->say(QStringLiteral("cinq"), france, Voice::Request::Asked);
    voice.reset(); // the thread is told to stop after anything it was given
    QCOMPARE(spoken().size(), std::size_t(1));
}

void SapiVoiceTest::failingEngineGivesTheReason_data()
{
    QTest::addColumn<std::int32_t>("started");
    QTest::addColumn<std::int32_t>("probed");
    QTest::addColumn<QString>("reason");
    const QString notResponding = QString::fromUtf8("Le moteur de synthèse vocale ne répond pas.");
    QTest::newRow("no engine registered") << sapi::kClassNotRegistered << 0
                                          << QString::fromUtf8("Aucun moteur de synthèse vocale n'est installé.");
    QTest::newRow("engine failing to start") << kFailed << 0 << notResponding;
    QTest::newRow("Speak not implemented (Wine)") << 0 << kNotImplemented << notResponding;
}

void SapiVoiceTest::failingEngineGivesTheReason()
{
    QFETCH(std::int32_t, started);
    QFETCH(std::int32_t, probed);
    QFETCH(QString, reason);
    engine->voices = {hortense};
    engine->started = started;
    engine->probed = probed;
    start();
    QCOMPARE(voice->unavailableReason(france), reason);
    voice->say(QStringLiteral("cinq"), france, Voice::Request::Asked);
    voice.reset();
    QCOMPARE(spoken().size(), std::size_t(started < 0 ? 0 : 1));
}

// Speak failing later: the entries say why from then on.
void SapiVoiceTest::failingSpeechGivesTheReason()
{
    engine->voices = {hortense};
    engine->spoke = kFailed;
    start();
    QCOMPARE(voice->availability(france), Voice::Availability::Ready);
    voice->say(QStringLiteral("cinq"), france, Voice::Request::Asked);
    QTRY_COMPARE(told, 2);
    QCOMPARE(voice->availability(france), Voice::Availability::NotResponding);
    QCOMPARE(voice->unavailableReason(france), QString::fromUtf8("Le moteur de synthèse vocale ne répond pas."));
}

// While the engine is stuck in Speak, say() returns and only the latest text
// waits, and the voice ends, leaving its thread to the engine: the engine is
// held until the test lets it go, so a call that waited for it would never
// return.
void SapiVoiceTest::latestTextOnlyAndStuckEngineLetsGo()
{
    engine->voices = {hortense};
    start();
    hold(true);
    voice->say(QStringLiteral("un"), france, Voice::Request::Own);
    QTRY_VERIFY(stuck());
    for (const char* text : {"deux", "trois", "quatre"})
        voice->say(QString::fromLatin1(text), france, Voice::Request::Own);
    QVERIFY(stuck());
    QCOMPARE(spoken().back().text, QStringLiteral("un"));
    hold(false);
    QTRY_COMPARE(spoken().size(), std::size_t(3));
    QCOMPARE(spoken()[2].text, QStringLiteral("quatre"));

    hold(true);
    voice->say(QStringLiteral("cinq"), france, Voice::Request::Own);
    QTRY_VERIFY(stuck());
    voice.reset();
    QVERIFY(stuck());
    // The thread left ends once its engine answers.
    hold(false);
    std::unique_lock lock(engine->mutex);
    engine->released.wait(lock, [this] { return engine->ended; });
    QCOMPARE(engine->spoken.back().text, QStringLiteral("cinq"));
}

QTEST_GUILESS_MAIN(SapiVoiceTest)
#include "sapi_voice_test.moc"
