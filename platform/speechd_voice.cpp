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
#include "speech_thread.h"
#include "voice.h"

#include <QLibrary>
#include <QStandardPaths>

#include <libspeechd.h>

#include <cstdlib>
#include <optional>
#include <string>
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
    decltype(&spd_set_voice_rate) setVoiceRate = nullptr;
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
            && find(setLanguage, "spd_set_language") && find(say, "spd_say") && find(setVoiceRate, "spd_set_voice_rate") && find(close, "spd_close");
    }
};

struct Text {
    std::string utf8;
    std::string language;
    SPDPriority priority;
    int rate;
};

class SpeechdVoice : public ThreadedVoice<Text> {
public:
    SpeechdVoice() : ThreadedVoice(&SpeechdVoice::run) {}

protected:
    void speak(const QString& text, const QLocale& locale, Request request, int rate) override
    {
        put(Text{text.toStdString(), locale.bcp47Name().toStdString(),
                 request == Request::Asked ? SPD_MESSAGE : SPD_NOTIFICATION, rate});
    }

private:
    // The speech thread: connects, tells what it found, then says each
    // text, cutting off only its own.
    static void run(SpeechQueue<Text>& queue, ThreadedVoice* voice)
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
        told(queue, voice, found, french);
        std::string language;
        int rate = kUsualRate;
        while (std::optional<Text> text = queue.take()) {
            if (!connection)
                continue;
            spd.cancel(connection);
            if (text->language != language && spd.setLanguage(connection, text->language.c_str()) == 0)
                language = text->language;
            if (text->rate != rate && spd.setVoiceRate(connection, text->rate) == 0)
                rate = text->rate;
            spd.say(connection, text->priority, text->utf8.c_str());
        }
        if (connection)
            spd.close(connection);
    }
};

} // namespace

std::unique_ptr<Voice> makeSystemVoice()
{
    return std::make_unique<SpeechdVoice>();
}
