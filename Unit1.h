// The main window: the counter's nine digit cells, keypad and counting
// buttons, laid out from a fixed design that scales with the window, with the
// help command and the picture that opens the author window.
#pragma once

#include "counter.h"

#include <QIcon>
#include <QRect>
#include <QWidget>

#include <array>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class TForm3;

// The program's title, the caption of every pop-up box.
inline constexpr char kTitreApplication[] = "Numerilo";
// Who made the program and when, in the main caption and the author window.
inline constexpr char kAuteur[] = "L'équipe Numerilo";
inline constexpr char kMoisDeSortie[] = "décembre 2026";

// Sets the application title and maps the design's font families to
// installed look-alikes; call once, before the windows are created.
void initialiserApplication();

// The design's client area: controls are placed in it at scale 1.
inline constexpr QSize kDesignSize(444, 339);

// One of our pictures, ":/NAME.xpm", with its twice-as-large drawing for
// high-density screens and large icons.
QIcon artwork(const QString& name);

// Where the help text is: "Numerilo.txt" in the current folder, else beside
// the program, else in the data folder of an installed program. Empty when
// there is none.
QString fichierAide();

// A window on the program's navy ground. The ground is painted, not set in
// the palette: a palette of its own passes down to the buttons and defeats the
// style's cache of button pictures, which makes every paint several times slower.
class NavyWindow : public QWidget {
public:
    explicit NavyWindow(QWidget* parent = nullptr, Qt::WindowFlags flags = {})
        : QWidget(parent, flags)
    {
        // The ground is all painted here: Qt need not clear it first.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent* event) override;
};

class TCompteur : public NavyWindow, public compteur::Counter {
    Q_OBJECT

public:
    explicit TCompteur(QWidget* parent = nullptr);

    // The window shown by a click on the picture; created by the program entry.
    void setAuthorWindow(TForm3* form) { Form3 = form; }

    void Image1Click();
    void Aide1Click();

    // The ratio of the panel's size to the design's, 0.5 at the least.
    double scale() const { return scale_; }

    // compteur::Panel
    std::string cellText(int position) const override;
    void setCellText(int position, std::string_view text) override;
    void setMessageLine(std::string_view text) override;
    void setButtonEnabled(compteur::Button button, bool enabled) override;
    void showPopup(std::string_view text) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitToText(QLabel* label);
    void layoutPanel();
    void showMonogram();
    void describeNumber();
    QPushButton* buttonForKey(char key) const;

    TForm3* Form3 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* messagevalid = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Aide1 = nullptr;
    // Indexed by position 1 to 9; index 0 is unused.
    std::array<QLabel*, compteur::kCellCount + 1> cells_{};
    std::array<QPushButton*, compteur::kButtonCount> buttons_{};
    // A control's place in the design. fontPixels is its own font's pixel
    // size there, or 0 when it uses the window's font.
    struct DesignPlace {
        QWidget* widget;
        QRect rect;
        int fontPixels;
        bool growsWithText; // labels widen to their text from their left, top corner
    };
    std::vector<DesignPlace> places_;
    double scale_ = 1.0;
    QPoint origin_;
};
