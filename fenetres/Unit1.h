// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: the counter (compteur::Counter) on the panel of its
// widgets (PanelWidgets), laid out from a fixed design that scales with the
// window; every press of a button, by the mouse, its mnemonic or its key,
// goes one route to the practice series or the counter, then to the reading
// and the screen reader. With the help command, the picture that opens the
// author window, and the context menu, filled by each part of the window.
#pragma once

#include "compteur/counter.h"
#include "navy_window.h"
#include "panel_layout.h"
#include "press_gate.h"

#include <QStringList>

#include <memory>

class Announcement;
class ContextMenu;
class KindSwitch;
class NumberReading;
class PanelWidgets;
class PracticeSession;
class ResultsEntries;
class ScreenReader;
class Settings;
class StepChoice;
class Voice;
class QAction;

class TCompteur : public NavyWindow {
    Q_OBJECT

public:
    explicit TCompteur(QWidget* parent = nullptr);
    ~TCompteur() override;

    // The window that a click on the picture shows, Form3.
    void setAuthorWindow(QWidget* form) { Form3 = form; }
    // Where the help command looks for its text, in order, in place of
    // helpFolders().
    void setHelpFolders(const QStringList& folders) { helpFolders_ = folders; }

    // The voice that reads the number aloud, in place of the desktop's.
    void setVoice(std::unique_ptr<Voice> voice);
    // What keeps that voice quiet, in place of the desktop's screen reader.
    void setScreenReader(std::unique_ptr<ScreenReader> reader);
    // The clock that times the presses, in place of the steady clock.
    void setClock(PressGate::Clock clock);

    void Image1Click();
    void Aide1Click();

    // The ratio of the panel's size to the design's, 0.5 at the least.
    double scale() const { return layout_->scale(); }
    const compteur::Counter& counter() const { return *counter_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void addMenu();
    void pressed(compteur::Button button);
    QString shownNumber() const;

    QWidget* Form3 = nullptr;
    Settings* settings_ = nullptr;
    ContextMenu* menu_ = nullptr;
    QAction* Aide1 = nullptr;
    QAction* PleinEcran1 = nullptr;
    std::unique_ptr<PanelLayout> layout_;
    // The panel first, the counter on it.
    PanelWidgets* panel_ = nullptr;
    std::unique_ptr<compteur::Counter> counter_;
    Announcement* annonce_ = nullptr;
    NumberReading* reading_ = nullptr;
    KindSwitch* kind_ = nullptr;
    StepChoice* step_ = nullptr;
    PracticeSession* practice_ = nullptr;
    ResultsEntries* results_ = nullptr;
    QStringList helpFolders_;
    // While a key's auto-repeat clicks its button.
    bool keyRepeat_ = false;
};
