// SPDX-License-Identifier: GPL-3.0-or-later
// A pupil practising alone on the real window, by keys: a whole series of each
// exercise answered right and wrong, with its verdicts, the score, the
// counting buttons off and the answer nowhere else on the panel; the
// correction of a wrong sum ending on the result; Escape in the middle; the
// range kept for the next start.
#include "compteur/exercices.h"
#include "practice_session.h"
#include "window_fixture.h"

#include <QAction>
#include <QtTest>

using compteur::Exercice;

class PracticeTest : public WindowFixture {
    Q_OBJECT

private slots:
    void wholeSeries_data();
    void wholeSeries();
    void emptyAnswerIsRefused();
    void escapeStopsTheSeries();
    void rangeIsKept();

private:
    QAction* action(const char* name) const { return window->findChild<QAction*>(name); }
    PracticeSession* session() const { return window->findChild<PracticeSession*>("entrainement"); }
    QString message() const { return label("messagevalid")->text(); }
    bool countingOff() const;
};

bool PracticeTest::countingOff() const
{
    for (const char* name : {"Suivant", "Ajouter", "Precedent", "Retrancher"}) {
        if (button(name)->isEnabled())
            return false;
    }
    return true;
}

void PracticeTest::wholeSeries_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("exercice");
    QTest::newRow("Écrire en chiffres") << "ExerciceEcrire1" << int(Exercice::Ecrire);
    QTest::newRow("Ajouter et retrancher") << "ExerciceCalculer1" << int(Exercice::Calculer);
    QTest::newRow("Chiffre des, nombre de") << "ExerciceChiffre1" << int(Exercice::Chiffre);
}

// Right answers to the even questions, wrong ones to the odd.
void PracticeTest::wholeSeries()
{
    QFETCH(QString, entry);
    QFETCH(int, exercice);
    action("Lettres1")->trigger();
    action("Decomposition1")->trigger();
    const std::uint64_t seed = 20261215;
    const std::vector<compteur::Question> questions =
        compteur::serie(Exercice(exercice), 999'999, seed);
    session()->setSeed(seed);
    action(qPrintable(entry))->trigger();
    QLabel* consigne = label("consigne");
    for (std::size_t i = 0; i < questions.size(); ++i) {
        const compteur::Question& q = questions[i];
        const QString asked = QString::fromStdString(
            compteur::consigne(q, compteur::Orthographe::Rectifiee, compteur::Region::France));
        QVERIFY(consigne->isVisible());
        QCOMPARE(consigne->text(), asked);
        QCOMPARE(window->findChild<QWidget*>("annonce")->accessibleName(), asked);
        // The number the question is about, fixed in the cells, or none.
        QCOMPARE(shown(), q.exercice == Exercice::Ecrire ? QString() : QString::number(q.nombre));
        QVERIFY(countingOff());
        // "Entrer un nombre" clears the cells and keeps the question.
        type("e");
        QCOMPARE(consigne->text(), asked);
        QCOMPARE(shown(), QString());
        const bool right = i % 2 == 0;
        const std::int64_t answer = right ? q.reponse : q.reponse + 1;
        type(QString::number(answer) + "\n");
        // Nothing on the panel tells the answer, until the series ends.
        if (i + 1 < questions.size()) {
            QCOMPARE(label("nombreEnLettres")->accessibleName(), QString());
            QCOMPARE(label("decomposition")->accessibleName(), QString());
            QCOMPARE(label("Unites")->toolTip(), QString());
        }
        QString verdict = QString::fromStdString(compteur::verdict(right, q.reponse));
        if (i + 1 == questions.size())
            verdict += " 5 bonnes réponses sur 10.";
        QCOMPARE(message(), verdict);
        if (!right && q.exercice == Exercice::Calculer) {
            // The counter makes the step again, and ends on the result.
            QTRY_COMPARE_WITH_TIMEOUT(shown(), QString::number(q.reponse), 5000);
            QCOMPARE(message(), verdict);
        }
        if (i + 1 < questions.size()) {
            QVERIFY(countingOff());
            type("e");
        }
    }
    // Back to the counter's own use, the series forgotten.
    QTRY_VERIFY(!session()->running());
    QVERIFY(!consigne->isVisible());
    QVERIFY(button("Ajouter")->isEnabled());
    QVERIFY(!label("nombreEnLettres")->accessibleName().isEmpty());
    QVERIFY(message().endsWith("5 bonnes réponses sur 10."));
}

void PracticeTest::emptyAnswerIsRefused()
{
    session()->setSeed(7);
    action("ExerciceChiffre1")->trigger();
    const QString asked = label("consigne")->text();
    type("e\n");
    QCOMPARE(message(), QString("Entrer un nombre !"));
    QCOMPARE(label("consigne")->text(), asked);
    type("e");
    QCOMPARE(label("consigne")->text(), asked);
    QVERIFY(session()->running());
}

// Escape stops the series and keeps full screen; a second one leaves it.
void PracticeTest::escapeStopsTheSeries()
{
    auto isFull = [this] { return bool(window->windowState() & Qt::WindowFullScreen); };
    type("e12\n");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F11);
    QTRY_VERIFY(isFull());
    action("ExerciceCalculer1")->trigger();
    type("e5\n");
    QVERIFY(session()->running());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!session()->running());
    QVERIFY(!label("consigne")->isVisible());
    QVERIFY(isFull());
    QVERIFY(!countingOff());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!isFull());
}

void PracticeTest::rangeIsKept()
{
    QVERIFY(action("Jusqua999999")->isChecked());
    action("Jusqua999")->trigger();
    startAgain();
    QVERIFY(action("Jusqua999")->isChecked());
    QVERIFY(!action("Jusqua999999")->isChecked());
    session()->setSeed(3);
    action("ExerciceEcrire1")->trigger();
    const std::vector<compteur::Question> questions = compteur::serie(Exercice::Ecrire, 999, 3);
    QCOMPARE(label("consigne")->text(),
             QString::fromStdString(compteur::consigne(questions[0], compteur::Orthographe::Rectifiee,
                                                       compteur::Region::France)));
}

QTEST_MAIN(PracticeTest)
#include "practice_test.moc"
