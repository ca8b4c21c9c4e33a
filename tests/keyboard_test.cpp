// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard on the real main window: key events sent back to back to the
// focused widget, as a keyboard sends them, with the cells read at once.
#include "reference.h"
#include "window_fixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QtTest>

#include <map>
#include <random>

namespace {

// A key as a keyboard reports it: Qt's code, the text the layout gives, the
// modifiers and the XKB key code of the physical key (as on X11 and Wayland).
struct Key {
    Qt::Key code;
    const char* text;
    Qt::KeyboardModifiers modifiers;
    quint32 scanCode;
};

const Qt::KeyboardModifiers kNone = Qt::NoModifier;
const Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
const Qt::KeyboardModifiers kPad = Qt::KeypadModifier;

// The keys the tests type, by name. Digits and letters alone are a US layout;
// "fr…" keys are a French AZERTY layout; "kp…" the keypad.
const std::map<QString, Key> kKeys = {
    {"1", {Qt::Key_1, "1", kNone, 10}},  {"2", {Qt::Key_2, "2", kNone, 11}},
    {"3", {Qt::Key_3, "3", kNone, 12}},  {"4", {Qt::Key_4, "4", kNone, 13}},
    {"5", {Qt::Key_5, "5", kNone, 14}},  {"6", {Qt::Key_6, "6", kNone, 15}},
    {"7", {Qt::Key_7, "7", kNone, 16}},  {"8", {Qt::Key_8, "8", kNone, 17}},
    {"9", {Qt::Key_9, "9", kNone, 18}},  {"0", {Qt::Key_0, "0", kNone, 19}},
    {"us-", {Qt::Key_Minus, "-", kNone, 20}},
    {"us+", {Qt::Key_Plus, "+", kShift, 21}},
    {"e", {Qt::Key_E, "e", kNone, 26}},  {"E", {Qt::Key_E, "E", kShift, 26}},
    {"v", {Qt::Key_V, "v", kNone, 55}},  {"s", {Qt::Key_S, "s", kNone, 39}},
    {"a", {Qt::Key_A, "a", kNone, 38}},  {"p", {Qt::Key_P, "p", kNone, 33}},
    {"r", {Qt::Key_R, "r", kNone, 27}},  {"x", {Qt::Key_X, "x", kNone, 53}},
    {"Return", {Qt::Key_Return, "\r", kNone, 36}},
    {"Escape", {Qt::Key_Escape, "\x1b", kNone, 9}},
    {"Backspace", {Qt::Key_Backspace, "\b", kNone, 22}},
    {"Delete", {Qt::Key_Delete, "\x7f", kNone, 119}},
    {"F5", {Qt::Key_F5, "", kNone, 71}},
    {"ctrl+2", {Qt::Key_2, "", Qt::ControlModifier, 11}},
    {"ctrl+a", {Qt::Key_A, "\x01", Qt::ControlModifier, 38}},
    {"kp5", {Qt::Key_5, "5", kPad, 84}},  {"kp0", {Qt::Key_0, "0", kPad, 90}},
    {"kp+", {Qt::Key_Plus, "+", kPad, 86}}, {"kp-", {Qt::Key_Minus, "-", kPad, 82}},
    {"kpEnter", {Qt::Key_Enter, "\r", kPad, 104}},
    // The French digit row without Shift, then with it.
    {"fr&", {Qt::Key_Ampersand, "&", kNone, 10}}, {"fré", {Qt::Key_Eacute, "é", kNone, 11}},
    {"fr\"", {Qt::Key_QuoteDbl, "\"", kNone, 12}}, {"fr'", {Qt::Key_Apostrophe, "'", kNone, 13}},
    {"fr(", {Qt::Key_ParenLeft, "(", kNone, 14}},  {"fr-", {Qt::Key_Minus, "-", kNone, 15}},
    {"frè", {Qt::Key_Egrave, "è", kNone, 16}},     {"fr_", {Qt::Key_Underscore, "_", kNone, 17}},
    {"frç", {Qt::Key_Ccedilla, "ç", kNone, 18}},   {"frà", {Qt::Key_Agrave, "à", kNone, 19}},
    {"fr⇧1", {Qt::Key_1, "1", kShift, 10}}, {"fr⇧2", {Qt::Key_2, "2", kShift, 11}},
    {"fr⇧6", {Qt::Key_6, "6", kShift, 15}}, {"fr⇧0", {Qt::Key_0, "0", kShift, 19}},
    // Beside the row: = and, with Shift, +; then the AZERTY letter A.
    {"fr+", {Qt::Key_Plus, "+", kShift, 21}}, {"fra", {Qt::Key_A, "a", kNone, 24}},
};

// The button each key presses: the tests' own copy of the keyboard's design.
const std::map<QString, compteur::Button> kKeyButton = [] {
    using compteur::Button;
    std::map<QString, Button> m = {
        {"e", Button::Raz},        {"E", Button::Raz},        {"v", Button::Valider},
        {"Return", Button::Valider}, {"kpEnter", Button::Valider}, {"s", Button::Suivant},
        {"a", Button::Ajouter},    {"fra", Button::Ajouter},  {"us+", Button::Ajouter},
        {"kp+", Button::Ajouter},  {"fr+", Button::Ajouter},  {"p", Button::Precedent},
        {"r", Button::Retrancher}, {"us-", Button::Retrancher}, {"kp-", Button::Retrancher},
        {"kp5", Button::cinq},     {"kp0", Button::zero},     {"Backspace", Button::Effacer},
        {"Delete", Button::Effacer},
    };
    const char* const french[] = {"frà", "fr&", "fré", "fr\"", "fr'", "fr(", "fr-", "frè", "fr_", "frç"};
    for (int d = 0; d <= 9; ++d) {
        const auto digit = static_cast<Button>(static_cast<int>(Button::zero) + d);
        m[QString::number(d)] = digit;
        m[QString::fromUtf8(french[d])] = digit;
    }
    for (const char* shifted : {"fr⇧1", "fr⇧2", "fr⇧6", "fr⇧0"})
        m[QString::fromUtf8(shifted)] = m[QString::fromUtf8(shifted).right(1)];
    return m;
}();

} // namespace

class KeyboardTest : public WindowFixture {
    Q_OBJECT

private slots:
    void keysBackToBack_data();
    void keysBackToBack();
    void keysDuringAPopupGoToThePopup();
    void focusReturnsAfterValidatingByMouse();
    void focusRingIsPlain();
    void randomKeysMatchTheButtons();

private:
    // Sends one key press (and its release, unless held) to the focused widget.
    void send(const QString& name, bool autoRepeat = false, bool release = true);
    void type(const QString& keys);
};

void KeyboardTest::send(const QString& name, bool autoRepeat, bool release)
{
    const auto found = kKeys.find(name);
    if (found == kKeys.end())
        qFatal("no key %s", qPrintable(name));
    const Key& k = found->second;
    // Offscreen, no window manager activates the main window again when a
    // pop-up closes; the keyboard then types into the widget it had focused.
    QWidget* target = QApplication::focusWidget();
    if (!target)
        target = window->focusWidget();
    if (!target)
        qFatal("no widget has the focus");
    const QString text = QString::fromUtf8(k.text);
#if defined(Q_OS_WIN)
    // Windows reports set-1 scan codes: the evdev code, XKB's less 8.
    const quint32 scanCode = k.scanCode - 8;
#else
    const quint32 scanCode = k.scanCode;
#endif
    QKeyEvent press(QEvent::KeyPress, k.code, k.modifiers, scanCode, 0, 0, text, autoRepeat);
    QApplication::sendEvent(target, &press);
    if (!release)
        return;
    QKeyEvent up(QEvent::KeyRelease, k.code, k.modifiers, scanCode, 0, 0, text, autoRepeat);
    QApplication::sendEvent(target, &up);
}

// Keys separated by spaces; "a*20" holds a down for 20 presses, the first one
// real and the rest auto-repeated, then lets it go.
void KeyboardTest::type(const QString& keys)
{
    for (const QString& token : keys.split(' ', Qt::SkipEmptyParts)) {
        const qsizetype star = token.indexOf('*');
        if (star < 0) {
            send(token);
            continue;
        }
        const QString name = token.left(star);
        const int presses = token.mid(star + 1).toInt();
        for (int i = 0; i < presses; ++i)
            send(name, i > 0, i == presses - 1);
    }
}

void KeyboardTest::keysBackToBack_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("popupCount");
    QTest::addColumn<QString>("focus"); // empty: not checked

    const QString enter = QString::fromUtf8("Entrer et valider le nombre !");
    QTest::newRow("quick entry") << "e 1 2 3 4 5 Return" << "12345" << "" << 0 << "Ajouter";
    QTest::newRow("a million") << "e 1 0 0 0 0 0 0 Return" << "1000000" << "" << 0 << "Ajouter";
    QTest::newRow("leading zeros typed") << "E 0 4 5 0 kpEnter" << "450" << "" << 0 << "Ajouter";
    QTest::newRow("quick counting") << "e 9 9 Return a a a us+ s kp+" << "105" << "" << 0
                                    << "Ajouter";
    QTest::newRow("counting down") << "e 1 0 0 Return r us- p kp-" << "96" << "" << 0 << "";
    QTest::newRow("held a") << "e 9 Return a*20" << "29" << "" << 0 << "";
    QTest::newRow("held digit") << "e 7*4 v" << "7777" << "" << 0 << "Ajouter";
    QTest::newRow("held r past zero") << "e 1 0 Return r*12" << "0" << "" << 1 << "";
    QTest::newRow("Enter twice") << "e 4 5 Return Return" << "45" << "" << 0 << "Ajouter";
    QTest::newRow("Enter after counting") << "e 4 5 Return a Return kpEnter" << "46" << "" << 0
                                          << "Ajouter";
    QTest::newRow("disabled at start") << "7 v Return kp5" << "" << "" << 0 << "Ajouter";
    QTest::newRow("digits once validated") << "e 1 2 Return 3 kp5 fr&" << "12" << "" << 0 << "";
    QTest::newRow("a tenth digit") << "e 1 2 3 4 5 6 7 8 9 1 a" << "123456789" << enter << 0 << "";
    // Taken back, the ninth digit is keyed again, and the number goes on.
    QTest::newRow("Backspace after a tenth digit") << "e 1 2 3 4 5 6 7 8 9 1 Backspace 5 Return" << "123456785" << ""
                                                   << 0 << "Ajouter";
    QTest::newRow("Delete, held") << "e 1 2 3 4 Delete*3 7 Return" << "17" << "" << 0 << "Ajouter";
    QTest::newRow("Backspace once validated") << "e 1 2 Return Backspace" << "12" << "" << 0 << "Ajouter";
    QTest::newRow("French row") << "e fr& fré fr\" fr' fr( fr- frè fr_ frç" << "123456789"
                                << enter << 0 << "";
    QTest::newRow("French zero") << "e frà fr& frà Return" << "10" << "" << 0 << "Ajouter";
    QTest::newRow("French row with Shift") << "e fr⇧1 fr⇧2 fr⇧0 Return" << "120" << "" << 0
                                           << "Ajouter";
    QTest::newRow("French 6 never counts down") << "e fr& frà Return fr- fr⇧6 fr- fr-" << "10"
                                                << "" << 0 << "";
    QTest::newRow("French + and a") << "e 5 Return fr+ fra us- kp+ kp-" << "6" << "" << 0 << "";
    QTest::newRow("modifiers and noise") << "e 1 ctrl+2 ctrl+a x F5 Escape 2" << "12" << enter << 0
                                         << "";
    QTest::newRow("step before a number") << "a s p r" << "" << "" << 1 << "";
}

void KeyboardTest::keysBackToBack()
{
    QFETCH(QString, keys);
    QFETCH(QString, number);
    QFETCH(QString, message);
    QFETCH(int, popupCount);
    QFETCH(QString, focus);
    type(keys);
    QCOMPARE(shown(), number);
    QCOMPARE(label("messagevalid")->text(), message);
    QCOMPARE(int(popups.size()), popupCount);
    if (!focus.isEmpty())
        QCOMPARE(QApplication::focusWidget(), button(qPrintable(focus)));
}

// "a" at start opens a pop-up; what is typed while it is open goes to the
// box, and a key sent straight to the panel behind it does nothing.
void KeyboardTest::keysDuringAPopupGoToThePopup()
{
    QString seenWhileOpen;
    whilePopupOpen = [&] {
        QVERIFY(QApplication::activeModalWidget());
        type("e 1 s p r");
        QKeyEvent straight(QEvent::KeyPress, Qt::Key_E, Qt::NoModifier, 26, 0, 0, "e");
        QApplication::sendEvent(window.get(), &straight);
        seenWhileOpen = shown() + "|" + label("messagevalid")->text();
    };
    type("a");
    QCOMPARE(seenWhileOpen, QString("|"));
    QCOMPARE(popups.size(), std::size_t(1));
    QCOMPARE(popups[0].text, QString("Entrer un nombre."));
    // The refusal disabled the counting buttons: their keys do nothing now.
    whilePopupOpen = nullptr;
    type("s p r a");
    QCOMPARE(popups.size(), std::size_t(1));
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void KeyboardTest::focusReturnsAfterValidatingByMouse()
{
    QTest::mouseClick(button("Raz"), Qt::LeftButton);
    QTest::mouseClick(button("quatre"), Qt::LeftButton);
    QTest::mouseClick(button("Valider"), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), button("Ajouter"));
    type("a");
    QCOMPARE(shown(), QString("5"));
}

// The focused button is ringed in orange, plain on the navy and on the grey.
void KeyboardTest::focusRingIsPlain()
{
    const QColor orange(255, 140, 0);
    QPushButton* ajouter = button("Ajouter");
    QVERIFY(ajouter->hasFocus());
    const QImage focused = ajouter->grab().toImage();
    const int dpr = qRound(focused.devicePixelRatio());
    for (QPoint at : {QPoint(1, 1), QPoint(ajouter->width() / 2, 1), QPoint(1, ajouter->height() / 2),
                      QPoint(ajouter->width() - 2, ajouter->height() - 2)})
        QCOMPARE(focused.pixelColor(at * dpr), orange);
    button("Raz")->setFocus();
    QVERIFY(ajouter->grab().toImage().pixelColor(QPoint(ajouter->width() / 2, 1) * dpr) != orange);
}

// Thousands of keys back to back, drawn from every kind above, against the
// counter's reference driven by the buttons those keys stand for.
void KeyboardTest::randomKeysMatchTheButtons()
{
    QStringList names;
    for (const auto& entry : kKeys)
        names.append(entry.first);
    std::mt19937 rng(20261215);
    std::uniform_int_distribution<qsizetype> pick(0, names.size() - 1);
    std::uniform_int_distribution<int> repeat(1, 4);
    compteur::Reference reference;
    for (int i = 0; i < 4000; ++i) {
        const QString name = names[pick(rng)];
        // Counting keys are held now and then, so that long carries occur.
        const int presses = kKeyButton.count(name) ? repeat(rng) : 1;
        for (int n = 0; n < presses; ++n) {
            const auto b = kKeyButton.find(name);
            if (b != kKeyButton.end() && reference.enabled[static_cast<std::size_t>(b->second)])
                reference.apply(b->second);
            send(name, n > 0, n == presses - 1);
        }
        QCOMPARE(shown(), QString::fromStdString(reference.display()));
        QCOMPARE(label("messagevalid")->text(),
                 QString::fromStdString(reference.messageLine));
        QCOMPARE(window->counter().nombrevalide, reference.nombrevalide);
        QCOMPARE(popups.size(), reference.popupCount);
    }
}

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
