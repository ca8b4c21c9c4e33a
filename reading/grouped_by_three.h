// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "compteur/groupes.h"

#include <QRegularExpression>
#include <QString>

// What a screen reader is told: the shown texts' no-break spaces as plain
// ones, and the hyphens between letters as spaces. Speech engines read
// "768 249 351" grouped by no-break spaces as three numbers, and by plain
// spaces as one; Orca says "tiret" at each hyphen of "quatre-vingt-douze".
inline QString spoken(QString text)
{
    static const QRegularExpression hyphen(QStringLiteral("(?<=\\p{L})-(?=\\p{L})"));
    return text.replace(QChar(0x00a0), QLatin1Char(' '))
        .replace(QChar(0x202f), QLatin1Char(' '))
        .replace(hyphen, QStringLiteral(" "));
}

// Digits in groups of three from the right, as a number is read: "7 682 346",
// for what is said and the buttons' captions, which never wrap.
inline QString groupedByThree(const QString& digits)
{
    return spoken(QString::fromStdString(compteur::groupeParTrois(digits.toStdString())));
}
