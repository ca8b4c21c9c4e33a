// SPDX-License-Identifier: GPL-3.0-or-later
// "Écrire en lettres" on the real window, the words typed back to back into
// the focused field as a pupil types them: a whole series right in either
// spelling, a wrong plural marked with its rule, the last correction seen
// with the score, Enter on nothing typed, the letters of the program's keys
// kept as text, Escape and Enter, decimal numbers in either reading, and the
// answers kept as shown and typed.
#include "compteur/ecriture_en_lettres.h"
#include "compteur/exercices.h"
#include "practice_session.h"
#include "settings.h"
#include "sqlite_results_store.h"
#include "window_fixture.h"

#include <QAction>
#include <QLineEdit>
#include <QTextDocument>
#include <QtTest>

using compteur::Exercice;
using compteur::Orthographe;

namespace {

QString text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

} // namespace

class LettresExerciseTest : public WindowFixture {
    Q_OBJECT

private slots:
    void init();
    void seriesRightInEitherSpelling();
    void wrongPluralMarkedWithItsRule();
    void lastCorrectionStaysWithTheScore();
    void nothingTypedIsNotJudged();
    void programKeysStayText();
    void escapeStops();
    void decimalNumbersInEitherReading();
    void answersKeptAsTyped();
    void focusNeverOnTheWindowItself();

private:
    PracticeSession* session() const { return window->findChild<PracticeSession*>("entrainement"); }
    Settings* settings() const { return window->findChild<Settings*>(); }
    QLineEdit* field() const { return window->findChild<QLineEdit*>("reponseEnLettres"); }
    QString announced() const { return window->findChild<QWidget*>("annonce")->accessibleName(); }
    QString message() const { return label("messagevalid")->text(); }
    std::vector<compteur::Question> start(std::uint64_t seed)
    {
        std::vector<compteur::Question> questions =
            compteur::serie(Exercice::Lettres, settings()->jusqua(), seed, action("NombresDecimaux1")->isChecked());
        for (compteur::Question& q : questions)
            q.lecture = settings()->lectureDecimale();
        session()->setSeed(seed);
        action("ExerciceLettres1")->trigger();
        return questions;
    }
    compteur::AEcrire words(const compteur::Question& q) const { return compteur::aEcrire(q, settings()->region()); }
    // The words in the class's spelling, which corrections use.
    QString chosen(const compteur::AEcrire& w) const
    {
        return text(settings()->orthographe() == Orthographe::Rectifiee ? w.rectifiee : w.traditionnelle);
    }
    // What a screen reader reads of the band: plain spaces.
    QString band() const { return label("consigne")->accessibleName(); }
    // Each character as a key with its text, to the focused widget.
    void typeWords(const QString& typed);
};

void LettresExerciseTest::init()
{
    QFile::remove(ResultsStore::defaultPath());
    WindowFixture::init();
}

void LettresExerciseTest::typeWords(const QString& typed)
{
    for (const QChar c : typed) {
        const QChar upper = c.toUpper();
        const Qt::Key key = c == ' ' ? Qt::Key_Space : c == '-' ? Qt::Key_Minus : Qt::Key(upper.unicode());
        const Qt::KeyboardModifiers shift = c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), key, QString(c), shift);
    }
}

// Ten questions answered right, the spellings taken in turn: the field has
// the keys at each question, Enter validates and then goes on. A screen
// reader is told the number digit by digit, as the voice says it: its
// words would be the answer.
void LettresExerciseTest::seriesRightInEitherSpelling()
{
    const auto questions = start(5);
    for (std::size_t i = 0; i < questions.size(); ++i) {
        const compteur::AEcrire w = words(questions[i]);
        QCOMPARE(QApplication::focusWidget(), field());
        QVERIFY2(band().contains(told(text(compteur::consigneEnLettres(w))) + "\n"), qPrintable(band()));
        QCOMPARE(shown(), QString::number(questions[i].nombre));
        QVERIFY2(announced().endsWith(told(text(compteur::consigneEnLettresParlee(w)))), qPrintable(announced()));
        QVERIFY2(announced().endsWith(told(text("Écris en lettres : " + compteur::chiffreParChiffre(w.chiffres)))),
                 qPrintable(announced()));
        typeWords(text(i % 2 ? w.rectifiee : w.traditionnelle));
        type("\n");
        QVERIFY2(announced().startsWith("Bravo !"), qPrintable(announced()));
        if (i + 1 == questions.size())
            break;
        QVERIFY2(band().contains("Bravo !"), qPrintable(band()));
        QVERIFY2(band().contains(told(QString::fromUtf8("Ta réponse : ") + (i % 2 ? text(w.rectifiee) : text(w.traditionnelle)))),
                 qPrintable(band()));
        type("\n");
    }
    QVERIFY2(band().startsWith(QString::fromUtf8("Bravo !\nSérie terminée : 10 bonnes réponses sur 10.")),
             qPrintable(band()));
    QVERIFY(field()->isHidden());
}

// "quatre-vingt" for 80 000 or "deux cent" for 200: the right words, the
// first wrong one marked in red, and the rule of the plural, shown, told
// and said.
void LettresExerciseTest::wrongPluralMarkedWithItsRule()
{
    std::uint64_t seed = 1;
    const auto plural = [](const std::string& w) { return w.ends_with("vingts") || w.ends_with("cents"); };
    while (!plural(words(compteur::serie(Exercice::Lettres, 999'999, seed).front()).traditionnelle))
        ++seed;
    settings()->setLireQuestions(true);
    const compteur::Question q = start(seed).front();
    const compteur::AEcrire w = words(q);
    const QString wrong = text(w.traditionnelle).chopped(1);
    typeWords(wrong);
    type("\n");
    const compteur::Jugement j = compteur::juge(wrong.toStdString(), w, settings()->orthographe());
    QCOMPARE(j.regle, compteur::Regle::PlurielVingtCent);
    // In the spelling typed, whichever the class chose.
    QCOMPARE(j.reponse, w.traditionnelle);
    const QString rule = told(text(compteur::texteDeLaRegle(j.regle, j.orthographe)));
    QVERIFY2(band().contains(told("Non : la réponse est " + text(w.traditionnelle) + ". ") + rule), qPrintable(band()));
    QVERIFY2(band().contains(told(QString::fromUtf8("Ta réponse : ") + wrong + "\n")), qPrintable(band()));
    const QString markedWord = text(j.reponse.substr(j.debut, j.fin - j.debut)).trimmed();
    QVERIFY2(label("consigne")->text().contains("text-decoration:underline\">" + markedWord + "</span>"),
             qPrintable(label("consigne")->text()));
    QVERIFY(markedWord.endsWith('s'));
    // The longest rule stays whole inside the band at the design size.
    QTextDocument laidOut;
    laidOut.setDefaultFont(label("consigne")->font());
    laidOut.setDocumentMargin(0);
    laidOut.setTextWidth(label("consigne")->width());
    laidOut.setHtml(label("consigne")->text());
    QVERIFY2(laidOut.size().height() <= label("consigne")->height(),
             qPrintable(QString("%1 > %2").arg(laidOut.size().height()).arg(label("consigne")->height())));
    QVERIFY(!said.empty());
    const QString spoken = told(said.back().text);
    QVERIFY2(spoken.contains(QString::fromUtf8("« ") + markedWord + QString::fromUtf8(" » s'écrit")), qPrintable(spoken));
    QVERIFY2(spoken.endsWith(rule), qPrintable(spoken));
    // A screen reader is told the wrong word spelt, as the voice says it,
    // and no hyphen to say.
    QVERIFY2(announced().startsWith(spoken + " "), qPrintable(announced()));
    QVERIFY2(!announced().contains('-'), qPrintable(announced()));
    QVERIFY2(!band().contains('-'), qPrintable(band()));
}

// The tenth answer wrong: its right words, marked, stay above the score,
// and the screen reader hears them before it.
void LettresExerciseTest::lastCorrectionStaysWithTheScore()
{
    const auto questions = start(8);
    for (std::size_t i = 0; i + 1 < questions.size(); ++i) {
        typeWords(text(words(questions[i]).rectifiee));
        type("\n\n");
    }
    const compteur::AEcrire w = words(questions.back());
    typeWords("cent un");
    type("\n");
    const compteur::Jugement j = compteur::juge("cent un", w, settings()->orthographe());
    QVERIFY(!j.juste);
    const QString correction = told("Non : la réponse est " + text(j.reponse) + ".");
    QVERIFY2(band().startsWith(correction), qPrintable(band()));
    QVERIFY2(band().contains(QString::fromUtf8("\nSérie terminée : 9 bonnes réponses sur 10.\n")), qPrintable(band()));
    const QString markedWord = text(j.reponse.substr(j.debut, j.fin - j.debut)).trimmed();
    QVERIFY2(label("consigne")->text().contains("text-decoration:underline\">" + markedWord + "</span>"),
             qPrintable(label("consigne")->text()));
    QVERIFY2(announced().startsWith(correction), qPrintable(announced()));
    QVERIFY2(announced().contains(QString::fromUtf8("Série terminée : 9 bonnes réponses sur 10.")), qPrintable(announced()));
    QVERIFY(field()->isHidden());
}

// Enter before any word judges nothing: the words are asked for, on the
// message line and to a screen reader, the field keeps the keys, and the
// first answer judged and kept is the one typed next.
void LettresExerciseTest::nothingTypedIsNotJudged()
{
    const compteur::Question q = start(2).front();
    for (const QString& typed : {QString(), QString("  "), QString(".")}) {
        field()->clear();
        typeWords(typed);
        type("\n");
        QCOMPARE(message(), QString::fromUtf8("Écris le nombre en lettres."));
        QVERIFY2(band().startsWith("Question 1 sur 10\n"), qPrintable(band()));
        QVERIFY2(!band().contains(QString::fromUtf8("bonne réponse")), qPrintable(band()));
        QCOMPARE(QApplication::focusWidget(), field());
        QVERIFY(field()->isVisible());
        // Said too, for a pupil who listens rather than reads.
        QVERIFY(!said.empty());
        QCOMPARE(said.back().text, QString::fromUtf8("Écris le nombre en lettres."));
    }
    QCOMPARE(announced(), QString::fromUtf8("Écris le nombre en lettres."));
    field()->clear();
    typeWords(text(words(q).traditionnelle));
    type("\n");
    QVERIFY2(band().contains("Bravo !"), qPrintable(band()));
    QCOMPARE(message(), QString());
    SqliteResultsStore store;
    QVERIFY(store.open());
    const QList<ResultsStore::Serie> series = store.series(QString(""));
    QCOMPARE(series.size(), 1);
    const QList<ResultsStore::Reponse> answers = store.reponses(series.front().id);
    QCOMPARE(answers.size(), 1);
    QVERIFY(answers[0].juste);
}

// "sept" holds S, E, P and T, and the other letters are keys of the window
// too: typed into the field they are its text, and nothing steps, opens or
// speaks. Backspace takes back a letter of the field.
void LettresExerciseTest::programKeysStayText()
{
    const compteur::Question q = start(3).front();
    const std::size_t spoken = said.size();
    typeWords("sept arsepldhnt");
    QCOMPARE(field()->text(), QString("sept arsepldhnt"));
    type("\b\b");
    QCOMPARE(field()->text(), QString("sept arsepldh"));
    QCOMPARE(shown(), QString::number(q.nombre));
    QVERIFY(!QApplication::activePopupWidget());
    QVERIFY(popups.empty());
    QVERIFY(openedByDesktop().isEmpty());
    QCOMPARE(said.size(), spoken);
    QVERIFY(!action("NombresDecimaux1")->isChecked());
    QVERIFY2(band().startsWith("Question 1 sur 10\n"), qPrintable(band()));
    QCOMPARE(QApplication::focusWidget(), field());
}

// Escape in the field clears the words typed first; on an empty field it
// stops, as in the other exercises.
void LettresExerciseTest::escapeStops()
{
    start(4);
    typeWords("deux");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(field()->text(), QString());
    QCOMPARE(QApplication::focusWidget(), field());
    QVERIFY2(band().startsWith("Question 1 sur 10\n"), qPrintable(band()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY2(band().startsWith(QString::fromUtf8("Exercice arrêté.")), qPrintable(band()));
    QVERIFY(field()->isHidden());
}

// Decimal numbers: the words in the class's reading, with "virgule", or in
// the other, with the units and the hundredths, since the pupil sees only
// the digits; a slip in the other reading is corrected in it.
void LettresExerciseTest::decimalNumbersInEitherReading()
{
    action("NombresDecimaux1")->trigger();
    settings()->setLectureDecimale(compteur::LectureDecimale::Virgule);
    const auto questions = start(9);
    const compteur::AEcrire w = words(questions[0]);
    QVERIFY(w.chiffres.find(',') != std::string::npos);
    QVERIFY(w.traditionnelle.find("virgule") != std::string::npos);
    QVERIFY2(band().contains(told(text(compteur::consigneEnLettres(w)))), qPrintable(band()));
    typeWords(text(w.rectifiee));
    type("\n");
    QVERIFY2(band().contains("Bravo !"), qPrintable(band()));
    type("\n");
    compteur::Question other = questions[1];
    other.lecture = compteur::LectureDecimale::Unites;
    typeWords(text(words(other).traditionnelle));
    type("\n");
    QVERIFY2(band().contains("Bravo !"), qPrintable(band()));
    type("\n");
    other = questions[2];
    other.lecture = compteur::LectureDecimale::Unites;
    const QString unites = text(words(other).traditionnelle);
    const QString slip = QString(unites).replace(QString::fromUtf8("ièmes"), QString::fromUtf8("iemes"));
    QVERIFY(slip != unites);
    typeWords(slip);
    type("\n");
    QVERIFY2(band().contains(told("Non : la réponse est " + unites + ".")), qPrintable(band()));
}

// Each answer kept as the pupil saw the question and typed the words, with
// the right words beside them.
void LettresExerciseTest::answersKeptAsTyped()
{
    const auto questions = start(6);
    const compteur::AEcrire first = words(questions[0]);
    const compteur::AEcrire second = words(questions[1]);
    typeWords(text(first.rectifiee).toUpper());
    type("\n\n");
    typeWords("Cent douze");
    type("\n");
    SqliteResultsStore store;
    QVERIFY(store.open());
    const QList<ResultsStore::Serie> series = store.series(QString(""));
    QCOMPARE(series.size(), 1);
    QCOMPARE(series.front().exercice, QString::fromUtf8("Écrire en lettres"));
    const QList<ResultsStore::Reponse> answers = store.reponses(series.front().id);
    QCOMPARE(answers.size(), 2);
    QCOMPARE(answers[0].question, text(compteur::consigneEnLettres(first)));
    QCOMPARE(answers[0].donnee, text(first.rectifiee).toUpper());
    QVERIFY(answers[0].juste);
    QCOMPARE(answers[1].question, text(compteur::consigneEnLettres(second)));
    QCOMPARE(answers[1].donnee, QString("Cent douze"));
    QCOMPARE(answers[1].bonne, chosen(second));
    QVERIFY(!answers[1].juste);
}

QTEST_MAIN(LettresExerciseTest)
// Judged, the words give the keys back to the button that had them, never
// to the window itself: a screen reader would read its title again after
// each answer. Enter still goes on, and the field has the keys again.
void LettresExerciseTest::focusNeverOnTheWindowItself()
{
    start(8);
    QWidget* before = QApplication::focusWidget();
    QCOMPARE(before, field());
    typeWords("zut");
    type("\n");
    QWidget* judged = QApplication::focusWidget();
    QVERIFY(judged);
    QVERIFY(judged != window.get());
    QVERIFY2(qobject_cast<QPushButton*>(judged), judged->metaObject()->className());
    type("\n");
    QVERIFY2(band().startsWith("Question 2 sur 10"), qPrintable(band()));
    QCOMPARE(QApplication::focusWidget(), field());
}

#include "lettres_exercise_test.moc"
