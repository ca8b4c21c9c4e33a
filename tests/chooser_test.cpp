// SPDX-License-Identifier: GPL-3.0-or-later
// "Qui s'entraîne ?" on the real window: chosen on purpose, never by Entrée
// alone; any typed character finds a name, shown as it is written; a class
// of any size fits the screen, "Sans nom" in sight; and a class whose file
// is busy, gone or too new never has its series given to nobody.
#include "modal.h"
#include "results_files.h"
#include "window_fixture.h"

#include "sqlite_results_store.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

class ChooserTest : public WindowFixture {
    Q_OBJECT

private slots:
    void init();
    void enterAloneChoosesNobody();
    void typedCharactersFindAnyName_data();
    void typedCharactersFindAnyName();
    void fitsTheScreen_data();
    void fitsTheScreen();
    void busyBeforeTheClassIsReadWaits();
    void classReadOnceIsKept();
    void newerFileSaysWhyInTheBand();

private:
    QString band() const { return label("consigne")->accessibleName(); }
    void addClass(const QStringList& names)
    {
        SqliteResultsStore store;
        QStringList added;
        QVERIFY(store.ajouterEleves(names, added));
        QCOMPARE(added.size(), names.size());
    }
    // Starts a series, `act` run on the question once it has the focus.
    void ask(std::function<void(QWidget*)> act)
    {
        onModal([act](QWidget* w) {
            QCOMPARE(w->objectName(), QString("QuiSEntraine"));
            QVERIFY(activated(w));
            act(w);
        });
        action("ExerciceCalculer1")->trigger();
    }
    // Runs `act` on "Qui s'entraîne ?" once it opens by itself, later: the
    // fixture's filter sees every window shown.
    void whenAsked(std::function<void(QWidget*)> act)
    {
        chooserShown_ = std::move(act);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (chooserShown_ && event->type() == QEvent::Show && watched->objectName() == "QuiSEntraine") {
            auto* w = static_cast<QWidget*>(watched);
            QMetaObject::invokeMethod(w, [act = std::exchange(chooserShown_, nullptr), w] { act(w); },
                                      Qt::QueuedConnection);
        }
        return WindowFixture::eventFilter(watched, event);
    }
    QString announced() const { return window->findChild<QWidget*>("annonce")->accessibleName(); }

    std::function<void(QWidget*)> chooserShown_;
};

void ChooserTest::init()
{
    QFile::remove(ResultsStore::defaultPath());
    WindowFixture::init();
    menu();
}

void ChooserTest::enterAloneChoosesNobody()
{
    addClass({QString::fromUtf8("Léa"), QString::fromUtf8("Zoé"), "Zacharie"});
    bool openAfterEnter = false, openAfterSpace = false, defaultButton = true;
    ask([&](QWidget* w) {
        const QList<QPushButton*> buttons = w->findChildren<QPushButton*>();
        defaultButton = std::any_of(buttons.begin(), buttons.end(),
                                    [](QPushButton* b) { return b->isDefault() || b->autoDefault(); });
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        openAfterEnter = w->isVisible();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        openAfterSpace = w->isVisible();
        QTest::keyClicks(QApplication::focusWidget(), "zo");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    QVERIFY(!defaultButton);
    QVERIFY(openAfterEnter);
    QVERIFY(openAfterSpace);
    QVERIFY2(band().startsWith(QString::fromUtf8("Zoé — ")), qPrintable(band()));
}

void ChooserTest::typedCharactersFindAnyName_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("a sign") << "=" << "=Hugo";
    QTest::newRow("an ampersand's name") << "tom" << "Tom & Nina";
    QTest::newRow("a space inside") << "lea d" << QString::fromUtf8("Léa D.");
    QTest::newRow("an ampersand typed") << "&" << "&Co";
    QTest::newRow("Tab, then Entrée") << "\t" << "&Co";
}

void ChooserTest::typedCharactersFindAnyName()
{
    QFETCH(QString, keys);
    QFETCH(QString, chosen);
    addClass({"=Hugo", "Tom & Nina", QString::fromUtf8("Léa M."), QString::fromUtf8("Léa D."), "&Co"});
    QString shown;
    QKeySequence shortcut;
    ask([&](QWidget* w) {
        auto* b = w->findChild<QPushButton*>("eleve_Tom & Nina");
        shown = QAccessible::queryAccessibleInterface(b)->text(QAccessible::Name);
        shortcut = b->shortcut();
        QTest::keyClicks(QApplication::focusWidget(), keys);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    QCOMPARE(shown, QString("Tom & Nina"));
    QVERIFY(shortcut.isEmpty());
    QVERIFY2(band().startsWith(chosen + QString::fromUtf8(" — ")), qPrintable(band()));
}

void ChooserTest::fitsTheScreen_data()
{
    QTest::addColumn<int>("pupils");
    QTest::newRow("40") << 40;
    QTest::newRow("3 000") << 3000;
}

void ChooserTest::fitsTheScreen()
{
    QFETCH(int, pupils);
    QStringList names;
    for (int i = 1; i <= pupils; ++i)
        names << QString::fromUtf8("Élève %1").arg(i, 4, 10, QLatin1Char('0'));
    addClass(names);
    const QString last = names.back();
    QRect frame, room;
    bool sansNomSeen = false, scrolls = false, allSeen = true, lastSeen = false;
    QElapsedTimer shownIn;
    shownIn.start();
    ask([&](QWidget* w) {
        qInfo("%d names shown in %lld ms, %d x %d px on %d x %d", pupils, shownIn.elapsed(), w->width(), w->height(),
              w->screen()->availableGeometry().width(), w->screen()->availableGeometry().height());
        frame = w->frameGeometry();
        room = w->screen()->availableGeometry();
        auto* sansNom = w->findChild<QPushButton*>("SansNom");
        sansNomSeen = sansNom->isVisible() && !sansNom->visibleRegion().isEmpty()
            && w->rect().contains(QRect(sansNom->mapTo(w, QPoint()), sansNom->size()));
        scrolls = w->findChild<QScrollArea*>()->verticalScrollBar()->isVisible();
        for (QPushButton* b : w->findChildren<QPushButton*>())
            allSeen = allSeen && !b->visibleRegion().isEmpty();
        // The last name found by its letters is scrolled to.
        QTest::keyClicks(QApplication::focusWidget(), "eleve " + last.right(4));
        auto* found = w->findChild<QPushButton*>("eleve_" + last);
        lastSeen = found->hasFocus() && !found->visibleRegion().isEmpty();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    QVERIFY2(room.contains(frame), qPrintable(QString("%1 x %2 at %3, %4").arg(frame.width()).arg(frame.height())
                                                   .arg(frame.x()).arg(frame.y())));
    QVERIFY(sansNomSeen);
    // A class that the screen holds is seen whole; one it cannot, scrolls.
    QVERIFY(scrolls != allSeen);
    QVERIFY(scrolls || pupils < 100);
    QVERIFY(lastSeen);
    QVERIFY2(band().startsWith(last + QString::fromUtf8(" — ")), qPrintable(band()));
}

// Another program holds the file before the class was ever read: the pupil
// is told to wait, and "Qui s'entraîne ?" opens by itself once it lets go.
void ChooserTest::busyBeforeTheClassIsReadWaits()
{
    addClass({QString::fromUtf8("Léa"), QString::fromUtf8("Zoé"), "Zacharie"});
    {
        Connexion autre(ResultsStore::defaultPath());
        QVERIFY(autre.exec("BEGIN EXCLUSIVE"));
        action("ExerciceCalculer1")->trigger();
        const QString wait = QString::fromUtf8("Attends un peu : la liste de la classe est dans le fichier des"
                                               " résultats, qu'un autre programme occupe.");
        QVERIFY2(band().startsWith("Calculer\n" + wait), qPrintable(band()));
        QVERIFY2(announced().contains(wait), qPrintable(announced()));
        // Échap ends the wait, as it ends a series.
        QVERIFY(action("ArreterExercice1")->isEnabled());
        QTest::keyClick(window.get(), Qt::Key_Escape);
        QVERIFY(!label("consigne")->isVisible());
        action("ExerciceCalculer1")->trigger();
        QVERIFY2(band().startsWith("Calculer\n" + wait), qPrintable(band()));
        whenAsked([](QWidget* w) { clickIn(w, "eleve_Zoé"); });
        QVERIFY(autre.exec("ROLLBACK"));
    }
    QTRY_VERIFY2_WITH_TIMEOUT(band().startsWith(QString::fromUtf8("Zoé — Question 1 sur 10")), qPrintable(band()),
                              10'000);
    SqliteResultsStore store;
    QCOMPARE(store.series(QString::fromUtf8("Zoé")).size(), 1);
    QVERIFY(store.series(QString("")).isEmpty());
}

// The class read at the first series is asked from again while its folder
// is gone (a USB key taken out), and the series waits under the name chosen.
void ChooserTest::classReadOnceIsKept()
{
#ifdef Q_OS_LINUX
    // Windows refuses to move a folder whose file is open.
    addClass({QString::fromUtf8("Léa"), QString::fromUtf8("Zoé"), "Zacharie"});
    ask([](QWidget* w) { clickIn(w, "eleve_Zoé"); });
    QVERIFY2(band().startsWith(QString::fromUtf8("Zoé — ")), qPrintable(band()));
    const QString folder = QFileInfo(ResultsStore::defaultPath()).absolutePath();
    const QString away = folder + "-ailleurs";
    QVERIFY(QDir().rename(folder, away));
    const auto back = qScopeGuard([&] { QDir().rename(away, folder); });
    // Stopped, twice: the end waits, the score goes.
    action("ArreterExercice1")->trigger();
    action("ArreterExercice1")->trigger();
    ask([](QWidget* w) { clickIn(w, "eleve_Léa"); });
    QVERIFY2(band().startsWith(QString::fromUtf8("Léa — Question 1 sur 10")), qPrintable(band()));
    QVERIFY(QDir().rename(away, folder));
    SqliteResultsStore store;
    QTRY_COMPARE_WITH_TIMEOUT(store.series(QString::fromUtf8("Léa")).size(), 1, 10'000);
    QCOMPARE(store.series(QString::fromUtf8("Zoé")).size(), 1);
    QVERIFY(store.series(QString("")).isEmpty());
#endif
}

// A file of a newer Numerilo: practice goes on, and the band says why
// nothing is kept.
void ChooserTest::newerFileSaysWhyInTheBand()
{
    addClass({QString::fromUtf8("Léa"), QString::fromUtf8("Zoé")});
    QVERIFY(Connexion(ResultsStore::defaultPath()).exec("PRAGMA user_version = 99"));
    action("ExerciceCalculer1")->trigger();
    QVERIFY2(band().startsWith(QString::fromUtf8("Question 1 sur 10 — résultats non gardés")), qPrintable(band()));
    QVERIFY2(band().contains(QString::fromUtf8("Les résultats ne sont pas gardés : résultats écrits par une version"
                                               " plus récente de Numerilo.")),
             qPrintable(band()));
}

QTEST_MAIN(ChooserTest)
#include "chooser_test.moc"
