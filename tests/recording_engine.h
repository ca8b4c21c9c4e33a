// SPDX-License-Identifier: GPL-3.0-or-later
// A SAPI engine that records what it is given instead of speaking, for the
// tests of Windows' reading aloud: its voices are the test's own, or, under
// Wine, those that Windows' own engine lists from the registry.
#pragma once

#include "sapi_speaker.h"

#include <QString>

#include <condition_variable>
#include <mutex>
#include <utility>

namespace {

// Where Windows' voices are added, as the entries say when none is French.
const QString kNoFrenchVoice = QString::fromUtf8("Aucune voix française n'est installée\u00a0: ajoutez-en une "
                                                 "dans Paramètres, Heure et langue, Voix, où elle s'affiche alors, "
                                                 "puis relancez Numerilo.");

// What the engine is given and answers, shared with the speech thread.
struct Engine {
    std::mutex mutex;
    std::condition_variable released;
    std::vector<sapi::InstalledVoice> voices; // the test's, or those listed
    std::int32_t started = 0;
    std::int32_t probed = 0; // the answer to the first Speak, of nothing
    std::int32_t spoke = 0;  // to the others
    bool held = false;       // Speak waits while held
    bool speaking = false;   // a Speak has not returned
    bool ended = false;      // the engine is gone, with its thread's work
    struct Speak {
        QString text;
        unsigned long flags;
        int voice; // the token last given to SetVoice, -1 for none
    };
    std::vector<Speak> spoken;
    int voice = -1;
    int voicesSet = 0;
    std::vector<long> rates;
};

class RecordingEngine : public sapi::Engine {
public:
    // With `listing`, it starts and lists the voices as that engine does.
    explicit RecordingEngine(std::shared_ptr<::Engine> engine, std::unique_ptr<sapi::Engine> listing = nullptr)
        : engine_(std::move(engine)), listing_(std::move(listing))
    {
    }
    ~RecordingEngine() override
    {
        listing_.reset();
        std::lock_guard lock(engine_->mutex);
        engine_->ended = true;
        engine_->released.notify_all();
    }
    std::int32_t start() override { return listing_ ? listing_->start() : engine_->started; }
    std::vector<sapi::InstalledVoice> voices() override
    {
        std::vector<sapi::InstalledVoice> listed = listing_ ? listing_->voices() : std::vector<sapi::InstalledVoice>{};
        std::lock_guard lock(engine_->mutex);
        if (listing_)
            engine_->voices = std::move(listed);
        return engine_->voices;
    }
    std::int32_t useVoice(std::size_t index) override
    {
        std::lock_guard lock(engine_->mutex);
        engine_->voice = static_cast<int>(index);
        ++engine_->voicesSet;
        return 0;
    }
    std::int32_t setRate(long rate) override
    {
        std::lock_guard lock(engine_->mutex);
        engine_->rates.push_back(rate);
        return 0;
    }
    std::int32_t speak(const std::u16string& text, unsigned long flags) override
    {
        std::unique_lock lock(engine_->mutex);
        const bool first = engine_->spoken.empty();
        engine_->spoken.push_back({QString::fromStdU16String(text), flags, engine_->voice});
        engine_->speaking = true;
        engine_->released.wait(lock, [this] { return !engine_->held; });
        engine_->speaking = false;
        return first ? engine_->probed : engine_->spoke;
    }

private:
    std::shared_ptr<::Engine> engine_;
    std::unique_ptr<sapi::Engine> listing_;
};

} // namespace
