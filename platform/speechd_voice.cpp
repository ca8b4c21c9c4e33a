// SPDX-License-Identifier: GPL-3.0-or-later
// Reading aloud through speech-dispatcher's own client library. Qt
// TextToSpeech's engine for it cancels every client's speech before each
// text, which cuts off a screen reader or any other program speaking; on
// our own connection, spd_cancel stops and replaces only what we said.
// speech-dispatcher's priorities cancel across programs too: "text" cancels
// another program's text, "message" its text and notifications. So what we
// say on our own is a "notification", which never cancels another's speech
// and is dropped while another program speaks; what the user asked for (H)
// is a "message", as a screen reader's own, which waits for another's
// message to end.
// The client library is loaded by the first probe, not linked: a session
// that never reads aloud does not pay for loading it at start-up.
#include "voice.h"

#include <QLibrary>
#include <QStandardPaths>

#include <libspeechd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>

namespace {

// The client library's functions, declared by its header, found when the
// library is loaded.
struct Speechd {
    decltype(&spd_open2) open2 = nullptr;
    decltype(&spd_list_synthesis_voices) listSynthesisVoices = nullptr;
    decltype(&free_spd_voices) freeVoices = nullptr;
    decltype(&spd_cancel) cancel = nullptr;
    decltype(&spd_set_language) setLanguage = nullptr;
    decltype(&spd_say) say = nullptr;
    decltype(&spd_close) close = nullptr;

    // False when the library is missing or lacks a function.
    bool load()
    {
        // Kept loaded to the end of the process: the speech thread may
        // outlive the voice.
        static QLibrary library(QStringLiteral("speechd"), 2);
        auto find = [](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(library.resolve(name));
            return function != nullptr;
        };
        return find(open2, "spd_open2") && find(listSynthesisVoices, "spd_list_synthesis_voices")
            && find(freeVoices, "free_spd_voices") && find(cancel, "spd_cancel")
            && find(setLanguage, "spd_set_language") && find(say, "spd_say") && find(close, "spd_close");
    }
};

// What the voice and its thread share. The thread may outlive the voice: a
// daemon that hangs keeps it waiting, and the program must still end.
struct Shared {
    std::mutex mutex;
    std::condition_variable changed;
    struct Text {
        std::string utf8;
        std::string language;
        SPDPriority priority;
    };
    // Only the latest text waits: a pupil who stepped five times hears the
    // last number, not five.
    std::optional<Text> next;
    bool stop = false;
    bool done = false;
};

class SpeechdVoice : public QObject, public Voice {
public:
    ~SpeechdVoice() override
    {
        if (!thread_.joinable())
            return;
        std::unique_lock lock(shared_->mutex);
        shared_->stop = true;
        shared_->changed.notify_all();
        // An engine stuck on its daemon is left to end with the process,
        // rather than terminated with locks of the library held.
        if (shared_->changed.wait_for(lock, std::chrono::milliseconds(kStopMilliseconds),
                                      [this] { return shared_->done; })) {
            lock.unlock();
            thread_.join();
        } else {
            lock.unlock();
            thread_.detach();
        }
    }

    Availability availability(const QLocale&) const override
    {
        // Any French voice reads every region's words: they are written in
        // the region's own French already.
        if (engine_ == Availability::Ready && !french_)
            return Availability::NoVoice;
        return engine_;
    }

    void probe() override
    {
        if (thread_.joinable())
            return;
        engine_ = Availability::Starting;
        thread_ = std::thread(&SpeechdVoice::run, shared_, this);
    }

protected:
    void speak(const QString& text, const QLocale& locale, Request request) override
    {
        std::lock_guard lock(shared_->mutex);
        shared_->next = Shared::Text{text.toStdString(), locale.bcp47Name().toStdString(),
                                     request == Request::Asked ? SPD_MESSAGE : SPD_NOTIFICATION};
        shared_->changed.notify_all();
    }

private:
    static constexpr int kStopMilliseconds = 500;

    // The speech thread: connects, tells what it found, then says each
    // text, cutting off only its own.
    static void run(std::shared_ptr<Shared> shared, SpeechdVoice* voice)
    {
        Speechd spd;
        SPDConnection* connection = nullptr;
        if (spd.load()) {
            char* error = nullptr;
            connection = spd.open2("numerilo", "main", nullptr, SPD_MODE_SINGLE, nullptr, 1, &error);
            std::free(error);
        }
        Availability found = Availability::Ready;
        bool french = false;
        if (!connection) {
            found = QStandardPaths::findExecutable("speech-dispatcher").isEmpty() ? Availability::NoEngine
                                                                                  : Availability::NotResponding;
        } else if (SPDVoice** voices = spd.listSynthesisVoices(connection)) {
            for (SPDVoice** v = voices; *v; ++v)
                french = french || ((*v)->language && QByteArray((*v)->language).toLower().startsWith("fr"));
            spd.freeVoices(voices);
        }
        {
            // Under the lock, so that the voice, not yet stopped, is there.
            std::lock_guard lock(shared->mutex);
            if (!shared->stop) {
                QMetaObject::invokeMethod(
                    voice,
                    [voice, found, french] {
                        voice->engine_ = found;
                        voice->french_ = french;
                        voice->availabilityChanged();
                    },
                    Qt::QueuedConnection);
            }
        }
        std::string language;
        for (;;) {
            std::unique_lock lock(shared->mutex);
            shared->changed.wait(lock, [&shared] { return shared->stop || shared->next; });
            if (shared->stop)
                break;
            const Shared::Text text = *std::exchange(shared->next, std::nullopt);
            lock.unlock();
            if (!connection)
                continue;
            spd.cancel(connection);
            if (text.language != language && spd.setLanguage(connection, text.language.c_str()) == 0)
                language = text.language;
            spd.say(connection, text.priority, text.utf8.c_str());
        }
        if (connection)
            spd.close(connection);
        std::lock_guard lock(shared->mutex);
        shared->done = true;
        shared->changed.notify_all();
    }

    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
    std::thread thread_;
    Availability engine_ = Availability::NotAsked;
    bool french_ = false;
};

} // namespace

std::unique_ptr<Voice> makeSystemVoice()
{
    return std::make_unique<SpeechdVoice>();
}
