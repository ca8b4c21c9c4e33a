// SPDX-License-Identifier: GPL-3.0-or-later
// The main and author windows against their design, offscreen: every
// control's place, caption, font and colour, the tab order, the scaling of
// the whole panel, what a screen reader is told, and the pictures.
#include "application.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QtTest>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

const QColor kYellow(255, 255, 0);
const QColor kLime(0, 255, 0);
const QColor kAqua(0, 255, 255);
const QColor kRed(255, 0, 0);
const QColor kSilver(192, 192, 192);

} // namespace

class DesignTest : public WindowFixture {
    Q_OBJECT

private slots:
    void windowMatchesDesign();
    void controlsMatchDesign_data();
    void controlsMatchDesign();
    void tabOrderAndInitialFocus();
    void digitsShowWhole();
    void panelScalesWithTheWindow_data();
    void panelScalesWithTheWindow();
    void accessibleNamesAndNumber();
    void screenReaderHearsEachStep_data();
    void screenReaderHearsEachStep();
    void oneVoiceWithAScreenReader();
    void announcementWaitsForTheFocus();
    void picturesAreSharpAtTheScreensDensity();
};

void DesignTest::windowMatchesDesign()
{
    QCOMPARE(window->objectName(), QString("Compteur"));
    QCOMPARE(window->windowTitle(),
             QString::fromUtf8("Numerilo (Compteur) (L'équipe Numerilo, décembre 2026)"));
    QCOMPARE(window->size(), QSize(444, 339));
    QCOMPARE(window->pos(), QPoint(197, 120));
    QCOMPARE(window->grab().toImage().pixelColor(2, 2), QColor(0, 0, 128));
    QCOMPARE(author->grab().toImage().pixelColor(2, 2), QColor(0, 0, 128));
    QCOMPARE(window->font().family(), QString("MS Sans Serif"));
    QCOMPARE(window->font().pixelSize(), 11);
    QVERIFY(!window->windowIcon().isNull());
    QCOMPARE(QApplication::applicationName(), QString("Numerilo"));
    QVERIFY(QApplication::applicationDisplayName() == QApplication::applicationName());

    QCOMPARE(author->objectName(), QString("Form3"));
    QCOMPARE(author->windowTitle(), QString("Auteur"));
    QVERIFY(!author->isVisible());
    QCOMPARE(author->size(), QSize(191, 181));
    auto* credit = author->findChild<QLabel*>("Label2");
    QCOMPARE(credit->text(), QString::fromUtf8("L'équipe Numerilo\ndécembre 2026"));
    QCOMPARE(credit->pos(), QPoint(49, 38));
    QCOMPARE(credit->palette().color(QPalette::WindowText), kSilver);
    auto* copyright = author->findChild<QLabel*>("Label1");
    QCOMPARE(copyright->text(), QString::fromUtf8("©"));
    QCOMPARE(copyright->pos(), QPoint(32, 35));
    QVERIFY(copyright->width() >= 11 && copyright->height() >= 20);
    QCOMPARE(copyright->font().pixelSize(), 16);
    auto* back = author->findChild<QPushButton*>("Button1");
    QCOMPARE(back->text(), QString("&Retour"));
    QCOMPARE(back->geometry(), QRect(58, 109, 75, 25));
    QCOMPARE(back->cursor().shape(), Qt::PointingHandCursor);
}

void DesignTest::controlsMatchDesign_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QColor>("colour"); // invalid for buttons
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("enabled");

    auto heading = [](const char* name, QRect r, const char* text, QColor c) {
        QTest::newRow(name) << r << QString::fromUtf8(text) << c << 11 << false << true;
    };
    heading("Milliards", {73, 17, 34, 13}, "Millions", kYellow);
    heading("Label1", {157, 17, 21, 13}, "Mille", kLime);
    heading("Label2", {216, 17, 67, 13}, "Unités simples", kAqua);
    heading("Label3", {59, 34, 6, 13}, "c", kYellow);
    heading("Label4", {83, 34, 6, 13}, "d", kYellow);
    heading("Label5", {107, 34, 6, 13}, "u", kYellow);
    heading("Label6", {139, 34, 6, 13}, "c", kLime);
    heading("Label7", {164, 34, 6, 13}, "d", kLime);
    heading("Label8", {187, 34, 6, 13}, "u", kLime);
    heading("Label9", {220, 34, 6, 13}, "c", kAqua);
    heading("Label10", {243, 34, 6, 13}, "d", kAqua);
    heading("Label11", {267, 34, 6, 13}, "u", kAqua);

    const std::pair<int, QColor> cells[] = {{264, kAqua}, {240, kAqua}, {216, kAqua},
                                            {184, kLime}, {160, kLime}, {136, kLime},
                                            {104, kYellow}, {80, kYellow}, {56, kYellow}};
    for (int i = 0; i < 9; ++i)
        QTest::newRow(kCellNames[i]) << QRect(cells[i].first, 56, 7, 24) << QString()
                                     << cells[i].second << 21 << true << true;
    QTest::newRow("messagevalid") << QRect(46, 289, 3, 15) << QString() << kRed << 13 << true
                                  << true;

    auto button = [](const char* name, const char* text, QRect r, bool on) {
        QTest::newRow(name) << r << QString::fromUtf8(text) << QColor() << 11 << false << on;
    };
    button("Ajouter", "&Ajouter 1", {296, 241, 113, 33}, true);
    button("sept", "&7", {56, 96, 33, 33}, false);
    button("huit", "&8", {112, 96, 33, 33}, false);
    button("un", "&1", {56, 192, 33, 33}, false);
    button("deux", "&2", {112, 192, 33, 33}, false);
    button("neuf", "&9", {168, 96, 33, 33}, false);
    button("cinq", "&5", {111, 145, 33, 33}, false);
    button("six", "&6", {168, 144, 33, 33}, false);
    button("quatre", "&4", {56, 143, 33, 33}, false);
    button("trois", "&3", {168, 192, 33, 33}, false);
    button("zero", "&0", {56, 240, 33, 33}, false);
    button("Raz", "&Entrer un nombre", {297, 48, 112, 33}, true);
    button("Suivant", "Nombre qui &suit", {296, 144, 113, 33}, true);
    button("Precedent", "Nombre qui &précède", {296, 96, 113, 33}, true);
    button("Valider", "&Valider", {112, 240, 90, 33}, false);
    button("Retrancher", "&Retrancher 1", {296, 193, 113, 33}, true);
    // Beside the 9, in the digits' font, off until a digit is keyed.
    QTest::newRow("Effacer") << QRect(224, 96, 33, 33) << QString::fromUtf8("⌫") << QColor() << 17 << true << false;
}

void DesignTest::controlsMatchDesign()
{
    QFETCH(QRect, rect);
    QFETCH(QString, caption);
    QFETCH(QColor, colour);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(bool, enabled);
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    auto* widget = window->findChild<QWidget*>(name);
    QVERIFY2(widget, qPrintable(name));
    QCOMPARE(widget->objectName(), name);
    QCOMPARE(widget->font().pixelSize(), pixels);
    QCOMPARE(widget->font().bold(), bold);
    QCOMPARE(widget->isEnabled(), enabled);
    if (auto* b = qobject_cast<QPushButton*>(widget)) {
        QCOMPARE(b->geometry(), rect);
        QCOMPARE(b->text(), caption);
        QCOMPARE(b->cursor().shape(), Qt::PointingHandCursor);
        return;
    }
    auto* l = qobject_cast<QLabel*>(widget);
    QVERIFY(l);
    QCOMPARE(l->text(), caption);
    QCOMPARE(l->palette().color(QPalette::WindowText), colour);
    // Labels grow with their text from their left, top corner.
    QCOMPARE(l->pos(), rect.topLeft());
    QVERIFY(l->width() >= rect.width() && l->height() >= rect.height());
    if (caption.isEmpty())
        QCOMPARE(l->size(), rect.size());
    else
        QVERIFY(l->width() >= l->fontMetrics().horizontalAdvance(caption));
}

void DesignTest::tabOrderAndInitialFocus()
{
    const QStringList expected = {"Ajouter", "sept", "huit",    "un",        "deux",
                                  "neuf",    "cinq", "six",     "quatre",    "trois",
                                  "zero",    "Raz",  "Suivant", "Precedent", "Valider",
                                  "Retrancher", "virgule", "Effacer"};
    QStringList chain;
    QWidget* w = button("Ajouter");
    do {
        if (qobject_cast<QPushButton*>(w))
            chain.append(w->objectName());
        w = w->nextInFocusChain();
    } while (w != button("Ajouter"));
    QCOMPARE(chain, expected);
    QCOMPARE(QApplication::focusWidget(), button("Ajouter"));

    // At start the first button answers that there is no number yet.
    QTest::keyClick(button("Ajouter"), Qt::Key_Space);
    QCOMPARE(popups.size(), std::size_t(1));
    QCOMPARE(popups[0].text, QString("Entrer un nombre."));
}

void DesignTest::digitsShowWhole()
{
    click("Raz");
    keyNumber("888888888");
    for (const char* name : kCellNames) {
        QLabel* cell = label(name);
        QVERIFY2(cell->width() >= cell->fontMetrics().horizontalAdvance("8"), name);
        QVERIFY2(cell->height() >= cell->fontMetrics().height(), name);
    }
    // Each class's digits stay left of the next class's first digit.
    QVERIFY(label("Udemillions")->geometry().right() < label("Cdemille")->x());
    QVERIFY(label("Udemille")->geometry().right() < label("Centaines")->x());
}

void DesignTest::panelScalesWithTheWindow_data()
{
    // The scale, "&Ajouter 1" and the digits' and buttons' font sizes that a
    // window size gives, worked out by hand; 0 where only the panel's
    // properties are checked.
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QRect>("ajouter");
    QTest::addColumn<int>("digitPixels");
    QTest::addColumn<int>("buttonPixels");
    QTest::newRow("design") << QSize(444, 339) << 1.0 << QRect(296, 241, 113, 33) << 21 << 11;
    QTest::newRow("double") << QSize(888, 678) << 2.0 << QRect(592, 482, 226, 66) << 42 << 22;
    // Taller than the design's proportions: centred from top to bottom.
    QTest::newRow("one and a half, taller") << QSize(666, 600) << 1.5 << QRect(444, 407, 170, 50) << 32 << 17;
    // Wider: centred from left to right, at the design's size.
    QTest::newRow("wider") << QSize(1000, 339) << 1.0 << QRect(574, 241, 113, 33) << 21 << 11;
    QTest::newRow("half") << QSize(222, 170) << 0.5 << QRect(148, 121, 57, 17) << 11 << 6;
    QTest::newRow("odd") << QSize(517, 411) << 0.0 << QRect(345, 289, 132, 38) << 24 << 13;
    QTest::newRow("tiny") << QSize(10, 10) << 0.5 << QRect() << 11 << 6;
    QTest::newRow("huge") << QSize(4000, 3000) << 0.0 << QRect() << 0 << 0;
}

void DesignTest::panelScalesWithTheWindow()
{
    QFETCH(QSize, requested);
    QFETCH(double, scale);
    QFETCH(QRect, ajouter);
    QFETCH(int, digitPixels);
    QFETCH(int, buttonPixels);
    click("Raz");
    keyNumber("888888888");
    window->resize(requested);
    const QSize size = window->size();
    // Never below half the design.
    QVERIFY(size.width() >= 222 && size.height() >= 169);
    if (scale > 0)
        QCOMPARE(window->scale(), scale);
    if (!ajouter.isNull())
        QCOMPARE(button("Ajouter")->geometry(), ajouter);
    if (digitPixels > 0) {
        QCOMPARE(label("Unites")->font().pixelSize(), digitPixels);
        QCOMPARE(button("sept")->font().pixelSize(), buttonPixels);
    }
    // The panel keeps its proportions: the keypad's keys stay square and
    // the right-hand column's buttons share their left edge and width.
    for (const char* key : {"sept", "zero", "neuf"})
        QVERIFY(qAbs(button(key)->width() - button(key)->height()) <= 1);
    for (const char* name : {"Suivant", "Precedent", "Retrancher"}) {
        QCOMPARE(button(name)->x(), button("Ajouter")->x());
        QCOMPARE(button(name)->width(), button("Ajouter")->width());
    }
    // Everything seen stays inside the window.
    for (QWidget* w : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->isVisible() && !w->size().isEmpty())
            QVERIFY2(window->rect().contains(w->geometry()), qPrintable(w->objectName()));
    }

    // The digits still read left to right, each whole, none over the next.
    for (int p = 9; p >= 2; --p) {
        const QRect higher = label(kCellNames[p - 1])->geometry();
        const QRect lower = label(kCellNames[p - 2])->geometry();
        QVERIFY2(higher.right() < lower.left(), kCellNames[p - 1]);
    }
    // No two buttons overlap.
    const QList<QPushButton*> all = window->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly);
    for (qsizetype i = 0; i < all.size(); ++i)
        for (qsizetype j = i + 1; j < all.size(); ++j)
            QVERIFY2(!all[i]->geometry().intersects(all[j]->geometry()),
                     qPrintable(all[i]->objectName() + " " + all[j]->objectName()));

    // Back to the design size, everything is where the design puts it.
    window->resize(444, 339);
    QCOMPARE(button("Retrancher")->geometry(), QRect(296, 193, 113, 33));
    QCOMPARE(label("Dizaines")->pos(), QPoint(240, 56));
    QCOMPARE(label("Dizaines")->font().pixelSize(), 21);
}

void DesignTest::accessibleNamesAndNumber()
{
    const char* const columns[] = {"unités",
                                   "dizaines",
                                   "centaines",
                                   "unités de mille",
                                   "dizaines de mille",
                                   "centaines de mille",
                                   "unités de millions",
                                   "dizaines de millions",
                                   "centaines de millions"};
    auto text = [](QObject* object, QAccessible::Text kind) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
        return face ? face->text(kind) : QString("(no interface)");
    };
    QCOMPARE(text(window.get(), QAccessible::Description), QString::fromUtf8("Aucun nombre affiché"));
    click("Raz");
    keyNumber("1");
    for (int i = 0; i < 6; ++i)
        click("zero");
    // While keying, each cell's name is its column with its digit, for a
    // screen reader's review of the row; its description is the digit.
    for (int p = 1; p <= 9; ++p) {
        QLabel* cell = label(kCellNames[p - 1]);
        const QString digit = p <= 6 ? QString("0") : p == 7 ? QString("1") : QString();
        QCOMPARE(text(cell, QAccessible::Name),
                 QString::fromUtf8(columns[p - 1]) + (digit.isEmpty() ? "" : " : " + digit));
        QCOMPARE(text(cell, QAccessible::Description),
                 p <= 6 ? QString("0") : p == 7 ? QString("1") : QString("vide"));
    }
    // Once validated, the digit and the number of the column's units.
    click("Valider");
    // Told with plain spaces: a speech engine reads the tooltip's grouping
    // as three numbers.
    QCOMPARE(text(label("Unites"), QAccessible::Description),
             QString::fromUtf8("chiffre des unités : 0\nnombre d'unités : 1 000 000"));
    QCOMPARE(text(label("Udemillions"), QAccessible::Description),
             QString::fromUtf8("chiffre des unités de millions : 1\nnombre d'unités de millions : 1"));
    QCOMPARE(text(label("Ddemillions"), QAccessible::Description), QString("vide"));
    QCOMPARE(text(window.get(), QAccessible::Description),
             QString::fromUtf8("Nombre affiché : 1 000 000"));
    click("Precedent");
    QCOMPARE(text(window.get(), QAccessible::Description),
             QString::fromUtf8("Nombre affiché : 999 999"));
    QCOMPARE(text(label("Udemillions"), QAccessible::Description), QString("vide"));
    QCOMPARE(text(label("Udemillions"), QAccessible::Name), QString::fromUtf8("unités de millions"));
    QCOMPARE(text(label("Udemille"), QAccessible::Name), QString::fromUtf8("unités de mille : 9"));
    // The main window is a window named by its title, not a filler.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(window.get());
    QCOMPARE(face->role(), QAccessible::Window);
    QCOMPARE(face->text(QAccessible::Name), window->windowTitle());
}

namespace {
// The notifications shown while a screen reader listened, by their text.
QStringList gHeard;
void recordAccessibleEvent(QAccessibleEvent* event)
{
    if (event->type() != QAccessible::ObjectShow)
        return;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(event->object());
    if (face && face->role() == QAccessible::Notification)
        gHeard << face->text(QAccessible::Name);
}
} // namespace

void DesignTest::screenReaderHearsEachStep_data()
{
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QStringList>("heard");
    const QString start = QStringLiteral("Entrer et valider le nombre !");
    // The digits keyed are the screen reader's own echo.
    QTest::newRow("new number") << QStringList{"Raz", "un", "deux"} << QStringList{start};
    QTest::newRow("validated") << QStringList{"Raz", "sept", "un", "deux", "zero", "Valider"}
                               << QStringList{start, "7 120"};
    QTest::newRow("validated empty")
        << QStringList{"Raz", "Valider"}
        << QStringList{start, QString::fromUtf8("Aucun nombre affiché. Entrer un nombre !")};
    QTest::newRow("steps") << QStringList{"Raz", "neuf", "Valider", "Suivant", "Retrancher", "Retrancher"}
                           << QStringList{start, "9", "10", "9", "8"};
    // A refusal is its pop-up's to say; the number has not changed.
    QTest::newRow("refused") << QStringList{"Raz", "zero", "Valider", "Precedent"}
                             << QStringList{start, "0"};
}

// What a screen reader says after each press, once a press at the most.
void DesignTest::screenReaderHearsEachStep()
{
    QFETCH(QStringList, buttons);
    QFETCH(QStringList, heard);
    gHeard.clear();
    // As when a screen reader is listening.
    QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(platform);
    platform->setActive(true);
    QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(recordAccessibleEvent);
    for (const QString& name : buttons)
        button(qPrintable(name))->click();
    QAccessible::installUpdateHandler(previous);
    platform->setActive(false);
    QCOMPARE(gHeard, heard);
}

// A screen reader says what is announced: Numerilo's own voice then says
// neither the steps nor the questions, only what H asks for. Qt's
// accessibility alone, on for a magnifier or an on-screen keyboard, is no
// screen reader: the voice speaks, and follows the screen reader stopped.
void DesignTest::oneVoiceWithAScreenReader()
{
    QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(platform);
    platform->setActive(true);
    screenReaderOn = true;
    action("VoixAuto1")->trigger();
    type("e12\n+");
    action("ExerciceChiffre1")->trigger();
    type("4\n");
    QVERIFY(said.empty());
    window->findChild<QAction*>("ArreterExercice1")->trigger();
    window->findChild<QAction*>("ArreterExercice1")->trigger();
    type("eh");
    QCOMPARE(said.size(), std::size_t(0));
    type("7\nh");
    QCOMPARE(said.size(), std::size_t(1));
    screenReaderOn = false;
    type("+");
    QCOMPARE(said.size(), std::size_t(2));
    QCOMPARE(said.back().text, QString("huit"));
    action("ExerciceChiffre1")->trigger();
    QCOMPARE(said.size(), std::size_t(3));
    QVERIFY2(said.back().text.startsWith("Dans "), qPrintable(said.back().text));
    QVERIFY(QAccessible::isActive());
    platform->setActive(false);
}

// Chosen from a menu, a question is announced once the window has the
// focus back: a screen reader reading the window anew drops what came before.
void DesignTest::announcementWaitsForTheFocus()
{
    QWidget* annonce = window->findChild<QWidget*>("annonce");
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
    action("ExerciceChiffre1")->trigger();
    QCOMPARE(annonce->accessibleName(), QString());
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QVERIFY2(annonce->accessibleName().startsWith("Question 1 sur 10. Dans "), qPrintable(annonce->accessibleName()));
}

void DesignTest::picturesAreSharpAtTheScreensDensity()
{
    const qreal density = window->devicePixelRatio();
    const QPixmap monogram = label("Image1")->pixmap();
    QCOMPARE(monogram.devicePixelRatio(), density);
    QCOMPARE(monogram.size(), QSize(32, 32) * density);
    // Both drawings are there, so neither is blown up from the other at 2x.
    for (const char* name : {"monogramme", "icone"}) {
        const QList<QSize> sizes = artwork(name).availableSizes();
        QVERIFY2(sizes.contains(QSize(32, 32)) && sizes.contains(QSize(64, 64)), name);
    }
    // The window icon's 2x drawing is read only where a screen needs it.
    const QList<QSize> iconSizes = QApplication::windowIcon().availableSizes();
    QVERIFY(iconSizes.contains(QSize(32, 32)));
    QCOMPARE(iconSizes.contains(QSize(64, 64)), qApp->devicePixelRatio() > 1);
}

QTEST_MAIN(DesignTest)
#include "design_test.moc"
