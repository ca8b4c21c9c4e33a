// SPDX-License-Identifier: GPL-3.0-or-later
// What can still be read of a results file that may be damaged, table by
// table: for a damaged file copied into a new one, and for a copy brought
// from another computer.
#pragma once

#include <QList>
#include <QVariant>

class QSqlDatabase;

namespace sqlite_results {

struct Table {
    // In the order they were written.
    QList<QVariantList> rows;
    // How many it held, as far as anything tells: its rows, or a count
    // through an index when pages of the table itself are lost.
    qint64 held = 0;
    // Its columns could be read.
    bool known = false;
    // Every page of it could be read.
    bool whole = false;
};

// The rows of a table that can be read, by these columns, each null where
// the file has no such column:
// eleves: nom;
// series: id, eleve, debut, exercice, jusqua, bonnes, repondues, terminee, fin;
// reponses: id, serie, moment, question, donnee, bonne, juste, secondes;
// renommages: ancien, nouveau, moment (none in a file before renames were kept).
Table readEleves(QSqlDatabase& db);
Table readSeries(QSqlDatabase& db);
Table readReponses(QSqlDatabase& db);
Table readRenommages(QSqlDatabase& db);

} // namespace sqlite_results
