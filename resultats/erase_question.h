// SPDX-License-Identifier: GPL-3.0-or-later
// Asking the teacher before results are erased, in French as it is written.
#pragma once

#include <QString>

class QWidget;

// "d'Ambre", "d'Yves", "de Zoé", "de Yanis"; "des séries sans nom" for none.
QString deLEleve(const QString& eleve);
// "Effacer" or "Annuler", which Entrée and Échap both give: nothing is
// erased by a key pressed by mistake.
bool confirmErase(QWidget* parent, const QString& question);
// Why nothing was erased, or could not be counted.
void sayNotErased(QWidget* parent, const QString& why);
