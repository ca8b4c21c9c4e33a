// SPDX-License-Identifier: GPL-3.0-or-later
// The results window's tables: each heading explained in its tooltip, each
// cell sorted by what it stands for (a score by its ratio, a date, seconds,
// a number by its value) rather than by its text.
#pragma once

#include "results_store.h"

#include <QTableWidget>

#include <initializer_list>

struct Colonne {
    const char* titre;
    const char* explication; // the heading's tooltip
};

QTableWidget* resultsTable(QWidget* parent, const char* name, std::initializer_list<Colonne> colonnes);

// A cell showing `text`, sorted by it, or by `order` when given; `key` is
// what the line stands for (a summary's line, a series).
QTableWidgetItem* cell(const QString& text, const QVariant& order = {}, const QVariant& key = {});
// As the pupil wrote it ("1 000", "3,5"), sorted by its value.
QTableWidgetItem* numberCell(const QString& text);
QTableWidgetItem* dateCell(const QDateTime& date, const QVariant& key = {});
// "7/10", and `note` after it; `score` null for none.
QTableWidgetItem* scoreCell(const std::optional<ResultsStore::Score>& score, const QString& note = {});
QTableWidgetItem* secondsCell(double secondes);

void addRow(QTableWidget* table, const QList<QTableWidgetItem*>& cells);
// What the cell in `column` of the chosen line stands for; invalid when no
// line is chosen.
QVariant chosenKey(const QTableWidget* table, int column = 0);
