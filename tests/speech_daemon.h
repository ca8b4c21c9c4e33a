// SPDX-License-Identifier: GPL-3.0-or-later
// A speech daemon of a test's own, in a folder of the test's: its voices
// play to ALSA's null device, its log shows every text it receives, and it
// is stopped by its PID when the test ends. Once started, the program's
// voice (SPEECHD_ADDRESS) speaks to it.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <vector>

class SpeechDaemon {
public:
    explicit SpeechDaemon(const QString& folder) : folder_(folder) {}
    ~SpeechDaemon();

    // Returns once it accepts clients; a failure is the test's.
    void start();
    // What it was given to say, in order.
    QStringList received() const;
    // 0 once it has ended.
    qint64 pid() const { return process_.processId(); }
    // Every thread of it stopped, by SIGSTOP.
    bool stopped() const;
    // This process's connections to it: for each, the bytes sent that it
    // has not read.
    std::vector<qint64> unread() const;

private:
    QString folder_;
    QProcess process_;
};
