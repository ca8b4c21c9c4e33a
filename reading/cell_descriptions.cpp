// SPDX-License-Identifier: GPL-3.0-or-later
#include "cell_descriptions.h"

#include "grouped_by_three.h"

#include "compteur/colonnes.h"
#include "compteur/exercices.h"

#include <QEvent>
#include <QLabel>
#include <QLocale>
#include <QToolTip>

namespace {

// "chiffre des centaines de mille : 2" and "nombre de centaines de mille :
// 7 682", with French digit grouping; `units` is the number of the column's
// units, `rang` its power of ten.
QString digitAndUnits(int rang, std::int64_t units, const QString& digit)
{
    static const QLocale french(QLocale::French, QLocale::France);
    return QStringLiteral("chiffre des %1 : %2\nnombre %3 : %4")
        .arg(QString::fromStdString(compteur::nomDuRang(rang, true)), digit,
             QString::fromStdString(compteur::deRang(rang)), french.toString(static_cast<qlonglong>(units)));
}

} // namespace

CellDescriptions::CellDescriptions(QWidget* window, const std::array<QLabel*, 10>& cells)
    : QObject(window), window_(window), cells_(cells)
{
    for (int p = 1; p < static_cast<int>(cells_.size()); ++p)
        cells_[static_cast<std::size_t>(p)]->installEventFilter(this);
}

void CellDescriptions::describe(std::int64_t number, int unitsPosition, bool digitByDigit)
{
    QString digits;
    for (int p = static_cast<int>(cells_.size()) - 1; p >= 1; --p) {
        const QString digit = cells_[static_cast<std::size_t>(p)]->text();
        if (p == unitsPosition - 1 && !digit.isEmpty())
            digits += QLatin1Char(',');
        digits += digit;
    }
    const QString read = digitByDigit ? QString::fromStdString(compteur::chiffreParChiffre(digits.toStdString()))
                                      : groupedByThree(digits);
    window_->setAccessibleDescription(digits.isEmpty() ? QStringLiteral("Aucun nombre affiché")
                                                       : QStringLiteral("Nombre affiché : ") + read);
    std::int64_t units = number;
    for (int p = 1; p < static_cast<int>(cells_.size()); ++p, units /= 10) {
        QLabel* cell = cells_[static_cast<std::size_t>(p)];
        const QString digit = cell->text();
        // A step changes few cells' texts: the rest are left as they are,
        // and a screen reader hears only of real changes.
        Described& was = described_[static_cast<std::size_t>(p)];
        const std::int64_t shownUnits = number >= 0 && !digit.isEmpty() ? units : -1;
        if (was.units == shownUnits && was.digit == digit)
            continue;
        was = {shownUnits, digit};
        const QString both = shownUnits >= 0 ? digitAndUnits(p - unitsPosition, units, digit) : QString();
        cell->setToolTip(both);
        cell->setAccessibleDescription(!both.isEmpty() ? spoken(both) : digit.isEmpty() ? QStringLiteral("vide") : digit);
    }
}

// A board has no hover: a click on a cell shows its tooltip at once.
bool CellDescriptions::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* cell = static_cast<QLabel*>(watched);
        if (!cell->toolTip().isEmpty()) {
            QToolTip::showText(cell->mapToGlobal(cell->rect().bottomLeft()), cell->toolTip(), cell);
            // Handled: passed on to the window, the click would close the tip again.
            return true;
        }
    }
    return false;
}
