// SPDX-License-Identifier: GPL-3.0-or-later
#include "help_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString findHelpFile(const QStringList& folders)
{
    for (const QString& folder : folders) {
        const QFileInfo help(QDir(folder), QStringLiteral("Numerilo.txt"));
        // A folder entry named Numerilo.txt fails isFile(), so the search moves on to the next
        // folder instead of returning it.
        if (help.isFile() && help.isReadable())
            return help.absoluteFilePath();
    }
    return {};
}

QStringList helpFolders()
{
    const QDir programDir(QCoreApplication::applicationDirPath());
    QStringList folders{QDir::currentPath(), programDir.path()};
    // Empty where an installed program keeps its help text beside it.
    const QString dataFromBin = QStringLiteral(NUMERILO_DATA_FROM_BIN);
    // Joined to the program's folder, so a data path given relative to the binary follows the
    // program wherever it is installed.
    if (!dataFromBin.isEmpty())
        folders.append(programDir.filePath(dataFromBin));
    return folders;
}
