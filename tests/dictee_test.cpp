// SPDX-License-Identifier: GPL-3.0-or-later
// "Dictée de nombres" on the real window: the number said a little slower
// and shown nowhere, said again by Réécouter and H, keyed in digits as a
// pupil keys it, judged, kept; the entry greyed with its reason while
// nobody can hear a number, and a screen reader told the number instead.
#include "compteur/exercices.h"
#include "compteur/groupes.h"
#include "practice_session.h"
#include "settings.h"
#include "sqlite_results_store.h"
#include "window_fixture.h"

#include <QAction>
#include <QPushButton>
#include <QtTest>

using compteur::Exercice;

namespace {

QString text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

} // namespace

class DicteeTest : public WindowFixture {
    Q_OBJECT

private slots:
    void init();
    void numberSaidNeverShown();
    void saidAgainByReecouterAndH();
    void rightAndWrongAnswersKept();
    void decimalNumberKeyedWithTheComma();
    void greyedWhileNobodyCanHear();
    void screenReaderToldTheNumber();
    void followsTheVoiceOnceItAnswers();

private:
    PracticeSession* session() const { return window->findChild<PracticeSession*>("entrainement"); }
    Settings* settings() const { return window->findChild<Settings*>(); }
    QString announced() const { return window->findChild<QWidget*>("annonce")->accessibleName(); }
    QString band() const { return label("consigne")->accessibleName(); }
    QString message() const { return label("messagevalid")->text(); }
    // The entry as the menu shows it, the menu opened again by its key.
    QAction* entry(const char* name) const
    {
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(), window->mapToGlobal(QPoint()));
        QApplication::sendEvent(window.get(), &menuKey);
        QCoreApplication::processEvents();
        menu()->close();
        return action(name);
    }
    QPushButton* reecouter() const { return window->findChild<QPushButton*>("Reecouter"); }
    std::vector<compteur::Question> start(std::uint64_t seed)
    {
        std::vector<compteur::Question> questions =
            compteur::serie(Exercice::Dictee, settings()->jusqua(), seed, action("NombresDecimaux1")->isChecked());
        for (compteur::Question& q : questions)
            q.lecture = settings()->lectureDecimale();
        session()->setSeed(seed);
        action("ExerciceDictee1")->trigger();
        return questions;
    }
    QString words(const compteur::Question& q) const
    {
        return text(compteur::nombreDicte(q, settings()->orthographe(), settings()->region()));
    }
    // The number as shown: "4 052", "45,2"; as a screen reader reads it;
    // and its words: none of them anywhere on the window.
    void verifyNowhere(const compteur::Question& q);
    // The keys that write the number: "4052", "45,2".
    static QString keys(const compteur::Question& q)
    {
        return told(text(compteur::reponseEcrite(q, q.reponse))).remove(' ');
    }
};

void DicteeTest::init()
{
    QFile::remove(ResultsStore::defaultPath());
    WindowFixture::init();
}

void DicteeTest::verifyNowhere(const compteur::Question& q)
{
    const QString written = told(text(compteur::reponseEcrite(q, q.reponse)));
    const QStringList forms = {written, keys(q), words(q)};
    QVERIFY2(!shown().endsWith(keys(q)), qPrintable(shown()));
    for (const QString& form : forms) {
        QVERIFY2(!told(band()).contains(form), qPrintable(band()));
        QVERIFY2(!told(label("consigne")->text()).contains(form), qPrintable(label("consigne")->text()));
        QVERIFY2(!told(message()).contains(form), qPrintable(message()));
        QVERIFY2(!told(announced()).contains(form), qPrintable(announced()));
        for (const QWidget* w : window->findChildren<QWidget*>()) {
            QVERIFY2(!told(w->accessibleName()).contains(form), qPrintable(w->objectName() + ": " + w->accessibleName()));
            QVERIFY2(!told(w->accessibleDescription()).contains(form), qPrintable(w->objectName()));
        }
        for (const QLabel* l : window->findChildren<QLabel*>())
            QVERIFY2(!told(l->text()).contains(form), qPrintable(l->objectName() + ": " + l->text()));
    }
}

// Said on its own, a little slower, in the region's words; the band asks
// to listen and the cells wait, empty.
void DicteeTest::numberSaidNeverShown()
{
    settings()->setJusqua(999'999);
    settings()->setRegion(compteur::Region::Belgique);
    const auto questions = start(3);
    QVERIFY(label("consigne")->isVisible());
    QVERIFY(reecouter()->isVisible());
    QVERIFY2(band().contains(QString::fromUtf8("Écoute, puis écris le nombre en chiffres.")), qPrintable(band()));
    QVERIFY2(announced().endsWith(QString::fromUtf8("Écoute, puis écris le nombre en chiffres.")), qPrintable(announced()));
    QVERIFY(!said.empty());
    QCOMPARE(said.back().text, words(questions[0]));
    QCOMPARE(said.back().request, Voice::Request::Own);
    QCOMPARE(said.back().rate, Voice::kDictationRate);
    QVERIFY(Voice::kDictationRate < Voice::kUsualRate);
    QCOMPARE(said.back().locale.territory(), QLocale::Belgium);
    QVERIFY2(shown().remove('0').isEmpty(), qPrintable(shown()));
    verifyNowhere(questions[0]);
    // The next one too, after a right answer.
    type(keys(questions[0]) + "\n\n");
    QCOMPARE(said.back().text, words(questions[1]));
    verifyNowhere(questions[1]);
}

// As often as wanted, asked for as H asks.
void DicteeTest::saidAgainByReecouterAndH()
{
    settings()->setJusqua(999'999);
    const auto questions = start(4);
    const std::size_t before = said.size();
    QTest::mouseClick(reecouter(), Qt::LeftButton);
    QTest::mouseClick(reecouter(), Qt::LeftButton);
    type("h");
    QCOMPARE(said.size(), before + 3);
    for (std::size_t i = before; i < said.size(); ++i) {
        QCOMPARE(said[i].text, words(questions[0]));
        QCOMPARE(said[i].request, Voice::Request::Asked);
        QCOMPARE(said[i].rate, Voice::kDictationRate);
    }
    // The button never takes the focus: Enter still validates.
    type(keys(questions[0]) + "\n");
    QCOMPARE(message(), french("Bravo !"));
    verifyNowhere(questions[1]);
    // Gone with the series.
    action("ArreterExercice1")->trigger();
    QVERIFY(!reecouter()->isVisible());
}

// Keyed in the cells as in "Écrire en chiffres"; a wrong answer shows the
// number and says it; both kept, the question as "dictée : 4 052".
void DicteeTest::rightAndWrongAnswersKept()
{
    settings()->setJusqua(999'999);
    const auto questions = start(5);
    type(keys(questions[0]) + "\n");
    QCOMPARE(message(), french("Bravo !"));
    type("\n");
    const compteur::Question& q = questions[1];
    const QString wrong = QString::number(q.reponse + 1);
    type(wrong + "\n");
    const QString written = text(compteur::reponseEcrite(q, q.reponse));
    QCOMPARE(message(), QString::fromUtf8("Non") + QChar(0x00a0) + ": la réponse est " + written + ".");
    QCOMPARE(said.back().text, text(compteur::verdictParle(false, q)));
    QVERIFY(said.back().text.contains(written));
    SqliteResultsStore store;
    QVERIFY(store.open());
    const QList<ResultsStore::Serie> series = store.series(QString(""));
    QCOMPARE(series.size(), 1);
    QCOMPARE(series.front().exercice, QString::fromUtf8("Dictée de nombres"));
    const QList<ResultsStore::Reponse> answers = store.reponses(series.front().id);
    QCOMPARE(answers.size(), 2);
    QCOMPARE(answers[0].question, QString::fromUtf8("dictée") + QChar(0x00a0) + ": "
                                      + text(compteur::reponseEcrite(questions[0], questions[0].reponse)));
    QVERIFY(answers[0].juste);
    QCOMPARE(answers[1].question, QString::fromUtf8("dictée") + QChar(0x00a0) + ": " + written);
    QCOMPARE(answers[1].donnee, text(compteur::groupeParTrois(q.reponse + 1)));
    QCOMPARE(answers[1].bonne, written);
    QVERIFY(!answers[1].juste);
}

// In the class's reading, keyed with the comma.
void DicteeTest::decimalNumberKeyedWithTheComma()
{
    type("n");
    QVERIFY(action("NombresDecimaux1")->isChecked());
    settings()->setLectureDecimale(compteur::LectureDecimale::Virgule);
    std::uint64_t seed = 1;
    while (compteur::serie(Exercice::Dictee, settings()->jusqua(), seed, true).front().nombre % 1000 == 0)
        ++seed;
    const auto questions = start(seed);
    QVERIFY2(words(questions[0]).contains("virgule"), qPrintable(words(questions[0])));
    QCOMPARE(said.back().text, words(questions[0]));
    verifyNowhere(questions[0]);
    QVERIFY(keys(questions[0]).contains(','));
    type(keys(questions[0]) + "\n");
    QCOMPARE(message(), french("Bravo !"));
}

// No voice and no screen reader: greyed, its tooltip saying why, and
// nothing starts. A screen reader, or the voice back, and it can be chosen.
void DicteeTest::greyedWhileNobodyCanHear()
{
    voiceMissing = true;
    QAction* dictee = entry("ExerciceDictee1");
    QVERIFY(!dictee->isEnabled());
    const QString reason =
        QString::fromUtf8("Aucune voix française (%1) n'est installée.").arg(settings()->locale().bcp47Name());
    QCOMPARE(dictee->toolTip(), QString::fromUtf8("La dictée a besoin d'une voix : ") + reason);
    QVERIFY(action("ExerciceEcrire1")->isEnabled());
    dictee->trigger();
    QVERIFY(!session()->shown());
    screenReaderOn = true;
    QVERIFY(entry("ExerciceDictee1")->isEnabled());
    screenReaderOn = false;
    voiceMissing = false;
    QVERIFY(entry("ExerciceDictee1")->isEnabled());
    QCOMPARE(dictee->toolTip(), QString::fromUtf8("Dictée de nombres"));
}

// The screen reader is told the number, and the program's voice stays
// quiet: one voice, Réécouter and H telling the screen reader again, with a
// voice or without.
void DicteeTest::screenReaderToldTheNumber()
{
    settings()->setJusqua(999'999);
    screenReaderOn = true;
    const std::size_t before = said.size();
    const auto questions = start(6);
    QVERIFY2(told(announced()).endsWith(told(QString::fromUtf8("Écoute, puis écris le nombre en chiffres. ")
                                             + words(questions[0]))),
             qPrintable(announced()));
    // Its words with no hyphen, which the screen reader would say.
    QVERIFY2(words(questions[0]).contains('-') && !announced().contains('-'), qPrintable(announced()));
    QCOMPARE(said.size(), before);
    for (const bool missing : {false, true}) {
        voiceMissing = missing;
        QTest::mouseClick(reecouter(), Qt::LeftButton);
        QCOMPARE(told(announced()), told(words(questions[0])));
        window->findChild<QWidget*>("annonce")->setAccessibleName(QString());
        type("h");
        QCOMPARE(told(announced()), told(words(questions[0])));
        QCOMPARE(said.size(), before);
    }
    voiceMissing = false;
    type(keys(questions[0]) + "\n");
    QCOMPARE(message(), french("Bravo !"));
}

// The engine answers late: the entry follows without the menu opened again.
void DicteeTest::followsTheVoiceOnceItAnswers()
{
    RecordingVoice* voice = startAgain(true);
    QAction* dictee = entry("ExerciceDictee1");
    QVERIFY(dictee->isEnabled());
    voiceMissing = true;
    voice->started();
    QVERIFY(!dictee->isEnabled());
    QVERIFY(dictee->toolTip().startsWith(QString::fromUtf8("La dictée a besoin d'une voix : ")));
}

QTEST_MAIN(DicteeTest)
#include "dictee_test.moc"
