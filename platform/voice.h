// SPDX-License-Identifier: GPL-3.0-or-later
// A voice that reads the number aloud. The program's is the desktop's speech
// engine, speech-dispatcher on Linux and SAPI on Windows; tests put a
// recording one in its place.
#pragma once

#include <QLocale>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class Voice {
public:
    enum class Availability {
        NotAsked,      // probe() has not been called
        Starting,      // probe() has been called and not yet answered
        NotBuilt,      // built without speech-dispatcher's client library
        NoEngine,      // no speech engine installed
        NotResponding, // the engine failed to start
        NoVoice,       // no voice for the locale's French
        Ready,
    };

    // Who wants the text said. Asked for (H), it waits its turn behind
    // another program's speech; said on the program's own (a step, a
    // question), it gives way to anyone speaking. Neither ever cuts another
    // program off.
    enum class Request { Asked, Own };

    // How fast, from -100 to 100, the voice's usual rate 0: numbers to
    // write down are said a little slower.
    static constexpr int kUsualRate = 0;
    static constexpr int kDictationRate = -25;

    virtual ~Voice() = default;

    // What the voice can do for `locale`'s French, as far as it knows.
    virtual Availability availability(const QLocale& locale) const = 0;
    // Asks the engine what it offers, once, without waiting for it; the
    // answer comes through onAvailabilityChanged().
    virtual void probe() {}
    // Says `text` in `locale`'s voice, cutting off whatever it was saying;
    // returns at once, whatever the engine does. Before the engine is ready
    // it is started, and the latest text waits for it: a pupil who stepped
    // five times hears the last number, not five.
    void say(const QString& text, const QLocale& locale, Request request, int rate = kUsualRate);

    // Empty when the voice speaks or is starting, else why it cannot speak,
    // for the user.
    QString unavailableReason(const QLocale& locale) const;
    // The name of the voice that speaks `locale`'s French, where the engine
    // gives it (SAPI); empty otherwise.
    virtual QString voiceName(const QLocale&) const { return {}; }

    // Called when availability() may have changed.
    void onAvailabilityChanged(std::function<void()> callback) { availabilityChanged_ = std::move(callback); }

protected:
    // Speaks with the engine, ready for `locale`.
    virtual void speak(const QString& text, const QLocale& locale, Request request, int rate) = 0;
    // Why there is no voice for `locale`'s French: where to add one differs
    // with the system.
    virtual QString noVoiceReason(const QLocale& locale) const;
    // To be called when availability() may have changed: a waiting text is
    // said once the engine is ready, or dropped if it cannot speak.
    void availabilityChanged();

private:
    struct Waiting {
        QString text;
        QLocale locale;
        Request request;
        int rate;
    };
    std::optional<Waiting> waiting_;
    std::function<void()> availabilityChanged_;
};

// The desktop's speech engine, in a thread of its own started by the first
// probe(), so that an engine that hangs never freezes the window; built on
// Linux without speech-dispatcher's client library, a voice that says why it
// is missing.
std::unique_ptr<Voice> makeSystemVoice();
