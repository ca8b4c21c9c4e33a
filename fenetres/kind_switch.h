// SPDX-License-Identifier: GPL-3.0-or-later
// Whole or decimal numbers in the same nine cells: "Nombres décimaux" (N),
// and one ordered routine for each change, so that nothing follows the
// order in which others hear of it: a running series ends (its correction
// first), the counter takes the new table and its step, the step's entries
// and captions follow, then the table's look and what a screen reader is told.
#pragma once

#include <QObject>

namespace compteur {
class Counter;
}
class Announcement;
class ContextMenu;
class NumberReading;
class PanelLayout;
class PanelWidgets;
class PracticeSession;
class QAction;
class QLabel;
class QWidget;
class Settings;
class StepChoice;

class KindSwitch : public QObject {
public:
    // The entry goes into `menu` where it is made among the window's parts.
    KindSwitch(QWidget* window, ContextMenu& menu, Settings& settings, PanelWidgets& panel, PanelLayout& layout,
               NumberReading& reading, compteur::Counter& counter, Announcement* announcement);

    // From here on, changes go through the routine; the kind kept from the
    // last run is shown at once.
    void follow(StepChoice& step, PracticeSession& practice);
    QAction* entry() const { return NombresDecimaux1; }

private:
    void change(bool decimaux);
    // The table of the kind of numbers chosen: its classes' and columns'
    // headings and colours, the comma and its key; the cells emptied as
    // "Entrer un nombre" does.
    void show(bool decimaux);

    QWidget* window_;
    Settings& settings_;
    PanelWidgets& panel_;
    PanelLayout& layout_;
    NumberReading& reading_;
    compteur::Counter& counter_;
    Announcement* announcement_;
    StepChoice* step_ = nullptr;
    PracticeSession* practice_ = nullptr;
    QAction* NombresDecimaux1;
    // The comma between the units and the tenths, made when first shown.
    QLabel* virgule_ = nullptr;
};
