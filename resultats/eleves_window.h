// SPDX-License-Identifier: GPL-3.0-or-later
// "Élèves de la classe…": the teacher types the pupils' first names (add,
// rename, remove) or imports a list from a text or CSV file. Removing a
// pupil asks whether their results are kept or erased.
#pragma once

#include <QDialog>

class QLineEdit;
class QListWidget;
class ResultsStore;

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

    ResultsStore& store_;
    QListWidget* list_;
    QLineEdit* name_;
};
