// SPDX-License-Identifier: GPL-3.0-or-later
#include "erreur_fichier.h"

#include <QFileDevice>
#include <QFileInfo>

// Each case listed in the switch returns its own words; FatalError, PositionError,
// UnspecifiedError and any other value reach the general message after it.
QString erreurFichier(const QFileDevice& file)
{
    switch (file.error()) {
    case QFileDevice::NoError:
        return {};
    // The checks run in this order because a missing file is not readable either: a path that does
    // not exist gives "fichier introuvable", not "lecture interdite", and a readable file that
    // still failed gets the general open message.
    case QFileDevice::OpenError: {
        // Qt says only that it failed: the file tells why.
        const QFileInfo info(file.fileName());
        if (!info.exists())
            return QStringLiteral("fichier introuvable");
        if (info.isDir())
            return QStringLiteral("c'est un dossier, pas un fichier");
        if (!info.isReadable())
            return QStringLiteral("lecture interdite");
        return QStringLiteral("impossible d'ouvrir le fichier");
    }
    case QFileDevice::ReadError:
        return QStringLiteral("erreur de lecture");
    case QFileDevice::WriteError:
        return QStringLiteral("erreur d'écriture");
    case QFileDevice::ResourceError:
        return QStringLiteral("disque plein ou ressources épuisées");
    case QFileDevice::PermissionsError:
    case QFileDevice::RemoveError:
    case QFileDevice::RenameError:
    case QFileDevice::CopyError:
    case QFileDevice::ResizeError:
        return QStringLiteral("opération refusée par le système");
    case QFileDevice::AbortError:
        return QStringLiteral("opération interrompue");
    case QFileDevice::TimeOutError:
        return QStringLiteral("délai dépassé");
    case QFileDevice::FatalError:
    case QFileDevice::PositionError:
    case QFileDevice::UnspecifiedError:
        break;
    }
    return QStringLiteral("erreur du système de fichiers");
}
