// SPDX-License-Identifier: GPL-3.0-or-later
// Where the help text "Numerilo.txt" is found.
#pragma once

#include <QString>
#include <QStringList>

// The first readable "Numerilo.txt" in `folders`, searched in order, as an
// absolute path; empty when there is none.
QString findHelpFile(const QStringList& folders);

// The folders searched, in order: the current folder, then beside the
// program (started from a desktop menu, the current folder is the user's
// home), then the data folder of an installed program.
QStringList helpFolders();
