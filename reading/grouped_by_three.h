// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "compteur/groupes.h"

#include <QString>

// What a screen reader is told: the shown texts' no-break spaces as plain
// ones. Speech engines read "768 249 351" grouped by no-break spaces as
// three numbers, and by plain spaces as one.
inline QString spoken(QString text)
{
    return text.replace(QChar(0x00a0), QLatin1Char(' ')).replace(QChar(0x202f), QLatin1Char(' '));
}

// Digits in groups of three from the right, as a number is read: "7 682 346",
// for what is said and the buttons' captions, which never wrap.
inline QString groupedByThree(const QString& digits)
{
    return spoken(QString::fromStdString(compteur::groupeParTrois(digits.toStdString())));
}
