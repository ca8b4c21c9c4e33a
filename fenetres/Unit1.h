// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: the counter's nine digit cells, keypad and counting
// buttons, laid out from a fixed design that scales with the window, with the
// help command, the picture that opens the author window, and the context
// menu's other ways of reading the number (NumberReading).
#pragma once

#include "compteur/counter.h"
#include "navy_window.h"
#include "panel_design.h"
#include "panel_layout.h"

#include <QStringList>

#include <array>
#include <memory>

class Announcement;
class ButtonStates;
class ContextMenu;
class PracticeSession;
class ResultsStore;
class NumberReading;
class ScreenReader;
class StepChoice;
class Voice;
class QAction;
class QLabel;
class QPushButton;

class TCompteur : public NavyWindow, public compteur::Counter {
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

    void Image1Click();
    void Aide1Click();
    void Eleves1Click();
    void Resultats1Click();

    // The ratio of the panel's size to the design's, 0.5 at the least.
    double scale() const { return layout_->scale(); }

    // compteur::Panel
    std::string cellText(int position) const override;
    void setCellText(int position, std::string_view text) override;
    void setMessageLine(std::string_view text) override;
    void setButtonEnabled(compteur::Button button, bool enabled) override;
    bool buttonEnabled(compteur::Button button) const override;
    void showPopup(std::string_view text) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void addLabels();
    void addButtons();
    void addMenu();
    void addStepChoice();
    void addDecimalChoice();
    void addResults();
    // Made when practice or the results window first needs it; null when
    // the results module cannot be loaded.
    ResultsStore* results();
    // Opened, or a pop-up says why not.
    bool resultsOpen();
    void showDecimaux(bool on);
    void pressed(compteur::Button button);
    QString shownNumber() const;
    QPushButton* button(compteur::Button b) const { return buttons_[static_cast<std::size_t>(b)]; }

    QWidget* Form3 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* messagevalid = nullptr;
    ContextMenu* menu_ = nullptr;
    QAction* Aide1 = nullptr;
    QAction* PleinEcran1 = nullptr;
    QAction* NombresDecimaux1 = nullptr;
    // The comma between the units and the tenths, made when first shown.
    QLabel* virgule_ = nullptr;
    NumberReading* reading_ = nullptr;
    StepChoice* step_ = nullptr;
    PracticeSession* practice_ = nullptr;
    // Indexed by position 1 to 9; index 0 is unused.
    std::array<QLabel*, compteur::kCellCount + 1> cells_{};
    std::array<QPushButton*, compteur::kButtonCount> buttons_{};
    std::unique_ptr<ButtonStates> states_;
    // Each column's heading letter by position 1 to 9; index 0 is unused.
    std::array<QLabel*, compteur::kCellCount + 1> headings_{};
    // Every heading, classes' and columns', in the order of kHeadings.
    std::array<QLabel*, std::size(design::kHeadings)> allHeadings_{};
    std::unique_ptr<PanelLayout> layout_;
    QStringList helpFolders_;
    Announcement* annonce_ = nullptr;
    std::unique_ptr<ResultsStore> results_;
};
