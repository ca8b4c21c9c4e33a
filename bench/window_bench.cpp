// SPDX-License-Identifier: GPL-3.0-or-later
// Times the real windows offscreen against plain Qt baselines measured in the
// same run, and prints the two ratios:
//  - start-up: both windows created, the main one shown and painted once,
//    against a plain QWidget with as many QLabels and QPushButtons;
//  - step: one click on "&Ajouter 1" with its handler and repaint, against
//    setting one QLabel's text and repainting it;
//  - key: one step by the key "a" sent to the focused button, from the key
//    event to the repainted digit, against one step by a mouse click on it.
#include "Unit1.h"
#include "Unit3.h"
#include "alternating.h"
#include "application.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QPushButton>

#include <cstdio>
#include <vector>

namespace {

// Shows the window and waits for its first paint to be done.
void showAndPaint(QWidget& window)
{
    window.show();
    window.repaint();
    QApplication::processEvents();
}

void startUp()
{
    TCompteur compteur;
    TForm3 form3(&compteur);
    compteur.setAuthorWindow(&form3);
    showAndPaint(compteur);
}

// What a plain copy of a window is made of: each label's and button's text
// and place, read once from the real window.
struct PlainControl {
    bool isButton;
    QString text;
    QRect rect;
};

std::vector<PlainControl> controlsOf(const QWidget& window)
{
    std::vector<PlainControl> controls;
    for (const QLabel* l : window.findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        controls.push_back({false, l->text(), l->geometry()});
    for (const QPushButton* b : window.findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
        controls.push_back({true, b->text(), b->geometry()});
    return controls;
}

void buildPlain(QWidget& window, const std::vector<PlainControl>& controls)
{
    for (const PlainControl& c : controls) {
        QWidget* w = c.isButton ? static_cast<QWidget*>(new QPushButton(c.text, &window))
                                : new QLabel(c.text, &window);
        w->setGeometry(c.rect);
    }
}

// The same labels and buttons with the same texts and places, in plain
// widgets with default fonts and colours, no handlers and no window settings.
void startUpBaseline(const std::vector<PlainControl>& main,
                     const std::vector<PlainControl>& second)
{
    QWidget mainWindow;
    mainWindow.resize(444, 339);
    buildPlain(mainWindow, main);
    QWidget secondWindow;
    buildPlain(secondWindow, second);
    showAndPaint(mainWindow);
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    initialiserApplication();

    std::vector<PlainControl> mainControls;
    std::vector<PlainControl> secondControls;
    {
        TCompteur compteur;
        TForm3 form3(&compteur);
        mainControls = controlsOf(compteur);
        secondControls = controlsOf(form3);
    }
    auto baseline = [&] { startUpBaseline(mainControls, secondControls); };

    // Warm both paths up once: fonts, style and pictures are loaded on first use.
    startUp();
    baseline();
    const Timing start = measure(31, 10, startUp, baseline);

    TCompteur compteur;
    showAndPaint(compteur);
    for (const char* name : {"Raz", "zero", "Valider"})
        compteur.findChild<QPushButton*>(name)->click();
    QPushButton* ajouter = compteur.findChild<QPushButton*>("Ajouter");

    QWidget plain;
    plain.resize(444, 339);
    auto* label = new QLabel(&plain);
    label->setGeometry(264, 56, 7, 24);
    showAndPaint(plain);
    int n = 0;
    const Timing step = measure(
        31, 500,
        [ajouter] {
            ajouter->click();
            QApplication::processEvents();
        },
        [label, &n] {
            label->setText(QString::number(++n % 10));
            QApplication::processEvents();
        });

    // A person's key and a person's click, each from its event to the repaint.
    ajouter->setFocus();
    auto sendToFocus = [&compteur](QEvent::Type type) {
        QKeyEvent key(type, Qt::Key_A, Qt::NoModifier, 38, 0, 0, QStringLiteral("a"));
        QApplication::sendEvent(compteur.focusWidget(), &key);
    };
    const QPointF centre = QRectF(ajouter->rect()).center();
    auto sendMouse = [ajouter, centre](QEvent::Type type) {
        QMouseEvent mouse(type, centre, ajouter->mapToGlobal(centre), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(ajouter, &mouse);
    };
    const Timing key = measure(
        31, 500,
        [&] {
            sendToFocus(QEvent::KeyPress);
            sendToFocus(QEvent::KeyRelease);
            QApplication::processEvents();
        },
        [&] {
            sendMouse(QEvent::MouseButtonPress);
            sendMouse(QEvent::MouseButtonRelease);
            QApplication::processEvents();
        });

    std::printf("start-up: %.0f us, baseline %.0f us, ratio %.2f (goal <= 1.2)\n", start.ns / 1e3,
                start.baselineNs / 1e3, start.ratio);
    std::printf("step: %.1f us, baseline %.1f us, ratio %.2f (goal <= 2)\n", step.ns / 1e3,
                step.baselineNs / 1e3, step.ratio);
    std::printf("key: %.1f us a step by key press, %.1f us by mouse click, ratio %.2f "
                "(goal <= 1.5)\n",
                key.ns / 1e3, key.baselineNs / 1e3, key.ratio);
    return 0;
}
