// SPDX-License-Identifier: GPL-3.0-or-later
// The speech thread over a SAPI engine. COM lives on that thread alone; the
// window only hands it the latest text. Our voice object is of normal
// priority, so what we say waits for another program's speech to end and
// never cuts it off; PurgeBeforeSpeak empties only our own object's queue.
#include "sapi_speaker.h"

#include "compteur/groupes.h"
#include "speech_thread.h"

#include <optional>
#include <string>
#include <utility>

namespace sapi {

unsigned lcid(const QLocale& locale)
{
    switch (locale.territory()) {
    case QLocale::Belgium: return 0x80C;
    case QLocale::Switzerland: return 0x100C;
    default: return 0x40C;
    }
}

long sapiRate(int rate)
{
    return rate / 10;
}

int chooseVoice(const std::vector<InstalledVoice>& voices, unsigned lcid)
{
    // The low ten bits of an LCID are its language: 0x0C is French.
    auto rank = [lcid](unsigned language) {
        return language == lcid ? 3 : language == 0x40C ? 2 : (language & 0x3FF) == 0x0C ? 1 : 0;
    };
    int best = -1;
    int bestRank = 0;
    for (std::size_t i = 0; i < voices.size(); ++i) {
        for (unsigned language : voices[i].languages) {
            if (rank(language) > bestRank) {
                bestRank = rank(language);
                best = static_cast<int>(i);
            }
        }
    }
    return best;
}

namespace {

struct Text {
    std::u16string utf16;
    unsigned lcid;
    long rate;
};

class SapiVoice : public ThreadedVoice<Text> {
public:
    explicit SapiVoice(std::function<std::unique_ptr<Engine>()> makeEngine)
        : ThreadedVoice([makeEngine = std::move(makeEngine)](SpeechQueue<Text>& queue, ThreadedVoice* voice) {
              run(queue, makeEngine(), voice);
          })
    {
    }

protected:
    void speak(const QString& text, const QLocale& locale, Request, int rate) override
    {
        put(Text{text.toStdU16String(), lcid(locale), sapiRate(rate)});
    }

    // The same page on Windows 10 and 11; the voices it adds are OneCore's,
    // which are looked for too.
    QString noVoiceReason(const QLocale&) const override
    {
        return QString::fromUtf8(std::string("Aucune voix française n'est installée") + compteur::kInsecable
                                 + ": ajoutez-en une dans Paramètres, Heure et langue, Voix, où elle s'affiche "
                                   "alors, puis relancez Numerilo.");
    }

private:
    // The speech thread: starts the engine, tells what it found, then says
    // each text in its region's voice.
    static void run(SpeechQueue<Text>& queue, std::unique_ptr<Engine> engine, ThreadedVoice* voice)
    {
        std::int32_t result = engine->start();
        // Saying nothing tells whether the engine speaks at all.
        if (result >= 0)
            result = engine->speak({}, kSpeakFlags);
        std::vector<InstalledVoice> voices;
        if (result >= 0)
            voices = engine->voices();
        Availability found = result >= 0                     ? Availability::Ready
                             : result == kClassNotRegistered ? Availability::NoEngine
                                                             : Availability::NotResponding;
        const bool french = chooseVoice(voices, 0x40C) >= 0;
        const Names names = [voices](const QLocale& locale) {
            const int chosen = chooseVoice(voices, lcid(locale));
            return chosen < 0 ? QString() : QString::fromStdU16String(voices[static_cast<std::size_t>(chosen)].name);
        };
        told(queue, voice, found, french, names);
        int current = -1;
        long rate = 0;
        while (std::optional<Text> text = queue.take()) {
            if (found != Availability::Ready)
                continue;
            const int chosen = chooseVoice(voices, text->lcid);
            result = chosen == current ? 0 : engine->useVoice(static_cast<std::size_t>(chosen));
            if (result >= 0) {
                current = chosen;
                result = text->rate == rate ? 0 : engine->setRate(text->rate);
            }
            if (result >= 0) {
                rate = text->rate;
                result = engine->speak(text->utf16, kSpeakFlags);
            }
            if (result < 0) {
                found = Availability::NotResponding;
                told(queue, voice, found, french, names);
            }
        }
    }
};

} // namespace

std::unique_ptr<Voice> makeSapiVoice(std::function<std::unique_ptr<Engine>()> makeEngine)
{
    return std::make_unique<SapiVoice>(std::move(makeEngine));
}

} // namespace sapi
