// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech_daemon.h"

#include <QDir>
#include <QStandardPaths>
#include <QtTest>

#include <csignal>

void SpeechDaemon::start()
{
    const QString program = QStandardPaths::findExecutable("speech-dispatcher");
    QVERIFY2(!program.isEmpty(), "speech-dispatcher is not installed");
    QVERIFY(QDir(folder_).mkpath("conf"));
    QFile conf(folder_ + "/conf/speechd.conf");
    QVERIFY(conf.open(QIODevice::WriteOnly));
    conf.write("AudioOutputMethod \"alsa\"\nAudioALSADevice \"null\"\n");
    conf.close();
    const QString socket = folder_ + "/speech";
    process_.setStandardOutputFile(QProcess::nullDevice());
    process_.setStandardErrorFile(QProcess::nullDevice());
    process_.start(program, {"-s", "-t", "0", "-l", "5", "-P", folder_ + "/pid", "-C", folder_ + "/conf", "-c",
                             "unix_socket", "-S", socket, "-L", folder_});
    QVERIFY(process_.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(socket).exists(), 10000);
    qputenv("SPEECHD_ADDRESS", "unix_socket:" + QFile::encodeName(socket));
}

SpeechDaemon::~SpeechDaemon()
{
    // A test may have held it.
    if (pid() > 0)
        ::kill(static_cast<pid_t>(pid()), SIGCONT);
    process_.terminate();
    if (!process_.waitForFinished(5000)) {
        process_.kill();
        process_.waitForFinished();
    }
}

QStringList SpeechDaemon::received() const
{
    QFile log(folder_ + "/speech-dispatcher.log");
    if (!log.open(QIODevice::ReadOnly))
        return {};
    QStringList texts;
    for (const QByteArray& line : log.readAll().split('\n')) {
        // Queueing message |text| with priority N
        const qsizetype at = line.indexOf("Queueing message |");
        if (at >= 0)
            texts << QString::fromUtf8(line.mid(at + 18, line.lastIndexOf('|') - at - 18));
    }
    return texts;
}
