// SPDX-License-Identifier: GPL-3.0-or-later
// "Résultats…": for the teacher, each pupil's exercises (series, last date,
// last and best score); a pupil's series; a series' questions, the wrong
// ones marked. Sortable, at the panel's scale; exported for the spreadsheet
// or erased from here.
#pragma once

#include <QDialog>

class QLabel;
class QTableWidget;
class ResultsStore;

class FormResultats : public QDialog {
    Q_OBJECT

public:
    FormResultats(ResultsStore& store, double scale, QWidget* parent);

private:
    void showResumes();
    void showSeries();
    void showAnswers();
    void exportFile();
    void erase();
    // The pupil of the chosen line: null when none is chosen, empty for
    // "Sans nom".
    QString chosenPupil() const;

    ResultsStore& store_;
    QTableWidget* resumes_;
    QTableWidget* series_;
    QTableWidget* answers_;
};

// What the teacher's windows say of the file (ResultsStore::avis()), in a
// label of `parent` that shows only when there is something to say.
QLabel* avisLabel(const ResultsStore& store, QWidget* parent);
