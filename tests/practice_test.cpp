// SPDX-License-Identifier: GPL-3.0-or-later
// A pupil practising alone on the real window, by keys typed back to back:
// a whole series of each exercise answered right and wrong, what the band
// and the message line tell at each moment, the score that stays, a stop in
// the middle, the menu while a series runs, the question under the cells,
// and what a screen reader and H know after a correction.
#include "compteur/exercices.h"
#include "compteur/groupes.h"
#include "practice_session.h"
#include "window_fixture.h"

#include <QAction>
#include <QMenu>
#include <QVariantAnimation>
#include <QtTest>

using compteur::Exercice;

namespace {

const compteur::Orthographe R = compteur::Orthographe::Rectifiee;
const compteur::Region FR = compteur::Region::France;

QString text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

// The first seed from 1 whose first question of `exercice` fits `wanted`.
template <typename Wanted>
std::uint64_t seedWhere(Exercice exercice, Wanted wanted)
{
    for (std::uint64_t seed = 1;; ++seed) {
        if (wanted(compteur::serie(exercice, 999'999, seed).front()))
            return seed;
    }
}

} // namespace

class PracticeTest : public WindowFixture {
    Q_OBJECT

private slots:
    void wholeSeries_data();
    void wholeSeries();
    void emptyAnswerIsRefused();
    void stoppingIsTold();
    void menuWhileASeriesRuns();
    void keyTNamesItsMenu();
    void spellingRewritesTheQuestion();
    void questionRightUnderTheCells();
    void correctionIsReadAndDescribed();
    void numberAskedAboutReadDigitByDigit_data();
    void numberAskedAboutReadDigitByDigit();
    void numberOfUnitsMarkedInTheNumber();
    void questionsSaidOnlyWhenChosen();
    void rangeIsKept();
    void decimalSeries_data();
    void decimalSeries();

private:
    PracticeSession* session() const { return window->findChild<PracticeSession*>("entrainement"); }
    QString message() const { return label("messagevalid")->text(); }
    QString band() const { return label("consigne")->accessibleName(); }
    QString announced() const { return window->findChild<QWidget*>("annonce")->accessibleName(); }
    bool countingOff() const;
    void start(const char* entry, std::uint64_t seed);
};

bool PracticeTest::countingOff() const
{
    for (const char* name : {"Suivant", "Ajouter", "Precedent", "Retrancher"}) {
        if (button(name)->isEnabled())
            return false;
    }
    return true;
}

void PracticeTest::start(const char* entry, std::uint64_t seed)
{
    session()->setSeed(seed);
    action(entry)->trigger();
}

void PracticeTest::wholeSeries_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("exercice");
    QTest::newRow("Écrire en chiffres") << "ExerciceEcrire1" << int(Exercice::Ecrire);
    QTest::newRow("Calculer") << "ExerciceCalculer1" << int(Exercice::Calculer);
    QTest::newRow("Chiffre des, nombre de") << "ExerciceChiffre1" << int(Exercice::Chiffre);
}

// Right answers to the even questions, wrong ones to the odd, each typed
// at once: no "Entrer un nombre" before it.
void PracticeTest::wholeSeries()
{
    QFETCH(QString, entry);
    QFETCH(int, exercice);
    const std::uint64_t seed = 20261215;
    const std::vector<compteur::Question> questions = compteur::serie(Exercice(exercice), 999'999, seed);
    start(qPrintable(entry), seed);
    QLabel* consigne = label("consigne");
    const QString score = QString::fromUtf8("Série terminée : 5 bonnes réponses sur 10.");
    const QString again = QString::fromUtf8("Entrée : une nouvelle série. Échap : revenir au compteur.");
    for (std::size_t i = 0; i < questions.size(); ++i) {
        const compteur::Question& q = questions[i];
        // The running score, once an answer is judged.
        const int rightSoFar = static_cast<int>(i + 1) / 2;
        const QString sofar = i == 0 ? QString() : text(compteur::bonnesReponses(rightSoFar));
        const QString header = QString("Question %1 sur 10").arg(i + 1);
        const QString asked = told(text(compteur::consigne(q, R, FR)));
        QVERIFY(consigne->isVisible());
        const QString shownHeader = sofar.isEmpty() ? header : header + QString::fromUtf8(" — ") + sofar;
        QVERIFY2(band().startsWith(shownHeader + "\n" + asked + "\n"), qPrintable(band()));
        QVERIFY(band().endsWith(QString::fromUtf8("Écris ta réponse, puis Valider.")));
        QCOMPARE(announced(), (sofar.isEmpty() ? header : header + ", " + sofar) + ". "
                                  + told(text(compteur::consigneAnnoncee(q, R, FR))));
        // The number the question is about, fixed in the cells, or none.
        QCOMPARE(shown(), q.exercice == Exercice::Ecrire ? QString() : QString::number(q.nombre));
        QVERIFY(countingOff());
        QVERIFY(button("cinq")->isEnabled());
        const bool right = i % 2 == 0;
        const std::int64_t answer = right ? q.reponse : q.reponse + 1;
        type(QString::number(answer) + "\n");
        // Nothing on the panel tells the answer, until the series ends.
        if (i + 1 < questions.size()) {
            QCOMPARE(label("Unites")->toolTip(), QString());
        }
        const QString verdict = text(compteur::verdict(right, q.reponse));
        QCOMPARE(message(), verdict);
        const QString next = i + 1 < questions.size() ? QString::fromUtf8("Entrée : question suivante.")
                                                      : score + " " + again;
        QCOMPARE(announced(), told(verdict) + " " + next);
        if (q.exercice == Exercice::Chiffre && i + 1 < questions.size()) {
            // The answer in its field, the number still in the cells.
            QVERIFY2(band().contains(QString::fromUtf8("Ta réponse : ") + QString::number(answer)), qPrintable(band()));
            QCOMPARE(shown(), QString::number(q.nombre));
        }
        // The last one's correction is ended by the next key, below.
        if (!right && q.exercice == Exercice::Calculer && i + 1 < questions.size()) {
            // The counter makes the step again, and ends on the result.
            QTRY_COMPARE_WITH_TIMEOUT(shown(), QString::number(q.reponse), 5000);
            QCOMPARE(message(), verdict);
            QCOMPARE(announced(), told(text(compteur::groupeParTrois(q.reponse))));
        }
        if (i + 1 < questions.size()) {
            QVERIFY(band().endsWith(QString::fromUtf8("Entrée : question suivante.")));
            QVERIFY(countingOff());
            QVERIFY(!button("cinq")->isEnabled());
            type("e");
        }
    }
    // The score has the band to itself, with what comes next, and holds
    // the panel: no eleventh question to key.
    QCOMPARE(band(), score + "\n" + again);
    QVERIFY(consigne->isVisible());
    QVERIFY(!session()->running());
    QVERIFY(countingOff());
    QVERIFY(!button("cinq")->isEnabled());
    QVERIFY(!message().contains("sur 10"));
    // Escape puts it away, a correction ended first; the counter is the
    // class's again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    for (QTimer* timer : session()->findChildren<QTimer*>())
        QVERIFY(!timer->isActive());
    QVERIFY(!consigne->isVisible());
    type("e12\n+");
    QCOMPARE(shown(), QString("13"));
}

void PracticeTest::emptyAnswerIsRefused()
{
    start("ExerciceChiffre1", 7);
    const QString asked = band();
    type("\n");
    QCOMPARE(message(), QString("Entrer un nombre !"));
    QCOMPARE(band(), asked);
    // "Entrer un nombre" empties the field, and keeps the question.
    type("4e");
    QCOMPARE(band(), asked);
    QVERIFY(session()->running());
    // The digits keyed are the screen reader's own echo; a tenth is dropped,
    // and the band says why.
    const QString before = announced();
    type("123456789");
    QCOMPARE(announced(), before);
    type("0");
    QVERIFY(band().contains(QString::fromUtf8("Ta réponse : 123456789\n")));
    QVERIFY2(band().endsWith(QString::fromUtf8("Neuf chiffres au plus. Écris ta réponse, puis Valider.")),
             qPrintable(band()));
    QCOMPARE(announced(), QString::fromUtf8("Neuf chiffres au plus."));
}

// Escape stops the series with its partial score and what comes next, and
// keeps full screen; a second one puts the score away, a third leaves full
// screen.
void PracticeTest::stoppingIsTold()
{
    auto isFull = [this] { return bool(window->windowState() & Qt::WindowFullScreen); };
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F11);
    QTRY_VERIFY(isFull());
    const std::vector<compteur::Question> questions = compteur::serie(Exercice::Calculer, 999'999, 5);
    start("ExerciceCalculer1", 5);
    type(QString::number(questions[0].reponse) + "\ne");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    const QString stopped = QString::fromUtf8("Exercice arrêté : 1 bonne réponse sur 1.");
    const QString next = QString::fromUtf8("Entrée : une nouvelle série. Échap : revenir au compteur.");
    QVERIFY(!session()->running());
    QCOMPARE(band(), stopped + "\n" + next);
    QCOMPARE(announced(), stopped + " " + next);
    QVERIFY(countingOff());
    QVERIFY(isFull());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!label("consigne")->isVisible());
    QVERIFY(!countingOff());
    QVERIFY(isFull());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!isFull());
}

// While a series runs, only "Arrêter l'exercice" can be chosen.
void PracticeTest::menuWhileASeriesRuns()
{
    QCOMPARE(action("ExerciceCalculer1")->text(), QString("Calculer"));
    QAction* practice = action("SEntrainer1");
    QCOMPARE(practice->shortcut(), QKeySequence(Qt::Key_T));
    QCOMPARE(practice->menu<QMenu*>(), window->findChild<QMenu*>("SEntrainer1"));
    const char* const choices[] = {"ExerciceEcrire1", "ExerciceCalculer1", "ExerciceChiffre1",
                                   "Jusqua999", "Jusqua999999", "Jusqua999999999"};
    QVERIFY(!action("ArreterExercice1")->isEnabled());
    // The question's band is made for the first series.
    QVERIFY(!label("consigne"));
    start("ExerciceEcrire1", 3);
    QVERIFY(label("consigne")->isVisible());
    for (const char* name : choices)
        QVERIFY2(!action(name)->isEnabled(), name);
    QVERIFY(action("ArreterExercice1")->isEnabled());
    action("ArreterExercice1")->trigger();
    for (const char* name : choices)
        QVERIFY2(action(name)->isEnabled(), name);
    QVERIFY(action("ArreterExercice1")->isEnabled());
}

// T opens the submenu alone, which a screen reader never names: it is told.
void PracticeTest::keyTNamesItsMenu()
{
    type("t");
    QMenu* practice = window->findChild<QMenu*>("SEntrainer1");
    QVERIFY(practice->isVisible());
    QCOMPARE(announced(), QString::fromUtf8("Menu S'entraîner"));
    practice->close();
}

void PracticeTest::spellingRewritesTheQuestion()
{
    const compteur::Question q = compteur::serie(Exercice::Ecrire, 999'999, 11).front();
    start("ExerciceEcrire1", 11);
    type("1");
    action("OrthographeTraditionnelle1")->trigger();
    const QString traditional = told(text(compteur::consigne(q, compteur::Orthographe::Traditionnelle, FR)));
    QVERIFY2(band().contains("\n" + traditional + "\n"), qPrintable(band()));
    action("RegionSuisse1")->trigger();
    QVERIFY(band().contains(
        "\n" + told(text(compteur::consigne(q, compteur::Orthographe::Traditionnelle, compteur::Region::Suisse))) + "\n"));
    // The answer begun stays.
    QCOMPARE(shown(), QString("1"));
}

// With the words and the decomposition on, the question is the one band,
// right under the cells; they come back after the series.
void PracticeTest::questionRightUnderTheCells()
{
    type("ld");
    QCOMPARE(window->height(), 339 + 64 + 72);
    const int firstBandTop = label("nombreEnLettres")->geometry().top();
    start("ExerciceChiffre1", 2);
    QVERIFY(!label("nombreEnLettres")->isVisible());
    QVERIFY(!label("decomposition")->isVisible());
    QCOMPARE(label("consigne")->geometry().top(), firstBandTop);
    QCOMPARE(window->height(), 339 + 96);
    action("ArreterExercice1")->trigger();
    // The partial score, under the cells; the bands back under it.
    QVERIFY(label("nombreEnLettres")->isVisible());
    QCOMPARE(label("consigne")->geometry().top(), firstBandTop);
    QVERIFY(label("nombreEnLettres")->geometry().top() > label("consigne")->geometry().bottom());
    action("ArreterExercice1")->trigger();
    QCOMPARE(window->height(), 339 + 64 + 72);
    QCOMPARE(label("nombreEnLettres")->geometry().top(), firstBandTop);
}

// After a wrong sum's correction, the window's description, the cells', H
// and the announcement all tell the number the cells show.
void PracticeTest::correctionIsReadAndDescribed()
{
    const std::uint64_t seed = seedWhere(Exercice::Calculer, [](const compteur::Question&) { return true; });
    const compteur::Question q = compteur::serie(Exercice::Calculer, 999'999, seed).front();
    start("ExerciceCalculer1", seed);
    type(QString::number(q.reponse + 1) + "\n");
    QTRY_COMPARE_WITH_TIMEOUT(shown(), QString::number(q.reponse), 5000);
    const QString grouped = told(text(compteur::groupeParTrois(q.reponse)));
    QCOMPARE(window->accessibleDescription(), QString::fromUtf8("Nombre affiché : ") + grouped);
    QCOMPARE(label("Unites")->accessibleDescription(), QString::number(q.reponse % 10));
    QCOMPARE(announced(), grouped);
    said.clear();
    type("h");
    QCOMPARE(said.size(), std::size_t(1));
    QCOMPARE(said[0].text, text(compteur::nombreEnLettres(q.reponse, R, FR)));
}

void PracticeTest::numberAskedAboutReadDigitByDigit_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("exercice");
    QTest::newRow("Chiffre des, nombre de") << "ExerciceChiffre1" << int(Exercice::Chiffre);
    QTest::newRow("Écrire en lettres") << "ExerciceLettres1" << int(Exercice::Lettres);
}

// While the question waits, H and the window's description give the number
// shown digit by digit, as the question does: its words, or the number read
// whole, would give the answer. Once it is judged, the number is read whole.
void PracticeTest::numberAskedAboutReadDigitByDigit()
{
    QFETCH(QString, entry);
    QFETCH(int, exercice);
    const auto large = [](const compteur::Question& q) { return q.nombre >= 10'000; };
    const std::uint64_t seed = seedWhere(Exercice(exercice), large);
    const compteur::Question q = compteur::serie(Exercice(exercice), 999'999, seed).front();
    start(qPrintable(entry), seed);
    const QString digits = text(compteur::chiffreParChiffre(std::to_string(q.nombre)));
    QCOMPARE(window->accessibleDescription(), QString::fromUtf8("Nombre affiché : ") + digits);
    said.clear();
    // H as the menu gives it: in "Écrire en lettres" the key is a letter of the answer.
    action("Voix1")->trigger();
    QCOMPARE(said.size(), std::size_t(1));
    QCOMPARE(said[0].text, digits);
    type(Exercice(exercice) == Exercice::Chiffre ? QString::number(q.reponse + 1) + "\n" : QString("zut\n"));
    QCOMPARE(window->accessibleDescription(),
             QString::fromUtf8("Nombre affiché : ") + told(text(compteur::groupeParTrois(q.nombre))));
    said.clear();
    action("Voix1")->trigger();
    QCOMPARE(said.size(), std::size_t(1));
    QCOMPARE(said[0].text, text(compteur::nombreEnLettres(q.nombre, R, FR)));
}

// While the question waits, no frame points at the column asked about; a
// wrong "nombre de centaines" frames it and marks every cell from the
// leftmost to the hundreds, until the next question: the answer shows
// itself in the number.
void PracticeTest::numberOfUnitsMarkedInTheNumber()
{
    const std::uint64_t seed = seedWhere(Exercice::Chiffre, [](const compteur::Question& q) {
        return !q.chiffreDes && q.nombre >= 10'000;
    });
    const compteur::Question q = compteur::serie(Exercice::Chiffre, 999'999, seed).front();
    start("ExerciceChiffre1", seed);
    const QColor navy(0, 0, 128);
    const QImage asked = window->grab().toImage();
    for (int p = 1; p <= 9; ++p) {
        const QRect r = label(kCellNames[p - 1])->geometry();
        const QPoint frame(r.left() - r.height() / 8, r.center().y());
        QCOMPARE(asked.pixelColor(frame * asked.devicePixelRatio()), navy);
    }
    type(QString::number(q.reponse + 1) + "\n");
    // The marks hold: no fade runs.
    QVERIFY(window->findChild<QVariantAnimation*>("marquePas")->state() != QAbstractAnimation::Running);
    const QImage image = window->grab().toImage();
    const int digits = static_cast<int>(std::to_string(q.nombre).size());
    for (int p = 1; p <= 9; ++p) {
        const QRect r = label(kCellNames[p - 1])->geometry();
        const QColor ground = image.pixelColor(QPointF(r.left() - 1, r.center().y()).toPoint() * image.devicePixelRatio());
        QCOMPARE(ground != navy, p >= q.colonne && p <= digits);
        const QPoint frame(r.left() - r.height() / 8, r.center().y());
        QCOMPARE(image.pixelColor(frame * image.devicePixelRatio()) != navy, p >= q.colonne && p <= digits);
    }
    // The next question: neither marks nor frame.
    type("\n");
    const QImage next = window->grab().toImage();
    for (int p = 1; p <= 9; ++p) {
        const QRect r = label(kCellNames[p - 1])->geometry();
        const QPoint frame(r.left() - r.height() / 8, r.center().y());
        QCOMPARE(next.pixelColor(frame * next.devicePixelRatio()), navy);
    }
}

// "Lire les questions", on at first, says the question and the verdict;
// off, nothing is said; "Lire à chaque pas" off changes neither.
void PracticeTest::questionsSaidOnlyWhenChosen()
{
    QVERIFY(action("LireQuestions1")->isChecked());
    const compteur::Question q = compteur::serie(Exercice::Chiffre, 999'999, 4).front();
    start("ExerciceChiffre1", 4);
    QCOMPARE(said.size(), std::size_t(1));
    QCOMPARE(said[0].text, text(compteur::consigneParlee(q, R, FR)));
    QCOMPARE(said[0].request, Voice::Request::Own);
    type(QString::number(q.reponse) + "\n");
    QCOMPARE(said.size(), std::size_t(2));
    QCOMPARE(said[1].text, french("Bravo !"));
    action("LireQuestions1")->trigger();
    startAgain();
    QVERIFY(!action("LireQuestions1")->isChecked());
    said.clear();
    start("ExerciceChiffre1", 4);
    type(QString::number(q.reponse) + "\n");
    QVERIFY(said.empty());
}

void PracticeTest::rangeIsKept()
{
    QVERIFY(action("Jusqua999999")->isChecked());
    action("Jusqua999")->trigger();
    startAgain();
    QVERIFY(action("Jusqua999")->isChecked());
    QVERIFY(!action("Jusqua999999")->isChecked());
    start("ExerciceEcrire1", 3);
    const std::vector<compteur::Question> questions = compteur::serie(Exercice::Ecrire, 999, 3);
    QVERIFY(band().contains(told(text(compteur::consigne(questions[0], R, FR)))));
}

void PracticeTest::decimalSeries_data()
{
    wholeSeries_data();
}

// With decimal numbers: the question's number with its comma in the cells,
// the answers keyed with the comma, some with a zero more (45,20 for 45,2),
// all judged right; the ranges say what they mean.
void PracticeTest::decimalSeries()
{
    QFETCH(QString, entry);
    QFETCH(int, exercice);
    action("NombresDecimaux1")->trigger();
    QCOMPARE(action("Jusqua999")->text(), QString::fromUtf8("Jusqu'à 9,999"));
    const std::uint64_t seed = 20261216;
    const std::vector<compteur::Question> questions = compteur::serie(Exercice(exercice), 999'999, seed, true);
    start(qPrintable(entry), seed);
    for (std::size_t i = 0; i < questions.size(); ++i) {
        const compteur::Question& q = questions[i];
        const QString written = told(text(compteur::ecritureDecimale(compteur::sansZerosInutiles(q.nombre))));
        QCOMPARE(shown(), q.exercice == Exercice::Ecrire ? QString() : QString(written).remove(' '));
        QString answer = q.exercice == Exercice::Chiffre
                             ? QString::number(q.reponse)
                             : told(text(compteur::ecritureDecimale(compteur::sansZerosInutiles(q.reponse)))).remove(' ');
        if (i % 2 == 1 && answer.contains(',') && answer.size() - answer.indexOf(',') < 4)
            answer += '0';
        type(answer + "\n");
        QVERIFY2(message().startsWith("Bravo"), qPrintable(QString::number(i) + ": " + answer + ", " + message()));
        if (i + 1 < questions.size())
            type("e");
    }
    QVERIFY(band().startsWith(QString::fromUtf8("Série terminée : 10 bonnes réponses sur 10.\n")));
}

QTEST_MAIN(PracticeTest)
#include "practice_test.moc"
