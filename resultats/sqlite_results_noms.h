// SPDX-License-Identifier: GPL-3.0-or-later
// A merge's answers compared with those kept here, and the pupils of the
// copy found under their names here.
#pragma once

#include "results_import_sources.h"

#include <QHash>
#include <QMultiHash>
#include <QString>
#include <QStringList>

class QSqlQuery;

// An answer kept here, or already taken from the file (serie -1).
struct Gardee {
    QString eleve;
    qint64 serie = -1;
};

// What makes an answer the same one however often it comes back, and
// whatever a spreadsheet made of its numbers; whose it is, is compared apart.
QString cle(const SerieImportee& serie, const ReponseImportee& reponse);

// The name each pupil of the copy goes under here, when it is another: the
// name she was renamed to here (the file keeps its renames), or, for a name
// this file has never had, the one pupil here under whom at least two of
// her answers already are, when the copy has no answers of that pupil's
// name. What the teacher is told of it goes into `dits`
// ("« Léa » de la copie est « Léa Martin » ici"). False when this file
// cannot be read.
bool nomsIci(QSqlQuery& query, const QList<SerieImportee>& series, const QMultiHash<QString, Gardee>& gardees,
             QHash<const SerieImportee*, QString>& noms, QStringList& dits);
