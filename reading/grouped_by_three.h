// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "compteur/groupes.h"

#include <QString>

// Digits in groups of three from the right, as a number is read: "7 682 346".
inline QString groupedByThree(const QString& digits)
{
    return QString::fromStdString(compteur::groupeParTrois(digits.toStdString()));
}
