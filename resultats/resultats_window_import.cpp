// SPDX-License-Identifier: GPL-3.0-or-later
// "Importer des résultats…": what another computer kept, brought on a USB
// key, merged into this one's results.
#include "resultats_window.h"

#include "documents_folder.h"

#include "results_store.h"

#include <QFileDialog>
#include <QMessageBox>

void FormResultats::importFile()
{
    const QString file = QFileDialog::getOpenFileName(
        this, QString::fromUtf8("Importer des résultats"), documentsFolder(),
        QString::fromUtf8("Résultats de Numerilo (*.csv *.sqlite);;Tous les fichiers (*)"));
    if (file.isEmpty())
        return;
    ResultsStore::Importation importation;
    const bool merged = store_.importer(file, importation);
    const QString said = merged ? ResultsStore::importationEnTexte(importation) + QLatin1Char('.') : store_.error();
    // What a damaged copy lost is said as a failure is.
    if (merged && !importation.abimee)
        QMessageBox::information(this, windowTitle(), said);
    else
        QMessageBox::warning(this, windowTitle(), said);
    showResumes();
}
