// SPDX-License-Identifier: GPL-3.0-or-later
#include "help_opener.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

void openWithDesktop(const QString& file, QObject* context, std::function<void()> failed)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // QDesktopServices starts xdg-open detached and reports only that it
    // started; xdg-open's own exit status says whether a viewer took the file
    // (3 or 4 when the desktop has none). So it is run here and watched. It
    // has no parent: closing the program must not end the viewer it started.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!opener.isEmpty()) {
        auto* process = new QProcess;
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        QObject::connect(process, &QProcess::finished, context,
                         [failed](int code, QProcess::ExitStatus status) {
                             if (status != QProcess::NormalExit || code != 0)
                                 failed();
                         });
        QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
        QObject::connect(process, &QProcess::errorOccurred, context, [process, failed](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart) {
                process->deleteLater();
                failed();
            }
        });
        process->start(opener, {file});
        return;
    }
#else
    Q_UNUSED(context);
#endif
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(file)))
        failed();
}
