// SPDX-License-Identifier: GPL-3.0-or-later
// "Résultats…": for the teacher, each pupil's exercises, whole and decimal
// numbers apart (series, last date, last and best score); the series of the
// chosen line; a series' questions, the wrong ones marked. Sortable, at the
// panel's scale; exported for the spreadsheet, or erased from here: a line,
// or the whole class from a button of its own.
#pragma once

#include "results_store.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;

class FormResultats : public QDialog {
    Q_OBJECT

public:
    FormResultats(ResultsStore& store, double scale, QWidget* parent);

private:
    void showResumes();
    void showSeries();
    void showAnswers();
    void exportFile();
    // Another computer's results merged here (resultats_window_import.cpp).
    void importFile();
    void eraseChosen();
    void eraseAll();
    // The summary's chosen line, or null.
    const ResultsStore::Resume* chosen() const;

    ResultsStore& store_;
    QList<ResultsStore::Resume> resumes_;
    QTableWidget* summary_;
    QLabel* seriesTitle_;
    QTableWidget* series_;
    QTableWidget* answers_;
    QPushButton* eraseChosen_ = nullptr;
    QPushButton* eraseAll_ = nullptr;
};

// What the teacher's windows say of the file (ResultsStore::avis()), in a
// label of `parent` that shows only when there is something to say.
QLabel* avisLabel(const ResultsStore& store, QWidget* parent);
