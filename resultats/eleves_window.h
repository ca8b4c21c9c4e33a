// SPDX-License-Identifier: GPL-3.0-or-later
// "Élèves de la classe…": the teacher types the pupils' first names (add,
// rename, remove) or imports a list from a text or CSV file, after seeing
// the names it gives, and which of them a pupil of the class already is;
// "Annuler l'importation" takes the last one back while its names have no
// results. Removing a pupil asks whether their results
// are kept or erased. A change that fails says why and leaves the list as
// the class still is.
#pragma once

#include "results_store.h"

#include <QDialog>
#include <QStringList>

class QLineEdit;
class QListWidget;
class QPushButton;

class FormEleves : public QDialog {
    Q_OBJECT

public:
    FormEleves(ResultsStore& store, double scale, QWidget* parent);

private:
    void refresh(const QString& current = {});
    void add();
    void rename();
    void remove();
    void importFile();
    void undoImport();
    // Says why `what` failed, over this window.
    void failed(const QString& what);

    ResultsStore& store_;
    double scale_;
    QListWidget* list_;
    QLineEdit* name_;
    QPushButton* undo_ = nullptr;
    // The last import's names, and the pupils it renamed, while it can be
    // taken back.
    QStringList imported_;
    QList<ResultsStore::Renommage> renamed_;
};
