// SPDX-License-Identifier: GPL-3.0-or-later
// Reading aloud with Windows' own speech, SAPI 5, seen through the few calls
// of its ISpVoice and voice tokens that we use: sapi_voice.cpp makes them
// with COM, tests give a recording engine. Nothing here includes Windows'
// headers, so that the choice of voice and the flags are tested on Linux too.
#pragma once

#include "voice.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sapi {

// SAPI's SPEAKFLAGS (sapi_voice.cpp checks them against sapi.h).
enum SpeakFlag : unsigned long { Async = 0x1, PurgeBeforeSpeak = 0x2, IsNotXml = 0x10 };
// Every text: the key never waits, only our own voice's queue is cut, and a
// name like "<Léa>" is read as it is written.
constexpr unsigned long kSpeakFlags = Async | PurgeBeforeSpeak | IsNotXml;
// REGDB_E_CLASSNOTREG: no speech engine is registered.
constexpr std::int32_t kClassNotRegistered = static_cast<std::int32_t>(0x80040154u);

// An installed voice: the name its token gives, and its languages as LCIDs.
struct InstalledVoice {
    std::u16string name;
    std::vector<unsigned> languages;
};

// One SAPI voice object and the installed voices; every call returns an
// HRESULT and is made on the speech thread, which makes the engine.
class Engine {
public:
    virtual ~Engine() = default;
    // Starts COM on the calling thread and makes the voice object.
    virtual std::int32_t start() = 0;
    // The installed voices, in the order useVoice() takes.
    virtual std::vector<InstalledVoice> voices() = 0;
    virtual std::int32_t useVoice(std::size_t index) = 0;
    // ISpVoice::Speak; an empty text is none, which with PurgeBeforeSpeak
    // only stops what the voice object was saying.
    virtual std::int32_t speak(const std::u16string& text, unsigned long flags) = 0;
    // ISpVoice::SetRate, -10 to 10, 0 the voice's usual.
    virtual std::int32_t setRate(long rate) = 0;
};

// Windows' language identifier of `locale`'s French: 40C France, 80C
// Belgique, 100C Suisse.
unsigned lcid(const QLocale& locale);
// SAPI's rate for a Voice's, -100 to 100.
long sapiRate(int rate);
// The voice for `lcid`: one of its region when installed, else France's,
// else any French one; -1 when there is no French voice.
int chooseVoice(const std::vector<InstalledVoice>& voices, unsigned lcid);

// A Voice that speaks with the engine `makeEngine` makes, in a thread of its
// own started by the first probe(): a stuck engine never freezes the window.
std::unique_ptr<Voice> makeSapiVoice(std::function<std::unique_ptr<Engine>()> makeEngine);

#ifdef _WIN32
// Windows' own engine: SAPI's voice object over the voices of SAPI 5's
// category, then of OneCore's, where Windows 10 and 11 put those their
// Settings add.
std::unique_ptr<Engine> makeComEngine();
#endif

} // namespace sapi
