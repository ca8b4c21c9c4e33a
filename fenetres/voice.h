// SPDX-License-Identifier: GPL-3.0-or-later
// A voice that reads the number aloud. The program's is the desktop's speech
// engine through Qt TextToSpeech; tests put a recording one in its place.
#pragma once

#include <QLocale>
#include <QString>

#include <functional>
#include <memory>

class Voice {
public:
    virtual ~Voice() = default;

    // Empty when the voice can speak `locale`'s French, else why it cannot,
    // in words for the user.
    virtual QString unavailableReason(const QLocale& locale) = 0;
    // Says `text` in `locale`'s voice, cutting off whatever it was saying.
    virtual void say(const QString& text, const QLocale& locale) = 0;

    // Called when what unavailableReason() answers may have changed.
    void onAvailabilityChanged(std::function<void()> callback) { availabilityChanged_ = std::move(callback); }

protected:
    void availabilityChanged() const
    {
        if (availabilityChanged_)
            availabilityChanged_();
    }

private:
    std::function<void()> availabilityChanged_;
};

// The desktop's speech engine, started on first use in a thread of its own,
// so that an engine that hangs never freezes the window; without Qt
// TextToSpeech at build time, a voice that says why it is missing.
std::unique_ptr<Voice> makeSystemVoice();
