// SPDX-License-Identifier: GPL-3.0-or-later
// The results from the command line, with no window: a class list imported,
// another computer's results merged, or the results exported for the
// spreadsheet. The class list is read here for the class list window too.
#pragma once

#include <QString>
#include <QStringList>

#include <utility>

// The class list in a file, as compteur::lireListeEleves reads it.
struct ListeLue {
    QStringList noms;
    QString colonne; // "Prénom", or empty
    QStringList doublons; // "Léa, lignes 2 et 5"
    // Why the file cannot be read or is no class list, in French for the
    // teacher, naming the file; empty when `noms` are the class.
    QString erreur;
};
ListeLue lireListe(const QString& file);

// For each pupil of `classe`, the names of `nouveaux` that begin with hers
// and say more: "Léa M." and "Léa D." for "Léa", who may be one of them.
QList<std::pair<QString, QStringList>> memesPrenoms(const QStringList& classe, const QStringList& nouveaux);

// "1 914 réponses exportées dans « file »."
QString exportDone(int reponses, const QString& file);

// Need a QCoreApplication, named. Prints what was done, or why not, in
// French: the names added, or those given twice; returns the exit status:
// 0, or 2 when the file is refused or cannot be written, 1 when the
// results cannot be opened or kept, 3 when what was read of a damaged copy
// was merged, or the export was written from a damaged file that lost rows
// (the manual page's CODE DE RETOUR).
int importerEleves(const QString& file);
int importerResultats(const QString& file);
int exporterResultats(const QString& file);
