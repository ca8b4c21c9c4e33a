// SPDX-License-Identifier: GPL-3.0-or-later
// What a child alone tries, on the real window and its keys typed back to
// back: Enter to go on and to start again, Backspace and Delete to take a
// digit back, a series that ends with its score and what comes next, the
// kind of numbers held under a series and its last correction, verdicts in
// colours read at a glance, and the step's box away from the questions.
#include "compteur/exercices.h"
#include "grouped_by_three.h"
#include "navy_window.h"
#include "panel_design.h"
#include "practice_session.h"
#include "window_fixture.h"

#include <QAction>
#include <QTimer>
#include <QtTest>

#include <chrono>
#include <cmath>

using compteur::Exercice;

namespace {

QString text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

// The contrast ratio of two colours, as the accessibility guidelines define it.
double contrast(const QColor& a, const QColor& b)
{
    const auto luminance = [](const QColor& c) {
        const auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

class PracticeKeysTest : public WindowFixture {
    Q_OBJECT

private slots:
    void enterGoesOn();
    void onePressOneStep_data();
    void onePressOneStep();
    void backspaceTakesADigitBack_data();
    void backspaceTakesADigitBack();
    void effacerKeyForTheMouse_data();
    void effacerKeyForTheMouse();
    void aDigitTooManyIsTakenBack_data();
    void aDigitTooManyIsTakenBack();
    void aDigitTooManyOnTheCounterAlone();
    void escapeClearsTheAnswerFirst();
    void aStopSaysWhatComesNext();
    void seriesEndsWithWhatComesNext();
    void kindOfNumbersHeldUntilTheCorrectionEnds();
    void verdictsInTheirColours();
    void stepBoxHiddenDuringASeries();

private:
    PracticeSession* session() const { return window->findChild<PracticeSession*>("entrainement"); }
    QString band() const { return label("consigne")->accessibleName(); }
    QString message() const { return label("messagevalid")->text(); }
    QString announced() const { return window->findChild<QWidget*>("annonce")->accessibleName(); }
    std::vector<compteur::Question> start(Exercice exercice, const char* entry, std::uint64_t seed)
    {
        session()->setSeed(seed);
        action(entry)->trigger();
        return compteur::serie(exercice, 999'999, seed);
    }
    // The picture of the window's ground at `area`.
    QImage ground(const QRect& area) const { return window->grab(area).toImage(); }
    bool correcting() const
    {
        const QList<QTimer*> timers = session()->findChildren<QTimer*>();
        return std::any_of(timers.begin(), timers.end(), [](const QTimer* t) { return t->isActive(); });
    }
};

// Enter validates, then asks the next question: the band says so.
void PracticeKeysTest::enterGoesOn()
{
    const auto questions = start(Exercice::Calculer, "ExerciceCalculer1", 31);
    type(QString::number(questions[0].reponse) + "\n");
    QCOMPARE(message(), french("Bravo !"));
    QVERIFY(band().endsWith(QString::fromUtf8("Entrée : question suivante.")));
    type("\n");
    QVERIFY2(band().startsWith(QString::fromUtf8("Question 2 sur 10 — 1 bonne réponse\n")), qPrintable(band()));
    QCOMPARE(shown(), QString::number(questions[1].nombre));
    // The keypad's Enter too.
    type(QString::number(questions[1].reponse + 1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(message().startsWith("Non"));
    elapse(kPace);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY2(band().startsWith(QString::fromUtf8("Question 3 sur 10 — 1 bonne réponse\n")), qPrintable(band()));
}

void PracticeKeysTest::onePressOneStep_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("tenth");
    for (const char* how : {"Enter twice", "double click", "Enter held"}) {
        QTest::newRow(qPrintable(QString(how) + ", a wrong answer")) << how << false;
        QTest::newRow(qPrintable(QString(how) + ", the tenth answer")) << how << true;
    }
}

// The press that judges an answer never also goes on, nor does a second
// one begun within half a second of the verdict or a key's auto-repeat: the
// correction runs on, the voice is not cut, the score stays. A press a
// moment later goes on.
void PracticeKeysTest::onePressOneStep()
{
    using namespace std::chrono_literals;
    QFETCH(QString, how);
    QFETCH(bool, tenth);
    const auto questions = start(Exercice::Calculer, "ExerciceCalculer1", 23);
    const std::size_t last = tenth ? questions.size() - 1 : 0;
    for (std::size_t i = 0; i < last; ++i)
        type(QString::number(questions[i].reponse) + "\n\n");
    type(QString::number(questions[last].reponse + 1));
    QWidget* focus = QApplication::focusWidget();
    if (how == "double click") {
        // Press, release, then the second press as a double click, and its release.
        elapse(kPace);
        QTest::mouseClick(button("Valider"), Qt::LeftButton);
        elapse(80ms);
        QTest::mouseDClick(button("Valider"), Qt::LeftButton);
        QTest::mouseRelease(button("Valider"), Qt::LeftButton);
    } else {
        QTest::keyClick(focus, Qt::Key_Return);
        elapse(how == "Enter twice" ? 30ms : 0ms);
        if (how == "Enter twice")
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Held down: the keyboard repeats it past the settling time.
        for (int r = 0; how == "Enter held" && r < 5; ++r) {
            elapse(r == 0 ? 660ms : 40ms);
            QKeyEvent repeated(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
            QApplication::sendEvent(QApplication::focusWidget(), &repeated);
        }
    }
    QCOMPARE(message(), text(compteur::verdict(false, questions[last])));
    if (tenth) {
        QVERIFY2(band().startsWith(QString::fromUtf8("Série terminée : 9 bonnes réponses sur 10.\n")), qPrintable(band()));
    } else {
        QVERIFY2(band().startsWith(QString::fromUtf8("Question 1 sur 10 — 0 bonne réponse\n")), qPrintable(band()));
        QVERIFY(band().endsWith(QString::fromUtf8("Entrée : question suivante.")));
    }
    QVERIFY(correcting());
    QVERIFY2(said.back().text.startsWith(QString::fromUtf8("Non")), qPrintable(said.back().text));
    // A moment after, the next press goes on.
    type("\n");
    if (tenth)
        QVERIFY2(band().startsWith("Question 1 sur 10\n"), qPrintable(band()));
    else
        QVERIFY2(band().startsWith(QString::fromUtf8("Question 2 sur 10 — 0 bonne réponse\n")), qPrintable(band()));
}

void PracticeKeysTest::backspaceTakesADigitBack_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("exercice");
    QTest::newRow("in the cells") << "ExerciceEcrire1" << int(Exercice::Ecrire);
    QTest::newRow("in the answer field") << "ExerciceChiffre1" << int(Exercice::Chiffre);
}

// A wrong digit typed, then Backspace or Delete: the answer is right, and
// the screen reader is told what is left.
void PracticeKeysTest::backspaceTakesADigitBack()
{
    QFETCH(QString, entry);
    QFETCH(int, exercice);
    const auto questions = start(Exercice(exercice), qPrintable(entry), 12);
    const QString answer = QString::number(questions[0].reponse);
    const QString wrong = answer.left(answer.size() - 1) + (answer.endsWith('7') ? "8" : "7");
    type(wrong + "\b");
    const QString left = answer.left(answer.size() - 1);
    if (exercice == int(Exercice::Chiffre)) {
        QVERIFY2(band().contains(QString::fromUtf8("Ta réponse : ") + left + "\n"), qPrintable(band()));
        QCOMPARE(announced(), QString::fromUtf8("Ta réponse : ") + left);
    } else {
        QCOMPARE(shown(), left);
    }
    type(answer.right(1) + "7X\n");
    QCOMPARE(message(), french("Bravo !"));
    // After a verdict there is nothing to take back.
    type("\b");
    QCOMPARE(message(), french("Bravo !"));
}

// The same answers as Backspace's.
void PracticeKeysTest::effacerKeyForTheMouse_data()
{
    backspaceTakesADigitBack_data();
}

// Beside the keypad, "⌫" takes back a digit as Backspace does, for a pupil
// with the mouse alone: on while a digit can be taken back.
void PracticeKeysTest::effacerKeyForTheMouse()
{
    QFETCH(QString, entry);
    QFETCH(int, exercice);
    QPushButton* effacer = button("Effacer");
    QCOMPARE(effacer->text(), QString::fromUtf8("⌫"));
    QCOMPARE(effacer->accessibleName(), QString::fromUtf8("Effacer le dernier chiffre"));
    QVERIFY(!effacer->isEnabled());
    // On the counter alone too.
    click("Raz");
    QVERIFY(!effacer->isEnabled());
    keyNumber("45");
    QVERIFY(effacer->isEnabled());
    click("Effacer");
    QCOMPARE(shown(), QString("4"));
    QCOMPARE(announced(), QString("4"));
    click("Valider");
    QVERIFY(!effacer->isEnabled());

    const auto questions = start(Exercice(exercice), qPrintable(entry), 12);
    const bool field = exercice == int(Exercice::Chiffre);
    QVERIFY(!effacer->isEnabled());
    const QString answer = QString::number(questions[0].reponse);
    keyNumber(qPrintable(answer + "7"));
    QVERIFY(effacer->isEnabled());
    click("Effacer");
    if (field) {
        QVERIFY2(band().contains(QString::fromUtf8("Ta réponse : ") + answer + "\n"), qPrintable(band()));
        QCOMPARE(announced(), QString::fromUtf8("Ta réponse : ") + answer);
    } else {
        QCOMPARE(shown(), answer);
        QCOMPARE(announced(), told(groupedByThree(answer)));
    }
    click("Valider");
    QCOMPARE(message(), french("Bravo !"));
    QVERIFY(!effacer->isEnabled());
}

void PracticeKeysTest::aDigitTooManyIsTakenBack_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("decimaux");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("limit");
    QTest::addColumn<QString>("after");
    const QString nine = QString::fromUtf8("Neuf chiffres au plus.");
    QTest::newRow("nine digits") << "ExerciceEcrire1" << false << "1234567890" << nine << "123456785";
    QTest::newRow("nine in the answer field") << "ExerciceChiffre1" << false << "1234567890" << nine << "123456785";
    QTest::newRow("six before the comma") << "ExerciceEcrire1" << true << "1234567"
                                          << QString::fromUtf8("Six chiffres avant la virgule au plus.") << "123455";
    QTest::newRow("three decimals") << "ExerciceCalculer1" << true << "1,2345"
                                    << QString::fromUtf8("Trois décimales au plus.") << "1,235";
}

// A digit too many is dropped and the band says why; Backspace takes back
// the last digit kept, and keying goes on.
void PracticeKeysTest::aDigitTooManyIsTakenBack()
{
    QFETCH(QString, entry);
    QFETCH(bool, decimaux);
    QFETCH(QString, keys);
    QFETCH(QString, limit);
    QFETCH(QString, after);
    if (decimaux)
        action("NombresDecimaux1")->trigger();
    session()->setSeed(3);
    action(qPrintable(entry))->trigger();
    const QString next = QString::fromUtf8("Écris ta réponse, puis Valider.");
    type(keys.chopped(1));
    QVERIFY2(band().endsWith("\n" + next), qPrintable(band()));
    type(keys.right(1));
    QVERIFY2(band().endsWith("\n" + limit + " " + next), qPrintable(band()));
    QCOMPARE(announced(), limit);
    QCOMPARE(said.back().text, limit);
    type("\b5");
    QVERIFY2(band().endsWith("\n" + next), qPrintable(band()));
    const bool field = entry == "ExerciceChiffre1";
    if (field)
        QVERIFY2(band().contains(QString::fromUtf8("Ta réponse : ") + after + "\n"), qPrintable(band()));
    else
        QCOMPARE(shown(), after);
}

// On the counter alone a tenth digit is dropped in silence, as it always
// was; Backspace still takes back the ninth.
void PracticeKeysTest::aDigitTooManyOnTheCounterAlone()
{
    type("e123456789");
    const QString before = announced();
    type("0");
    QCOMPARE(message(), QString::fromUtf8("Entrer et valider le nombre !"));
    QCOMPARE(announced(), before);
    type("\b5\n");
    QCOMPARE(shown(), QString("123456785"));
}

// Escape on an answer typed in its field clears it; on an empty field it
// stops. The words' field does the same (lettres_exercise_test).
void PracticeKeysTest::escapeClearsTheAnswerFirst()
{
    const auto questions = start(Exercice::Chiffre, "ExerciceChiffre1", 4);
    type("47");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(session()->running());
    QVERIFY2(band().contains(QString::fromUtf8("Ta réponse : \n")), qPrintable(band()));
    QCOMPARE(announced(), QString::fromUtf8("Ta réponse : "));
    QVERIFY(!button("Effacer")->isEnabled());
    type(QString::number(questions[0].reponse) + "\n");
    QCOMPARE(message(), french("Bravo !"));
    // A verdict is no answer typed: Escape stops.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!session()->running());
}

// Stopped, the band says what comes next, as after the score, and does it:
// Enter a new series, Escape the counter, where no verdict stays.
void PracticeKeysTest::aStopSaysWhatComesNext()
{
    const auto questions = start(Exercice::Ecrire, "ExerciceEcrire1", 6);
    type(QString::number(questions[0].reponse) + "\n");
    QCOMPARE(message(), french("Bravo !"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    const QString stopped = QString::fromUtf8("Exercice arrêté : 1 bonne réponse sur 1.");
    const QString next = QString::fromUtf8("Entrée : une nouvelle série. Échap : revenir au compteur.");
    QCOMPARE(band(), stopped + "\n" + next);
    QCOMPARE(said.back().text, french(stopped + " " + next));
    QCOMPARE(message(), QString());
    // Enter: the same exercise again.
    session()->setSeed(7);
    type("\n");
    QVERIFY(session()->running());
    QVERIFY2(band().startsWith("Question 1 sur 10\n"), qPrintable(band()));
    // Stopped again, then put away: the counter is the class's, with no verdict.
    const auto again = compteur::serie(Exercice::Ecrire, 999'999, 7);
    type(QString::number(again[0].reponse) + "\n");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!label("consigne")->isVisible());
    QCOMPARE(message(), QString());
    // After the score too.
    const auto third = start(Exercice::Ecrire, "ExerciceEcrire1", 8);
    for (std::size_t i = 0; i < third.size(); ++i)
        type(QString::number(third[i].reponse) + (i + 1 < third.size() ? "\n\n" : "\n"));
    QVERIFY(band().startsWith(QString::fromUtf8("Série terminée")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!label("consigne")->isVisible());
    QCOMPARE(message(), QString());
}

// After the tenth verdict, the band says the series is over, its score and
// what comes next; Enter starts the same exercise again, Escape leaves.
void PracticeKeysTest::seriesEndsWithWhatComesNext()
{
    const auto questions = start(Exercice::Chiffre, "ExerciceChiffre1", 8);
    for (std::size_t i = 0; i < questions.size(); ++i)
        type(QString::number(questions[i].reponse + (i == 3 ? 1 : 0)) + (i + 1 < questions.size() ? "\n\n" : "\n"));
    const QString over = QString::fromUtf8("Série terminée : 9 bonnes réponses sur 10.");
    const QString next = QString::fromUtf8("Entrée : une nouvelle série. Échap : revenir au compteur.");
    QCOMPARE(band(), over + "\n" + next);
    QCOMPARE(announced(), told(text(compteur::bravo())) + " " + over + " " + next);
    QCOMPARE(said.back().text, french("Bravo ! " + over + " " + next));
    // No eleventh question: the panel waits for Enter or Escape.
    QVERIFY(!button("cinq")->isEnabled());
    QVERIFY(!button("Suivant")->isEnabled());
    const auto again = compteur::serie(Exercice::Chiffre, 999'999, 9);
    session()->setSeed(9);
    type("\n");
    QVERIFY(session()->running());
    QVERIFY2(band().startsWith("Question 1 sur 10\n" + told(text(compteur::consigne(again[0], compteur::Orthographe::Rectifiee,
                                                                                      compteur::Region::France)))),
             qPrintable(band()));
    QCOMPARE(shown(), QString::number(again[0].nombre));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!label("consigne")->isVisible());
    QVERIFY(button("Suivant")->isEnabled());
}

// A wrong last sum, then N at once: the mode waits for the correction to
// end, which ends on the whole number; then N changes it.
void PracticeKeysTest::kindOfNumbersHeldUntilTheCorrectionEnds()
{
    const auto questions = start(Exercice::Calculer, "ExerciceCalculer1", 17);
    for (std::size_t i = 0; i + 1 < questions.size(); ++i)
        type(QString::number(questions[i].reponse) + "\n\n");
    QVERIFY(!action("NombresDecimaux1")->isEnabled());
    type(QString::number(questions.back().reponse + 1) + "\nn");
    QVERIFY(!action("NombresDecimaux1")->isChecked());
    QVERIFY(!action("NombresDecimaux1")->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(action("NombresDecimaux1")->isEnabled(), 5000);
    QCOMPARE(shown(), QString::number(questions.back().reponse));
    type("n");
    QVERIFY(action("NombresDecimaux1")->isChecked());
}

void PracticeKeysTest::verdictsInTheirColours()
{
    const auto questions = start(Exercice::Ecrire, "ExerciceEcrire1", 5);
    const auto colour = [this] { return label("messagevalid")->palette().color(QPalette::WindowText); };
    type(QString::number(questions[0].reponse) + "\n");
    QCOMPARE(colour(), design::kBravoGreen);
    QVERIFY(colour() != design::kLime);
    QVERIFY2(contrast(colour(), kNavy) >= 4.5, qPrintable(QString::number(contrast(colour(), kNavy))));
    type("\n" + QString::number(questions[1].reponse + 1) + "\n");
    QCOMPARE(colour(), design::kRed);
}

// The box around the step's heading is no part of a question: hidden
// while the series shows, back after it.
void PracticeKeysTest::stepBoxHiddenDuringASeries()
{
    QLabel* tens = label("Label10");
    const QRect around = tens->geometry().adjusted(-8, -4, 8, 4);
    const QImage withoutBox = ground(around);
    action("Pas10")->trigger();
    const QImage withBox = ground(around);
    QVERIFY(withBox != withoutBox);
    start(Exercice::Ecrire, "ExerciceEcrire1", 5);
    QCOMPARE(ground(around), withoutBox);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(ground(around), withBox);
}

QTEST_MAIN(PracticeKeysTest)
#include "practice_keys_test.moc"
