// SPDX-License-Identifier: GPL-3.0-or-later
#include "results_table.h"

#include "compteur/secondes.h"

#include <QHeaderView>

#include <cmath>
#include <limits>

namespace {

// The key and the sort order live in two user roles of each cell, apart from the text it shows.
constexpr int kKeyRole = Qt::UserRole;
constexpr int kOrderRole = Qt::UserRole + 1;

// Sorted by its order when it has one: a heading's click sorts a column
// whose cells all have one, or none.
class Cell final : public QTableWidgetItem {
public:
    using QTableWidgetItem::QTableWidgetItem;
    // Both cells must carry an order for it to be used; otherwise QTableWidgetItem compares their
    // texts. Orders are compared as QVariants: doubles by value, QDateTime by time.
    bool operator<(const QTableWidgetItem& other) const override
    {
        const QVariant mine = data(kOrderRole);
        const QVariant theirs = other.data(kOrderRole);
        if (mine.isValid() && theirs.isValid())
            return QVariant::compare(mine, theirs) == QPartialOrdering::Less;
        return QTableWidgetItem::operator<(other);
    }
};

} // namespace

QTableWidget* resultsTable(QWidget* parent, const char* name, std::initializer_list<Colonne> colonnes)
{
    // The table starts with no rows (addRow adds them) and one column per Colonne, in the order
    // given.
    auto* t = new QTableWidget(0, static_cast<int>(colonnes.size()), parent);
    t->setObjectName(name);
    int c = 0;
    for (const Colonne& colonne : colonnes) {
        auto* heading = new QTableWidgetItem(QString::fromUtf8(colonne.titre));
        heading->setToolTip(QString::fromUtf8(colonne.explication));
        t->setHorizontalHeaderItem(c++, heading);
    }
    // Read-only, with whole rows chosen one at a time, so chosenKey() reads a single line.
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->verticalHeader()->hide();
    t->horizontalHeader()->setStretchLastSection(true);
    return t;
}

QTableWidgetItem* cell(const QString& text, const QVariant& order, const QVariant& key)
{
    auto* c = new Cell(text);
    // An invalid order leaves the role unset, so the cell sorts by its text.
    if (order.isValid())
        c->setData(kOrderRole, order);
    if (key.isValid())
        c->setData(kKeyRole, key);
    return c;
}

QTableWidgetItem* numberCell(const QString& text)
{
    QString digits = text;
    digits.remove(QLatin1Char(' ')).remove(QChar(0x00a0)).remove(QChar(0x202f)).replace(QLatin1Char(','), QLatin1Char('.'));
    bool number = false;
    const double value = digits.toDouble(&number);
    // What is no number (nothing typed) comes before every number.
    return cell(text, number ? value : -std::numeric_limits<double>::infinity());
}

QTableWidgetItem* dateCell(const QDateTime& date, const QVariant& key)
{
    // The cell sorts by the QDateTime itself, since the shown text begins with the day and would
    // sort wrongly as text.
    return cell(QLocale(QLocale::French).toString(date, QStringLiteral("dd/MM/yyyy HH:mm")), date, key);
}

QTableWidgetItem* scoreCell(const std::optional<ResultsStore::Score>& score, const QString& note)
{
    // No score sorts at -2, below the -1 of a series with nothing answered, so below every real
    // ratio.
    if (!score)
        return cell({}, -2.0);
    const QString text = QStringLiteral("%1/%2").arg(score->bonnes).arg(score->repondues);
    // By the ratio; of equal ones, the longer series higher. Nothing
    // answered comes below 0 right.
    const double ratio = score->repondues > 0
        ? double(score->bonnes) / score->repondues + score->repondues * 1e-9
        : -1.0;
    return cell(note.isEmpty() ? text : text + QStringLiteral(", ") + note, ratio);
}

QTableWidgetItem* secondsCell(double secondes)
{
    // A value that is not finite sorts before every real time.
    const double order = std::isfinite(secondes) ? secondes : -std::numeric_limits<double>::infinity();
    return cell(QString::fromStdString(compteur::secondesEcrites(secondes)), order);
}

void addRow(QTableWidget* table, const QList<QTableWidgetItem*>& cells)
{
    const int row = table->rowCount();
    // The row is added at the end, and cells fill columns from the first; the table takes
    // ownership of them.
    table->insertRow(row);
    for (int c = 0; c < cells.size(); ++c)
        table->setItem(row, c, cells[c]);
}

QVariant chosenKey(const QTableWidget* table, int column)
{
    const QList<QTableWidgetItem*> chosen = table->selectedItems();
    if (chosen.isEmpty())
        return {};
    // With a single row selected, the key is read from the given column of that row, whichever
    // cell was clicked.
    return table->item(chosen.first()->row(), column)->data(kKeyRole);
}
