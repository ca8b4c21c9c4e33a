// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own voice against the real desktop, which
// screen_reader_voice_test.sh makes: an X server, a session bus and an
// accessibility bus turned on (IsEnabled), as for a magnifier, so that Qt's
// accessibility is active. The desktop's speech engine speaks to a daemon
// of this test's own; Orca, to another, is started and stopped here by its
// PID. The voice keeps quiet for a screen reader, Orca or the desktop's
// screen-reader switch, and for nothing else; H speaks through both.
#include "screen_reader.h"
#include "speech_daemon.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QtTest>

#include <csignal>

namespace {

// The desktop's voice, with what the window asks it to say on its own
// recorded: the daemon's log shows what was said, this what was never asked.
class ForwardingVoice : public Voice {
public:
    explicit ForwardingVoice(QStringList& own) : own_(own)
    {
        engine_->onAvailabilityChanged([this] { availabilityChanged(); });
    }
    Availability availability(const QLocale& locale) const override { return engine_->availability(locale); }
    void probe() override { engine_->probe(); }

protected:
    void speak(const QString& text, const QLocale& locale, Request request, int rate) override
    {
        if (request == Request::Own)
            own_ << text;
        engine_->say(text, locale, request, rate);
    }

private:
    QStringList& own_;
    std::unique_ptr<Voice> engine_ = makeSystemVoice();
};

// The first process named `name` under `pid`, or 0.
qint64 descendantNamed(qint64 pid, const QByteArray& name)
{
    QFile children(QStringLiteral("/proc/%1/task/%1/children").arg(pid));
    if (!children.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& child : children.readAll().simplified().split(' ')) {
        QFile comm(QStringLiteral("/proc/%1/comm").arg(QString::fromLatin1(child)));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == name)
            return child.toLongLong();
        if (const qint64 found = child.isEmpty() ? 0 : descendantNamed(child.toLongLong(), name))
            return found;
    }
    return 0;
}

} // namespace

class ScreenReaderVoiceTest : public WindowFixture {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void speaksWithAccessibilityAlone();
    void quietWhileAScreenReaderRuns_data();
    void quietWhileAScreenReaderRuns();

private:
    // What the daemon was given to say since this test function began.
    QStringList received() const { return speech.received().mid(before); }
    // Whether the daemon was given `text`, waiting for it a while.
    bool heard(const QString& text) const
    {
        return QTest::qWaitFor([&] { return received().contains(text); }, 20000);
    }
    // Keys a new number in and validates it, by the buttons.
    void newNumber(const char* digits);
    void startOrca();
    void stopOrca();
    // The desktop's screen-reader switch, as its settings set it.
    void setSwitch(bool on);
    QString orcaLog() const { return folder.filePath("orca.log"); }
    QString announced() const { return window->findChild<QWidget*>("annonce")->accessibleName(); }

    QTemporaryDir folder;
    SpeechDaemon speech{folder.filePath("speech")};
    // The window's, the desktop's.
    ScreenReader* reader = nullptr;
    QStringList own;
    qsizetype before = 0;
    // `script`, which gives Orca a terminal, and Orca under it.
    QProcess orca;
    qint64 orcaPid = 0;
};

void ScreenReaderVoiceTest::initTestCase()
{
    WindowFixture::initTestCase();
    QVERIFY2(!qEnvironmentVariableIsEmpty("NUMERILO_ORCA_SPEECH"), "run through screen_reader_voice_test.sh");
    speech.start();
}

void ScreenReaderVoiceTest::init()
{
    WindowFixture::init();
    own.clear();
    before = speech.received().size();
    auto voice = std::make_unique<ForwardingVoice>(own);
    const Voice* engine = voice.get();
    window->setVoice(std::move(voice));
    std::unique_ptr<ScreenReader> desktops = makeSystemScreenReader();
    reader = desktops.get();
    window->setScreenReader(std::move(desktops));
    // "Lire les questions" is on by default.
    action("VoixAuto1")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(engine->availability(QLocale(QLocale::French, QLocale::France)),
                              Voice::Availability::Ready, 20000);
}

void ScreenReaderVoiceTest::cleanup()
{
    qInfo("The daemon was given: %s", qPrintable(received().join(" / ")));
    if (orcaPid > 0)
        stopOrca();
    setSwitch(false);
    WindowFixture::cleanup();
}

void ScreenReaderVoiceTest::setSwitch(bool on)
{
    QDBusMessage set = QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus",
                                                      "org.freedesktop.DBus.Properties", "Set");
    set << QStringLiteral("org.a11y.Status") << QStringLiteral("ScreenReaderEnabled")
        << QVariant::fromValue(QDBusVariant(on));
    const QDBusMessage reply = QDBusConnection::sessionBus().call(set);
    QVERIFY2(reply.type() == QDBusMessage::ReplyMessage, qPrintable(reply.errorMessage()));
}

void ScreenReaderVoiceTest::startOrca()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("SPEECHD_ADDRESS", qEnvironmentVariable("NUMERILO_ORCA_SPEECH"));
    orca.setProcessEnvironment(environment);
    orca.setStandardOutputFile(QProcess::nullDevice());
    orca.setStandardErrorFile(QProcess::nullDevice());
    QFile::remove(orcaLog());
    // Orca writes its debug output through a buffer, at once only to a
    // terminal: script gives it one and copies each line to the log.
    orca.start("script", {"-q", "-f", "-e", "-c",
                          QStringLiteral("orca --disable braille -u '%1' --debug-file /dev/stdout")
                              .arg(folder.filePath("orca")),
                          orcaLog()});
    QVERIFY(orca.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT((orcaPid = descendantNamed(orca.processId(), "orca")) > 0, 20000);
    QByteArray log;
    const bool started = QTest::qWaitFor([&] {
        QFile file(orcaLog());
        log = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        return log.contains("ORCA: Startup complete");
    }, 60000);
    QVERIFY2(started, log.right(2000).constData());
}

void ScreenReaderVoiceTest::stopOrca()
{
    const auto pid = static_cast<pid_t>(std::exchange(orcaPid, 0));
    QCOMPARE(::kill(pid, SIGTERM), 0);
    // script ends with it. Orca's last calls are to this program: its events
    // are served meanwhile.
    const bool ended = QTest::qWaitFor([this] { return orca.state() == QProcess::NotRunning; }, 10000);
    if (!ended) {
        ::kill(pid, SIGKILL);
        QVERIFY(orca.waitForFinished());
    }
    QVERIFY2(ended, "Orca did not end");
    QFile log(orcaLog());
    QVERIFY(log.open(QIODevice::ReadOnly));
    QStringList said;
    // SPEECH OUTPUT: 'text'{'established': False}
    for (const QByteArray& line : log.readAll().split('\n')) {
        const qsizetype at = line.indexOf("SPEECH OUTPUT: '");
        if (at >= 0)
            said << QString::fromUtf8(line.mid(at + 16, line.lastIndexOf("'{") - at - 16));
    }
    qInfo("Orca said: %s", qPrintable(said.join(" / ")));
}

// The accessibility bus on, and Qt's accessibility with it, but no screen
// reader: each step and the question are said.
void ScreenReaderVoiceTest::speaksWithAccessibilityAlone()
{
    QVERIFY(QAccessible::isActive());
    newNumber("123");
    click("Suivant");
    QVERIFY2(heard("cent-vingt-quatre"), qPrintable(received().join('/')));
    click("Suivant");
    QVERIFY2(heard("cent-vingt-cinq"), qPrintable(received().join('/')));
    action("ExerciceChiffre1")->trigger();
    QCOMPARE(own.size(), 3);
    QVERIFY2(own.last().contains("quel est le"), qPrintable(own.last()));
    QVERIFY2(heard(own.last()), qPrintable(received().join('/')));
}

void ScreenReaderVoiceTest::quietWhileAScreenReaderRuns_data()
{
    QTest::addColumn<bool>("byOrca");
    QTest::newRow("Orca") << true;
    QTest::newRow("the desktop's switch") << false;
}

// Started while the program runs, a screen reader quiets the steps and the
// questions, not H; stopped, the steps are said again. One already running
// is seen by a watch started after it. The buttons and entries are clicked:
// Orca takes some keys for its own commands.
void ScreenReaderVoiceTest::quietWhileAScreenReaderRuns()
{
    QFETCH(bool, byOrca);
    newNumber("123");
    click("Suivant");
    QVERIFY2(heard("cent-vingt-quatre"), qPrintable(received().join('/')));
    byOrca ? startOrca() : setSwitch(true);
    QTRY_VERIFY_WITH_TIMEOUT(reader->running(), 20000);
    std::unique_ptr<ScreenReader> later = makeSystemScreenReader();
    bool quietened = true;
    later->unlessRunning([&quietened] { quietened = false; });
    QTRY_VERIFY_WITH_TIMEOUT(later->running(), 20000);
    QVERIFY(quietened);

    own.clear();
    click("Suivant");
    action("Voix1")->trigger();
    QVERIFY2(heard("cent-vingt-cinq"), qPrintable(received().join('/')));
    action("ExerciceChiffre1")->trigger();
    QCOMPARE(own, QStringList());
    window->findChild<QAction*>("ArreterExercice1")->trigger();
    window->findChild<QAction*>("ArreterExercice1")->trigger();

    // A dictation speaks with the screen reader's voice alone, Réécouter and
    // H too; H on a number is the program's again, as ever.
    const qsizetype given = received().size();
    action("ExerciceDictee1")->trigger();
    const QString dictated = announced().section(QString::fromUtf8("en chiffres. "), 1);
    QVERIFY2(!dictated.isEmpty(), qPrintable(announced()));
    click("Reecouter");
    action("Voix1")->trigger();
    QCOMPARE(announced(), dictated);
    window->findChild<QAction*>("ArreterExercice1")->trigger();
    window->findChild<QAction*>("ArreterExercice1")->trigger();
    newNumber("5");
    action("Voix1")->trigger();
    QVERIFY2(heard("cinq"), qPrintable(received().join('/')));
    QCOMPARE(received().mid(given), QStringList{"cinq"});

    byOrca ? stopOrca() : setSwitch(false);
    QTRY_VERIFY_WITH_TIMEOUT(!reader->running(), 20000);
    newNumber("7");
    click("Suivant");
    QVERIFY2(heard("huit"), qPrintable(received().join('/')));
    QCOMPARE(own, QStringList{"huit"});
}

void ScreenReaderVoiceTest::newNumber(const char* digits)
{
    click("Raz");
    keyNumber(digits);
    click("Valider");
}

QTEST_MAIN(ScreenReaderVoiceTest)
#include "screen_reader_voice_test.moc"
