// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's speech engine, through a speech daemon of this test's own.
// Built on Linux, in the optimised build only: the daemon's thousand voices
// listed through the sanitizer's checks take minutes.
#include "Unit1.h"
#include "application.h"
#include "speech_daemon.h"
#include "voice.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <libspeechd.h>

#include <atomic>
#include <csignal>

class SpeechTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void windowSaysEachStepWithoutTheMenu();
    void engineSpeaksEachRegion();
    void anotherProgramIsNeverCut_data();
    void anotherProgramIsNeverCut();

private:
    // What the daemon was given to say, joined by '/'.
    QString received() const { return daemon.received().join(QLatin1Char('/')); }
    // Sends `signal` to the daemon, never to a process group.
    void signalDaemon(int signal);

    QTemporaryDir folder;
    SpeechDaemon daemon{folder.path()};
};

void SpeechTest::initTestCase()
{
    initialiserApplication();
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.filePath("settings"));
    daemon.start();
}

void SpeechTest::signalDaemon(int signal)
{
    // 0 once the daemon has ended: kill(0) would signal this whole process
    // group, the test runner with it.
    const qint64 pid = daemon.pid();
    QVERIFY2(pid > 0, "the speech daemon is not running");
    QCOMPARE(::kill(static_cast<pid_t>(pid), signal), 0);
}

// A French voice for each region, and calls that return at once whatever
// the engine does.
void SpeechTest::engineSpeaksEachRegion()
{
    const QLocale france(QLocale::French, QLocale::France);
    std::unique_ptr<Voice> engine = makeSystemVoice();
    bool answered = false;
    engine->onAvailabilityChanged([&answered] { answered = true; });
    // Asking what it can do starts nothing; the probe does, without waiting.
    QCOMPARE(engine->availability(france), Voice::Availability::NotAsked);
    engine->probe();
    QCOMPARE(engine->availability(france), Voice::Availability::Starting);
    QTRY_VERIFY_WITH_TIMEOUT(answered, 20000);
    int said = 0;
    for (QLocale::Territory where : {QLocale::France, QLocale::Belgium, QLocale::Switzerland}) {
        const QLocale locale(QLocale::French, where);
        QCOMPARE(engine->availability(locale), Voice::Availability::Ready);
        engine->say(QStringLiteral("quatre-vingt-dix-neuf"), locale, Voice::Request::Asked);
        ++said;
        QTRY_COMPARE_WITH_TIMEOUT(received().count(QStringLiteral("quatre-vingt-dix-neuf")), said, 20000);
    }
    // The daemon held: saying returns, and so does ending the voice while
    // its engine is stuck on the daemon, which it has sent a command that
    // no one reads until the test lets the daemon go (a voice that waited
    // for its thread would never end).
    const std::size_t connections = daemon.unread().size();
    QCOMPARE(connections, std::size_t(1));
    signalDaemon(SIGSTOP);
    QTRY_VERIFY_WITH_TIMEOUT(daemon.stopped(), 20000);
    engine->say(QStringLiteral("nonante-neuf"), QLocale(QLocale::French, QLocale::Belgium), Voice::Request::Own);
    QTRY_VERIFY_WITH_TIMEOUT(daemon.unread().front() > 0, 20000);
    engine.reset();
    QCOMPARE(daemon.unread().size(), connections);
    QVERIFY(daemon.unread().front() > 0);
    // The thread left says its text and ends once the daemon answers.
    signalDaemon(SIGCONT);
    QTRY_VERIFY_WITH_TIMEOUT(received().contains(QStringLiteral("nonante-neuf")), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(daemon.unread().empty(), 20000);
}

namespace {
// How the other program's sentence ended, from its own connection's events.
std::atomic<int> gOtherEnded{-1};
void otherEnded(std::size_t, std::size_t, SPDNotificationType type)
{
    gOtherEnded = type;
}
} // namespace

void SpeechTest::anotherProgramIsNeverCut_data()
{
    QTest::addColumn<int>("priority");
    QTest::addColumn<int>("request");
    // A screen reader's speech is a "message", as Orca's; other programs'
    // a "text", as spd-say's.
    QTest::newRow("screen reader, steps") << int(SPD_MESSAGE) << int(Voice::Request::Own);
    QTest::newRow("screen reader, H") << int(SPD_MESSAGE) << int(Voice::Request::Asked);
    QTest::newRow("another program, steps") << int(SPD_TEXT) << int(Voice::Request::Own);
}

// Another program reading a long text: it is said to its end while
// Numerilo speaks twice, the second text replacing the first; and Numerilo
// never asks the daemon to cancel or stop everyone's speech.
void SpeechTest::anotherProgramIsNeverCut()
{
    QFETCH(int, priority);
    QFETCH(int, request);
    char* error = nullptr;
    SPDConnection* other = spd_open2("autre", "lecteur", nullptr, SPD_MODE_THREADED, nullptr, 0, &error);
    std::free(error);
    QVERIFY(other);
    gOtherEnded = -1;
    other->callback_end = otherEnded;
    other->callback_cancel = otherEnded;
    spd_set_notification_on(other, SPD_END);
    spd_set_notification_on(other, SPD_CANCEL);
    spd_set_language(other, "fr");
    const QLocale france(QLocale::French, QLocale::France);
    std::unique_ptr<Voice> engine = makeSystemVoice();
    engine->probe();
    QTRY_COMPARE_WITH_TIMEOUT(engine->availability(france), Voice::Availability::Ready, 20000);
    const QByteArray sentence = QByteArray("Une phrase assez longue que l'autre programme lit jusqu'au bout. ").repeated(40);
    QVERIFY(spd_say(other, SPDPriority(priority), sentence.constData()) > 0);
    engine->say(QStringLiteral("trois cent douze"), france, Voice::Request(request));
    engine->say(QStringLiteral("trois cent treize"), france, Voice::Request(request));
    QTRY_VERIFY_WITH_TIMEOUT(gOtherEnded != -1, 30000);
    QCOMPARE(int(gOtherEnded), int(SPD_EVENT_END));
    QTRY_VERIFY_WITH_TIMEOUT(received().contains(QStringLiteral("trois cent treize")), 20000);
    spd_close(other);
    QFile log(folder.filePath("speech-dispatcher.log"));
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QByteArray all = log.readAll().toUpper();
    QVERIFY(!all.contains("CANCEL ALL") && !all.contains("STOP ALL"));
}

// Reading at each step kept from the last run: the first step is said by
// the desktop's engine, though the menu was never opened to start it.
void SpeechTest::windowSaysEachStepWithoutTheMenu()
{
    QSettings().setValue("voixAuto", true);
    QSettings().setValue("orthographe", "traditionnelle");
    TCompteur window;
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    for (Qt::Key key : {Qt::Key_E, Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_Return, Qt::Key_Plus})
        QTest::keyClick(QApplication::focusWidget(), key);
    QTRY_VERIFY2_WITH_TIMEOUT(received().contains(QStringLiteral("cent vingt-quatre")), qPrintable(received()), 20000);
}

QTEST_MAIN(SpeechTest)
#include "speech_test.moc"
