// SPDX-License-Identifier: GPL-3.0-or-later
// Why a file could not be opened, read or written, in French for the
// teacher: Qt gives the system's own words, in English.
#pragma once

#include <QString>

class QFileDevice;

// "fichier introuvable", "c'est un dossier, pas un fichier", "lecture
// interdite", "disque plein ou ressources épuisées"…; empty when `file`
// met no error.
QString erreurFichier(const QFileDevice& file);
