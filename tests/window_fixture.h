// SPDX-License-Identifier: GPL-3.0-or-later
// What the window tests share: a fresh main and author window for each test,
// shown and active; the controls by name; every pop-up recorded and closed
// by its OK as soon as it shows; and the file URLs the program asks the
// desktop to open.
#pragma once

#include "Unit1.h"
#include "Unit3.h"
#include "compteur/buttons.h"
#include "screen_reader.h"
#include "typographie.h"
#include "voice.h"

#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>

#include <array>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <vector>

// Cell names by position 1 to 9.
inline const char* const kCellNames[] = {"Unites",      "Dizaines",    "Centaines",
                                         "Udemille",    "Ddemille",    "Cdemille",
                                         "Udemillions", "Ddemillions", "Cdemillions"};

// Button names in the order of compteur::Button.
inline constexpr auto kButtonNames = [] {
    std::array<const char*, compteur::kButtonCount> names{};
    for (std::size_t i = 0; i < names.size(); ++i)
        names[i] = compteur::kButtons[i].name;
    return names;
}();

// An expected text written with plain spaces, in the program's typography.
inline QString french(const QString& plain)
{
    return QString::fromStdString(compteur::insecables(plain.toStdString()));
}

// What a screen reader is told of a shown text: plain spaces only, and a
// space for a hyphen between letters ("quatre vingt douze").
inline QString told(QString shown)
{
    shown.replace(QChar(0x00a0), QLatin1Char(' ')).replace(QChar(0x202f), QLatin1Char(' '));
    for (qsizetype i = 1; i + 1 < shown.size(); ++i)
        if (shown[i] == QLatin1Char('-') && shown[i - 1].isLetter() && shown[i + 1].isLetter())
            shown[i] = QLatin1Char(' ');
    return shown;
}

struct PopupSeen {
    QString text;
    QString title;
    QStringList buttons;
    QMessageBox::Icon icon;
    bool modal;
    // Each button's enabled flag while the box was open.
    std::map<QString, bool> enabled;
    QWidget* owner;
    Qt::WindowFlags flags;
    int width;
    // The centre of its frame once it is shown.
    QPoint centre;
};

// What the program asked the voice to say, and in which French.
struct Said {
    QString text;
    QLocale locale;
    Voice::Request request;
    int rate;
};

// A voice that records instead of speaking; while `missing`, it has no
// voice for any French. Like the desktop's, it starts at its first probe();
// a held one stays starting until started().
class RecordingVoice : public Voice {
public:
    RecordingVoice(std::vector<Said>& said, const bool& missing, bool held = false)
        : said_(said), missing_(missing), held_(held)
    {
    }
    Availability availability(const QLocale&) const override
    {
        return missing_ ? Availability::NoVoice : state_;
    }
    void probe() override
    {
        if (state_ != Availability::NotAsked)
            return;
        state_ = Availability::Starting;
        if (!held_)
            started();
    }
    void started()
    {
        state_ = Availability::Ready;
        availabilityChanged();
    }

protected:
    void speak(const QString& text, const QLocale& locale, Request request, int rate) override
    {
        said_.push_back({text, locale, request, rate});
    }

private:
    std::vector<Said>& said_;
    const bool& missing_;
    bool held_;
    Availability state_ = Availability::NotAsked;
};

class WindowFixture : public QObject {
    Q_OBJECT

public slots:
    // Receives the file URLs that the program asks the desktop to open.
    void openUrl(const QUrl& url) { opened.append(url); }

protected slots:
    void initTestCase();
    void init();
    void cleanup();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

    QPushButton* button(const char* name) const;
    // The context menu, PopupMenu1, opened and closed by its key first if
    // it has never been opened.
    QMenu* menu() const;
    // A menu entry, found as a person finds it: the menu opened first,
    // since an entry without a key is made with the menu.
    QAction* action(const char* name) const;
    // The files the desktop was asked to open, in order.
    QList<QUrl> openedByDesktop() const;
    // The desktop's opener starts, and exits with `status`.
    void setOpenerStatus(int status);
    QLabel* label(const char* name) const { return window->findChild<QLabel*>(name); }
    // The register as it reads, highest position first, with the comma of
    // a decimal number: "45,20".
    QString shown() const;
    // Clicks the button at a person's pace: kPace after the last press.
    void click(const char* name);
    // The program started again, with the choices it kept, and a recording
    // voice (held while starting if `voiceHeld`), which it returns: never the
    // desktop's, whose daemon would outlive the test.
    RecordingVoice* startAgain(bool voiceHeld = false);
    // The main and author windows, with a recording voice and a screen
    // reader of the test's own: never the desktop's.
    RecordingVoice* makeWindow(bool voiceHeld);
    // Clicks the digit keys of `digits` in turn.
    void keyNumber(const char* digits);
    // Types on the focused widget, back to back: digits, letters, '+' and
    // '-' as they are, '\n' Return, 'U' Page Up, 'D' Page Down, ' ' the
    // space bar, '\b' Backspace, 'X' Delete; each key `pace` after the
    // last on the window's clock.
    void type(const QString& keys, std::chrono::milliseconds pace = kPace);
    // The time the window's clock gives, moved on by the test alone: a
    // person's pace, a second between two presses, is past the settling
    // time after a verdict.
    static constexpr std::chrono::milliseconds kPace{1000};
    void elapse(std::chrono::milliseconds time) { now += time; }
    std::chrono::steady_clock::time_point now{};

    QTemporaryDir settingsFolder;
    // Holds the desktop opener of the tests' own, first on PATH.
    QTemporaryDir openerFolder;
    std::unique_ptr<TCompteur> window;
    std::unique_ptr<TForm3> author;
    std::vector<PopupSeen> popups;
    // Run while a pop-up is open, before it is closed.
    std::function<void()> whilePopupOpen;
    QList<QUrl> opened;
    std::vector<Said> said;
    // Whether the recording voice lacks every French.
    bool voiceMissing = false;
    // Whether a screen reader runs, as the window is told at each need.
    bool screenReaderOn = false;
};
