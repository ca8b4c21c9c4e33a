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
    if (store_.importer(file, importation))
        QMessageBox::information(this, windowTitle(), ResultsStore::importationEnTexte(importation) + QLatin1Char('.'));
    else
        QMessageBox::warning(this, windowTitle(), store_.error());
    showResumes();
}
