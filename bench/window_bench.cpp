// Times the real windows offscreen against plain Qt baselines measured in the
// same run, and prints the two ratios:
//  - start-up: both windows created, the main one shown and painted once,
//    against a plain QWidget with as many QLabels and QPushButtons;
//  - step: one click on "&Ajouter 1" with its handler and repaint, against
//    setting one QLabel's text and repainting it.
#include "Unit1.h"
#include "Unit3.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// The median of several batches, in nanoseconds per run.
double medianNs(int batches, int runsPerBatch, const std::function<void()>& run)
{
    std::vector<double> times;
    for (int b = 0; b < batches; ++b) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < runsPerBatch; ++i)
            run();
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / runsPerBatch);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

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
    TForm3 form3;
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
    for (const QLabel* l : window.findChildren<QLabel*>())
        controls.push_back({false, l->text(), l->geometry()});
    for (const QPushButton* b : window.findChildren<QPushButton*>())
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
        TForm3 form3;
        mainControls = controlsOf(compteur);
        secondControls = controlsOf(form3);
    }
    auto baseline = [&] { startUpBaseline(mainControls, secondControls); };

    // Warm both paths up once: fonts, style and pictures are loaded on first use.
    startUp();
    baseline();
    const double start = medianNs(9, 20, startUp);
    const double startBase = medianNs(9, 20, baseline);

    TCompteur compteur;
    showAndPaint(compteur);
    for (const char* name : {"Raz", "zero", "Valider"})
        compteur.findChild<QPushButton*>(name)->click();
    QPushButton* ajouter = compteur.findChild<QPushButton*>("Ajouter");
    const double step = medianNs(9, 2000, [ajouter] {
        ajouter->click();
        QApplication::processEvents();
    });

    QWidget plain;
    plain.resize(444, 339);
    auto* label = new QLabel(&plain);
    label->setGeometry(264, 56, 7, 24);
    showAndPaint(plain);
    int n = 0;
    const double stepBase = medianNs(9, 2000, [label, &n] {
        label->setText(QString::number(++n % 10));
        QApplication::processEvents();
    });

    std::printf("start-up: %.0f us, baseline %.0f us, ratio %.2f (goal <= 1.2)\n", start / 1e3,
                startBase / 1e3, start / startBase);
    std::printf("step: %.1f us, baseline %.1f us, ratio %.2f (goal <= 2)\n", step / 1e3,
                stepBase / 1e3, step / stepBase);
    return 0;
}
