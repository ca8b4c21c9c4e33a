// SPDX-License-Identifier: GPL-3.0-or-later
// The results from the command line, with no window: a class list imported,
// or the results exported for the spreadsheet.
#pragma once

#include <QString>

class ResultsStore;

// Adds the names of the class list `file` to the class: how many were
// added, or -1 with why in `error`.
int ajouterListe(ResultsStore& store, const QString& file, QString& error);

// Need a QCoreApplication, named. Prints what was done, or why not, in
// French; returns the exit status: 0, or 2 when the file is refused or
// cannot be written, 1 when the results cannot be opened, 3 when the export
// was written from a damaged file that lost rows.
int importerEleves(const QString& file);
int exporterResultats(const QString& file);
