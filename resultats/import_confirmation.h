// SPDX-License-Identifier: GPL-3.0-or-later
// Before a class list is added: the names it gives that the class has not,
// those it has, and those given twice, with "Ajouter ces élèves" or
// "Annuler". A pupil of the class whose name the list gives more of ("Léa",
// and the list's "Léa M." and "Léa D.") is asked after: which of them is
// she, or another child.
#pragma once

#include "results_store.h"

#include <QStringList>

#include <optional>

class QWidget;
struct ListeLue;

// `nouveaux`: the list's names not yet in `classe`. None when the teacher
// cancels; else the pupils of the class that are one of `nouveaux`.
std::optional<QList<ResultsStore::Renommage>> confirmerImport(const QString& file, const ListeLue& liste,
                                                              const QStringList& nouveaux,
                                                              const QStringList& classe, double scale,
                                                              QWidget* parent);
