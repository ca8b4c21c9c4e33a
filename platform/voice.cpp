// SPDX-License-Identifier: GPL-3.0-or-later
#include "voice.h"

#include <utility>

// Only the latest text is kept: it replaces any text already waiting. Ready speaks at once and
// drops what waited. NotAsked keeps the text and starts the probe. Starting only keeps the text.
// Every other state drops it silently, and unavailableReason() tells why.
void Voice::say(const QString& text, const QLocale& locale, Request request, int rate)
{
    switch (availability(locale)) {
    case Availability::Ready:
        waiting_.reset();
        speak(text, locale, request, rate);
        return;
    case Availability::NotAsked:
        waiting_ = Waiting{text, locale, request, rate};
        probe();
        return;
    case Availability::Starting:
        waiting_ = Waiting{text, locale, request, rate};
        return;
    default:
        return;
    }
}

void Voice::availabilityChanged()
{
    // The listener hears every change, even when no text waits.
    if (availabilityChanged_)
        availabilityChanged_();
    if (!waiting_)
        return;
    const Availability now = availability(waiting_->locale);
    // Still unanswered: the text keeps waiting for the next change.
    if (now == Availability::Starting || now == Availability::NotAsked)
        return;
    // The text leaves waiting_ whatever the answer, so a voice that cannot speak drops it rather
    // than saying it later.
    const Waiting waiting = *std::exchange(waiting_, std::nullopt);
    if (now == Availability::Ready)
        speak(waiting.text, waiting.locale, waiting.request, waiting.rate);
}

QString Voice::unavailableReason(const QLocale& locale) const
{
    switch (availability(locale)) {
    case Availability::NotBuilt: return QString::fromUtf8("Ce Numerilo a été construit sans synthèse vocale.");
    case Availability::NoEngine: return QString::fromUtf8("Aucun moteur de synthèse vocale n'est installé.");
    case Availability::NotResponding: return QString::fromUtf8("Le moteur de synthèse vocale ne répond pas.");
    case Availability::NoVoice: return noVoiceReason(locale);
    // A voice that speaks or is about to gives an empty reason, which the switch falls through to.
    case Availability::NotAsked:
    case Availability::Starting:
    case Availability::Ready: break;
    }
    return {};
}

// The shared fallback; a system voice can override it to say where voices are added there.
QString Voice::noVoiceReason(const QLocale& locale) const
{
    return QString::fromUtf8("Aucune voix française (%1) n'est installée.").arg(locale.bcp47Name());
}

#ifndef NUMERILO_SPEECH
namespace {

// Built on Linux without speech-dispatcher's client library: the voice
// entries say why nothing is read aloud.
class SilentVoice : public Voice {
public:
    // Never Ready nor NotAsked, so say() neither probes nor speaks.
    Availability availability(const QLocale&) const override { return Availability::NotBuilt; }

protected:
    void speak(const QString&, const QLocale&, Request, int) override {}
};

} // namespace

std::unique_ptr<Voice> makeSystemVoice()
{
    return std::make_unique<SilentVoice>();
}
#endif
