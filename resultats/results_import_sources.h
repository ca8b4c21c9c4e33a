// SPDX-License-Identifier: GPL-3.0-or-later
// What another computer's Numerilo kept, read from the file a teacher
// brought: its spreadsheet export or a copy of its results file.
#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

struct ReponseImportee {
    QString moment; // "2026-12-15 09:41:07", as the store writes it
    QString question;
    QString donnee;
    QString bonne;
    bool juste = false;
    QVariant secondes; // null when the export had none
};

struct SerieImportee {
    QString eleve; // empty for "Sans nom"
    QString debut;
    QString exercice;
    QString jusqua;
    int bonnes = 0;
    int repondues = 0;
    bool terminee = false;
    QString fin; // null when it never ended
    QList<ReponseImportee> reponses;
};

struct Importee {
    QList<SerieImportee> series;
    // A copy of a results file with a page that cannot be read: `series`
    // hold what could be read of it, of the `tenues` answers it held as far
    // as it tells.
    bool abimee = false;
    qint64 tenues = 0;
};

// What `file` holds, or nothing with why in `error`, in French: the file
// cannot be read, is neither an export nor a results file, or is of a
// later version of the program.
std::optional<Importee> lireImportation(const QString& file, QString& error);
