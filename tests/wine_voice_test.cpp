// SPDX-License-Identifier: GPL-3.0-or-later
// Windows' own speech, SAPI, as Wine gives it: a voice object and a voice
// token, but E_NOTIMPL to every Speak. The program starts, its voice entries
// say why nothing is read aloud, and neither a key nor closing the window
// waits for the engine. Built for Windows and run under Wine only: on a
// Windows with a French voice the entries would be enabled.
#include "voice.h"
#include "window_fixture.h"

#include <QAction>
#include <QElapsedTimer>
#include <QtTest>

class WineVoiceTest : public WindowFixture {
    Q_OBJECT

private slots:
    void entriesSayWhyAndNothingWaits();
};

void WineVoiceTest::entriesSayWhyAndNothingWaits()
{
    window->setVoice(makeSystemVoice());
    // A key that reads aloud starts the engine, and the keys after it go on.
    QElapsedTimer timer;
    timer.start();
    click("Raz");
    keyNumber("5");
    click("Valider");
    QTest::keyClick(window.get(), Qt::Key_H);
    click("Ajouter");
    QTest::keyClick(window.get(), Qt::Key_H);
    QCOMPARE(shown(), QStringLiteral("6"));
    QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));
    const QString why = QString::fromUtf8("Le moteur de synthèse vocale ne répond pas.");
    QTRY_COMPARE(action("Voix1")->toolTip(), why);
    for (const char* name : {"Voix1", "VoixAuto1", "LireQuestions1"}) {
        QVERIFY2(!action(name)->isEnabled(), name);
        QCOMPARE(action(name)->toolTip(), why);
    }
    timer.restart();
    author.reset();
    window.reset();
    QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));
}

QTEST_MAIN(WineVoiceTest)
#include "wine_voice_test.moc"
