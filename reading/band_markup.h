// SPDX-License-Identifier: GPL-3.0-or-later
// The rich text of the bands under the cells: parts in their class's colour,
// lines at one pixel size.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

// `text`, escaped, in `colour`.
inline QString colouredMarkup(const QString& text, const QColor& colour)
{
    return QStringLiteral("<span style=\"color:%1\">%2</span>").arg(colour.name(), text.toHtmlEscaped());
}

// `lines` of markup, one under the other, at `pixels`.
inline QString linesMarkup(const QStringList& lines, int pixels)
{
    return QStringLiteral("<span style=\"font-size:%1px\">%2</span>").arg(pixels).arg(lines.join(QStringLiteral("<br>")));
}
