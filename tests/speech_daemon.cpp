// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech_daemon.h"

#include <QDir>
#include <QStandardPaths>
#include <QtTest>

#include <csignal>

#include <linux/sockios.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/un.h>

// The config sends audio to ALSA's null device. -L folder_ puts speech-dispatcher.log where
// received() reads it.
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
    // The socket file appears once the daemon listens, so start() returns only when clients can
    // connect.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(socket).exists(), 10000);
    // This sets the address only for this process and the children it starts afterwards. Voices
    // made before this call do not see it.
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
    // If the log is missing, the result is an empty list.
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

bool SpeechDaemon::stopped() const
{
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid()));
    const QStringList ids = tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& id : ids) {
        QFile stat(tasks.filePath(id + "/stat"));
        // "pid (name) state ...": the name may hold spaces and parentheses.
        if (!stat.open(QIODevice::ReadOnly))
            return false;
        const QByteArray line = stat.readAll();
        const qsizetype at = line.lastIndexOf(')');
        // The state letter sits two bytes after the last ')'. A thread whose stat can't be read,
        // or isn't 'T', makes the result false.
        if (at < 0 || line.mid(at + 2, 1) != "T")
            return false;
    }
    // With pid 0, or no threads listed, the result is false.
    return pid() > 0 && !ids.isEmpty();
}

std::vector<qint64> SpeechDaemon::unread() const
{
    const QByteArray socket = QFile::encodeName(folder_ + "/speech");
    std::vector<qint64> connections;
    // QDir::System lets the listing include the links to sockets.
    const QStringList fds = QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System);
    for (const QString& name : fds) {
        const int fd = name.toInt();
        sockaddr_un peer{};
        socklen_t size = sizeof peer;
        int queued = 0;
        // Descriptors that aren't sockets fail getpeername and are skipped. Checking size against
        // the offset of sun_path skips peers without a path.
        if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &size) == 0 && peer.sun_family == AF_UNIX
            && size > offsetof(sockaddr_un, sun_path) && QByteArray(peer.sun_path) == socket
            && ioctl(fd, SIOCOUTQ, &queued) == 0)
            connections.push_back(queued);
    }
    return connections;
}
