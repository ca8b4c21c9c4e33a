// SPDX-License-Identifier: GPL-3.0-or-later
#include "step_choice.h"

#include "menu_entry.h"
#include "number_reading.h"
#include "reading_settings.h"

#include <QActionGroup>
#include <QLabel>
#include <QMouseEvent>

QString groupedStep(int column)
{
    return groupedByThree(QStringLiteral("1") + QString(column - 1, QLatin1Char('0')));
}

StepChoice::StepChoice(QWidget* window, QMenu* menu, ReadingSettings& settings,
                       const std::array<QLabel*, 10>& headings)
    : QObject(window), settings_(settings), headings_(headings)
{
    QMenu* steps = menu->addMenu(QStringLiteral("Ajouter et retrancher"));
    steps->setObjectName("AjouterEtRetrancher1");
    auto* group = new QActionGroup(this);
    for (int column = 1; column < static_cast<int>(entries_.size()); ++column) {
        const QByteArray name = "Pas1" + QByteArray(column - 1, '0');
        QAction* entry = addMenuEntry(window, steps, name.constData(), groupedStep(column));
        entry->setCheckable(true);
        group->addAction(entry);
        connect(entry, &QAction::triggered, this, [this, column] { settings_.setColonnePas(column); });
        entries_[static_cast<std::size_t>(column)] = entry;
    }
    steps->addSeparator();
    QAction* larger = addMenuEntry(window, steps, "PasPlusGrand1", QString::fromUtf8("Pas dix fois plus grand"),
                                   Qt::Key_PageUp);
    connect(larger, &QAction::triggered, this, [this] { settings_.setColonnePas(settings_.colonnePas() + 1); });
    QAction* smaller = addMenuEntry(window, steps, "PasPlusPetit1",
                                    QString::fromUtf8("Pas dix fois plus petit"), Qt::Key_PageDown);
    connect(smaller, &QAction::triggered, this, [this] { settings_.setColonnePas(settings_.colonnePas() - 1); });
    connect(&settings_, &ReadingSettings::colonnePasChanged, this, &StepChoice::showChoice);
    showChoice();

    // A click on a column's heading letter takes its step.
    for (int column = 1; column < static_cast<int>(headings_.size()); ++column) {
        QLabel* heading = headings_[static_cast<std::size_t>(column)];
        heading->setCursor(Qt::PointingHandCursor);
        heading->setToolTip(QString::fromUtf8("Ajouter et retrancher %1").arg(groupedStep(column)));
        heading->installEventFilter(this);
    }
}

void StepChoice::showChoice()
{
    entries_[static_cast<std::size_t>(settings_.colonnePas())]->setChecked(true);
}

bool StepChoice::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonRelease
        || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
        return false;
    for (int column = 1; column < static_cast<int>(headings_.size()); ++column) {
        if (watched == headings_[static_cast<std::size_t>(column)]) {
            settings_.setColonnePas(column);
            return true;
        }
    }
    return false;
}
