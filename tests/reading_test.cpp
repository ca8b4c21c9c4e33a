// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the number, offscreen, through the menu's entries: in words in both
// spellings and three regions, aloud through a recording voice (and the real
// engine in speech_test), each cell's digit and number of units, the
// cells a step changed, and the choices kept for the next start.
#include "compteur/lettres.h"
#include "window_fixture.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTemporaryDir>
#include <QToolTip>
#include <QVariantAnimation>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>


class ReadingTest : public WindowFixture {
    Q_OBJECT

private slots:
    void wordsFollowTheNumber_data();
    void wordsFollowTheNumber();
    void wordsBreakOnlyBetweenClasses_data();
    void wordsBreakOnlyBetweenClasses();
    void cellsTellDigitAndUnits();
    void stepMarksTheCellsItChanged();
    void readsAloudInTheRegionsVoice();
    void voiceMissingDisablesItsEntries();
    void voiceStartsAtOnceAndSaysTheLatest();
    void choicesAreKept();

private:
    // Clicks: "e" Raz, a digit its key, "v" Valider, "+" Ajouter, "-" Retrancher.
    void press(const QString& keys);
    // The words as a screen reader reads them, whole.
    QString words() const { return label("nombreEnLettres")->accessibleName(); }
    void openAndCloseMenu();
};

void ReadingTest::press(const QString& keys)
{
    for (QChar k : keys) {
        if (k.isDigit())
            keyNumber(QString(k).toLatin1().constData());
        else
            click(k == 'e' ? "Raz" : k == 'v' ? "Valider" : k == '+' ? "Ajouter" : "Retrancher");
    }
}

void ReadingTest::openAndCloseMenu()
{
    QMenu* menu = this->menu();
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(20, 300),
                                 window->mapToGlobal(QPoint(20, 300)));
    QApplication::sendEvent(window.get(), &rightClick);
    QTRY_VERIFY(menu->isVisible());
    menu->close();
}

void ReadingTest::wordsFollowTheNumber_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("choices"); // actions triggered first
    QTest::addColumn<QString>("expected");

    QTest::newRow("validated") << "e21v" << "" << "vingt-et-un";
    QTest::newRow("while keying") << "e21" << "" << "";
    QTest::newRow("empty register") << "ev" << "" << "";
    QTest::newRow("nothing yet") << "" << "" << "";
    QTest::newRow("carry") << "e999v+" << "" << "mille";
    QTest::newRow("borrow") << "e1000v-" << "" << "neuf-cent-quatre-vingt-dix-neuf";
    QTest::newRow("after a step, keying again") << "e5v+e7" << "" << "";
    QTest::newRow("traditional") << "e80000000v" << "OrthographeTraditionnelle1"
                                 << "quatre-vingts millions";
    QTest::newRow("Belgium") << "e70v+" << "RegionBelgique1" << "septante-et-un";
    QTest::newRow("Switzerland, traditional") << "e81v" << "RegionSuisse1 OrthographeTraditionnelle1"
                                              << "huitante et un";
    QTest::newRow("choice after validating") << "e200v" << "OrthographeTraditionnelle1"
                                             << "deux cents";
}

void ReadingTest::wordsFollowTheNumber()
{
    QFETCH(QString, keys);
    QFETCH(QString, choices);
    QFETCH(QString, expected);
    QVERIFY(!label("nombreEnLettres")->isVisible());
    action("Lettres1")->trigger();
    QVERIFY(label("nombreEnLettres")->isVisible());
    // A choice made before or after the number, the words follow it.
    const bool after = QTest::currentDataTag() == QByteArray("choice after validating");
    if (!after)
        for (const QString& name : choices.split(' ', Qt::SkipEmptyParts))
            action(qPrintable(name))->trigger();
    press(keys);
    if (after)
        action(qPrintable(choices))->trigger();
    // Told with spaces for the hyphens, which a screen reader would say.
    QCOMPARE(words(), told(expected));
    action("Lettres1")->trigger();
    QVERIFY(!label("nombreEnLettres")->isVisible());
    QCOMPARE(words(), QString());
}

void ReadingTest::wordsBreakOnlyBetweenClasses_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("design") << QSize(444, 339);
    // Scaled, with room on the screen for the band: a window grows only as
    // far as the screen.
    QTest::newRow("scaled") << QSize(740, 565);
}

// The longest numbers and one with empty classes, in every spelling and
// region: each line is the whole number or one class's words, each class in
// its colour, in a font at least the message line's, inside the band. A
// normal window grows by the band, and the digits keep their size.
void ReadingTest::wordsBreakOnlyBetweenClasses()
{
    QFETCH(QSize, size);
    window->resize(size);
    const double scale = window->scale();
    const QRect ajouter = button("Ajouter")->geometry();
    action("Lettres1")->trigger();
    // The band's height is rounded to whole pixels: the scale stays within that.
    QVERIFY(qAbs(window->scale() - scale) < 1.0 / size.height());
    QCOMPARE(button("Ajouter")->geometry().size(), ajouter.size());
    QCOMPARE(window->height(), size.height() + qRound(64 * scale));
    QLabel* band = label("nombreEnLettres");
    QVERIFY(band->geometry().top() > ajouter.bottom());
    QVERIFY(band->geometry().bottom() <= window->height());
    const QColor colours[] = {Qt::yellow, Qt::green, Qt::cyan};
    for (const int number : {777'777'777, 797'797'797, 80'080'080}) {
        press(QStringLiteral("e%1v").arg(number));
        for (const char* spelling : {"OrthographeRectifiee1", "OrthographeTraditionnelle1"}) {
            for (const char* region : {"RegionFrance1", "RegionBelgique1", "RegionSuisse1"}) {
                action(spelling)->trigger();
                action(region)->trigger();
                const auto parts = compteur::nombreEnLettresParClasse(
                    number, action("OrthographeRectifiee1")->isChecked() ? compteur::Orthographe::Rectifiee
                                                                        : compteur::Orthographe::Traditionnelle,
                    action("RegionFrance1")->isChecked()     ? compteur::Region::France
                    : action("RegionBelgique1")->isChecked() ? compteur::Region::Belgique
                                                             : compteur::Region::Suisse);
                const QString what = QStringLiteral("%1 %2 %3").arg(number).arg(spelling, region);
                QTextDocument document;
                document.setHtml(band->text());
                int lines = 0;
                int pixels = 0;
                for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
                    for (auto it = block.begin(); !it.atEnd(); ++it) {
                        const QTextFragment fragment = it.fragment();
                        const QString text = fragment.text().trimmed();
                        if (text.isEmpty())
                            continue;
                        const auto c = std::find_if(parts.begin(), parts.end(), [&](const std::string& part) {
                            return QString::fromStdString(part).trimmed() == text;
                        });
                        QVERIFY2(c != parts.end(), qPrintable(what + ": " + text));
                        QCOMPARE(fragment.charFormat().foreground().color(), colours[c - parts.begin()]);
                        pixels = fragment.charFormat().font().pixelSize();
                    }
                    QFont font = band->font();
                    font.setPixelSize(pixels);
                    for (const QString& line : block.text().split(QChar::LineSeparator)) {
                        QVERIFY2(QFontMetrics(font).horizontalAdvance(line) <= band->width(), qPrintable(what));
                        ++lines;
                    }
                }
                QVERIFY2(lines == 1 || lines == 3, qPrintable(what));
                QVERIFY2(pixels >= label("messagevalid")->font().pixelSize(), qPrintable(what));
                QFont font = band->font();
                font.setPixelSize(pixels);
                QVERIFY2(lines * QFontMetrics(font).lineSpacing() <= band->height(), qPrintable(what));
            }
        }
    }
    action("Lettres1")->trigger();
    QCOMPARE(window->height(), size.height());
    QCOMPARE(button("Ajouter")->geometry(), ajouter);
}

void ReadingTest::cellsTellDigitAndUnits()
{
    press("e768249351");
    // While keying, no tooltip.
    QCOMPARE(label("Cdemille")->toolTip(), QString());
    press("v");
    const QString g = QLocale(QLocale::French, QLocale::France).groupSeparator();
    const std::pair<const char*, QString> expected[] = {
        {"Cdemille", QString::fromUtf8("chiffre des centaines de mille : 2\nnombre de centaines de "
                                       "mille : 7") + g + "682"},
        {"Unites", QString::fromUtf8("chiffre des unités : 1\nnombre d'unités : 768") + g + "249" + g + "351"},
        {"Udemille", QString::fromUtf8("chiffre des unités de mille : 9\nnombre d'unités de mille : 768")
                         + g + "249"},
        {"Cdemillions", QString::fromUtf8("chiffre des centaines de millions : 7\nnombre de centaines "
                                          "de millions : 7")},
    };
    for (const auto& [name, text] : expected) {
        QCOMPARE(label(name)->toolTip(), text);
        QCOMPARE(label(name)->accessibleDescription(), told(text));
    }
    // A click shows the tooltip at once.
    QTest::mouseClick(label("Cdemille"), Qt::LeftButton);
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), expected[0].second);
    QToolTip::hideText();
    // A step changes them; a new number clears them.
    press("+");
    QVERIFY(label("Unites")->toolTip().startsWith(QString::fromUtf8("chiffre des unités : 2")));
    press("e");
    QCOMPARE(label("Unites")->toolTip(), QString());
}

// 999 + 1 goes through four cells: they are marked, and only they, until
// the mark has faded.
void ReadingTest::stepMarksTheCellsItChanged()
{
    const QColor navy(0, 0, 128);
    press("e3999v");
    auto groundBeside = [this](const char* cell) {
        const QImage image = window->grab().toImage();
        const QRect r = label(cell)->geometry();
        const qreal dpr = image.devicePixelRatio();
        return image.pixelColor(QPointF(r.left() - 1, r.center().y()).toPoint() * dpr);
    };
    for (const char* cell : {"Unites", "Centaines", "Udemille"})
        QCOMPARE(groundBeside(cell), navy);
    press("+");
    QCOMPARE(shown(), QString("4000"));
    for (const char* cell : {"Unites", "Dizaines", "Centaines", "Udemille"})
        QVERIFY2(groundBeside(cell) != navy, cell);
    for (const char* cell : {"Ddemille", "Cdemille"})
        QCOMPARE(groundBeside(cell), navy);

    auto* fade = window->findChild<QVariantAnimation*>("marquePas");
    QVERIFY(fade && fade->state() == QAbstractAnimation::Running);
    QVERIFY(fade->duration() >= 500 && fade->duration() <= 1500);
    fade->setCurrentTime(fade->duration());
    QCOMPARE(groundBeside("Unites"), navy);

    // A borrow back marks the same four; a refused step marks nothing.
    press("-");
    QVERIFY(groundBeside("Udemille") != navy);
    fade->setCurrentTime(fade->duration());
    press("e0v-");
    QCOMPARE(groundBeside("Unites"), navy);
}

void ReadingTest::readsAloudInTheRegionsVoice()
{
    action("Voix1")->trigger();
    QVERIFY(said.empty()); // no number yet
    press("e91v");
    action("Voix1")->trigger();
    action("RegionBelgique1")->trigger();
    action("Voix1")->trigger();
    action("RegionSuisse1")->trigger();
    action("OrthographeTraditionnelle1")->trigger();
    press("-");
    QCOMPARE(said.size(), std::size_t(2)); // a step says nothing unless asked
    action("VoixAuto1")->trigger();
    press("++");
    const std::vector<std::pair<QString, QLocale>> expected = {
        {"quatre-vingt-onze", QLocale(QLocale::French, QLocale::France)},
        {"nonante-et-un", QLocale(QLocale::French, QLocale::Belgium)},
        {"nonante et un", QLocale(QLocale::French, QLocale::Switzerland)},
        {"nonante-deux", QLocale(QLocale::French, QLocale::Switzerland)},
    };
    QCOMPARE(said.size(), expected.size());
    for (std::size_t i = 0; i < said.size(); ++i) {
        QCOMPARE(said[i].text, expected[i].first);
        QCOMPARE(said[i].locale, expected[i].second);
        // H waits its turn behind other programs' speech; a step gives way.
        QCOMPARE(said[i].request, i < 2 ? Voice::Request::Asked : Voice::Request::Own);
    }
}

// With reading at each step kept from the last run, the engine starts with
// the window, not when the menu first opens; steps made while it starts are
// not lost, and only the latest is said.
void ReadingTest::voiceStartsAtOnceAndSaysTheLatest()
{
    action("VoixAuto1")->trigger();
    RecordingVoice* voice = startAgain(true);
    const QLocale france(QLocale::French, QLocale::France);
    QTRY_COMPARE(voice->availability(france), Voice::Availability::Starting);
    for (const char* name : {"Voix1", "VoixAuto1"})
        QVERIFY2(action(name)->isEnabled(), name);
    press("e123v++");
    QVERIFY(said.empty());
    voice->started();
    QCOMPARE(said.size(), std::size_t(1));
    QCOMPARE(said[0].text, QString("cent-vingt-cinq"));
    press("-");
    QCOMPARE(said.size(), std::size_t(2));
    QCOMPARE(said[1].text, QString("cent-vingt-quatre"));
}

void ReadingTest::voiceMissingDisablesItsEntries()
{
    voiceMissing = true;
    action("RegionBelgique1")->trigger();
    openAndCloseMenu();
    for (const char* name : {"Voix1", "VoixAuto1"}) {
        QVERIFY(!action(name)->isEnabled());
        QCOMPARE(action(name)->toolTip(), QString::fromUtf8("Aucune voix française (fr-BE) n'est installée."));
    }
    // Its key does nothing either, and nothing blocks.
    press("e5v");
    QTest::keyClick(window.get(), Qt::Key_H);
    QVERIFY(said.empty());
    voiceMissing = false;
    openAndCloseMenu();
    QVERIFY(action("Voix1")->isEnabled());
    QTest::keyClick(window.get(), Qt::Key_H);
    QCOMPARE(said.size(), std::size_t(1));
    QCOMPARE(said[0].text, QString("cinq"));
}

void ReadingTest::choicesAreKept()
{
    for (const char* name : {"Lettres1", "OrthographeTraditionnelle1", "RegionSuisse1", "VoixAuto1"})
        action(name)->trigger();
    startAgain();
    for (const char* name : {"Lettres1", "OrthographeTraditionnelle1", "RegionSuisse1", "VoixAuto1"})
        QVERIFY2(action(name)->isChecked(), name);
    QVERIFY(!action("RegionFrance1")->isChecked());
    QVERIFY(label("nombreEnLettres")->isVisible());
    // The window starts at the design's place and size, with the band below.
    QCOMPARE(window->size(), QSize(444, 339 + 64));
    QCOMPARE(window->pos(), QPoint(197, 120));
    press("e80v");
    QCOMPARE(words(), QString("huitante"));
}

QTEST_MAIN(ReadingTest)
#include "reading_test.moc"
