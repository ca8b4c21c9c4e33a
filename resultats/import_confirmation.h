// SPDX-License-Identifier: GPL-3.0-or-later
// Before a class list is added: the names it gives that the class has not,
// those it has, and those given twice, with "Ajouter ces élèves" or
// "Annuler".
#pragma once

#include <QStringList>

class QWidget;
struct ListeLue;

// `nouveaux`: the list's names not yet in the class. True when the teacher
// adds them.
bool confirmerImport(const QString& file, const ListeLue& liste, const QStringList& nouveaux, double scale,
                     QWidget* parent);
