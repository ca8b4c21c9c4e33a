// SPDX-License-Identifier: GPL-3.0-or-later
// Windows' own speech, SAPI, as Wine gives it: a voice object and a voice
// token, but E_NOTIMPL to every Speak. The program starts, its voice entries
// say why nothing is read aloud, and neither a key nor closing the window
// waits for the engine. Built for Windows and run under Wine only: on a
// Windows with a French voice the entries would be enabled.
#include "voice.h"
#include "window_fixture.h"

#include <QAction>
#include <QtTest>

class WineVoiceTest : public WindowFixture {
    Q_OBJECT

private slots:
    void entriesSayWhyAndNothingWaits();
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

QTEST_MAIN(WineVoiceTest)
#include "wine_voice_test.moc"
