// SPDX-License-Identifier: GPL-3.0-or-later
// Reading aloud on Windows with SAPI 5's own ISpVoice, through COM, rather
// than Qt TextToSpeech's sapi engine: that would be one more module of the
// static Qt to build, in CI's time and in the program's size, for the three
// calls we make.
#include "sapi_speaker.h"

#include <windows.h>

#include <sapi.h>

#include <cwchar>

static_assert(int(SPF_ASYNC) == int(sapi::Async) && int(SPF_PURGEBEFORESPEAK) == int(sapi::PurgeBeforeSpeak)
              && int(SPF_IS_NOT_XML) == int(sapi::IsNotXml));
static_assert(REGDB_E_CLASSNOTREG == sapi::kClassNotRegistered);
static_assert(sizeof(wchar_t) == sizeof(char16_t));

namespace {

template <typename T>
void release(T*& object)
{
    if (object)
        object->Release();
    object = nullptr;
}

// Where voices are registered: SAPI 5's own category, then OneCore's, where
// Windows 10 and 11 install those that their Settings add; SAPI speaks with
// a token of either.
const wchar_t* const kCategories[] = {SPCAT_VOICES, L"HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Speech_OneCore\\Voices"};

// A string value of `key`; empty when either is missing.
std::u16string value(ISpDataKey* key, const wchar_t* name)
{
    wchar_t* found = nullptr;
    std::u16string text;
    if (key && SUCCEEDED(key->GetStringValue(name, &found)))
        text = reinterpret_cast<const char16_t*>(found);
    CoTaskMemFree(found);
    return text;
}

// A voice token's name and languages, from its Attributes: "Name", and
// "Language", LCIDs in hexadecimal separated by semicolons ("40C;409").
sapi::InstalledVoice installed(ISpObjectToken* token)
{
    ISpDataKey* attributes = nullptr;
    if (FAILED(token->OpenKey(L"Attributes", &attributes)))
        attributes = nullptr;
    sapi::InstalledVoice voice{value(attributes, L"Name"), {}};
    const std::u16string languages = value(attributes, L"Language");
    for (const wchar_t* at = reinterpret_cast<const wchar_t*>(languages.c_str()); *at;) {
        wchar_t* end = nullptr;
        const unsigned long language = std::wcstoul(at, &end, 16);
        if (end == at)
            break;
        voice.languages.push_back(static_cast<unsigned>(language));
        at = *end == L';' ? end + 1 : end;
    }
    release(attributes);
    return voice;
}

class ComEngine : public sapi::Engine {
public:
    ~ComEngine() override
    {
        for (ISpObjectToken*& token : tokens_)
            release(token);
        release(voice_);
        if (com_)
            CoUninitialize();
    }

    std::int32_t start() override
    {
        // Multithreaded: the speech thread has no message loop.
        HRESULT result = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
        com_ = SUCCEEDED(result);
        if (com_)
            result = CoCreateInstance(CLSID_SpVoice, nullptr, CLSCTX_ALL, IID_ISpVoice,
                                      reinterpret_cast<void**>(&voice_));
        return result;
    }

    std::vector<sapi::InstalledVoice> voices() override
    {
        std::vector<sapi::InstalledVoice> found;
        for (const wchar_t* id : kCategories) {
            ISpObjectTokenCategory* category = nullptr;
            IEnumSpObjectTokens* tokens = nullptr;
            // A category that is not there (no OneCore before Windows 10) has no voice.
            if (SUCCEEDED(CoCreateInstance(CLSID_SpObjectTokenCategory, nullptr, CLSCTX_ALL,
                                           IID_ISpObjectTokenCategory, reinterpret_cast<void**>(&category)))
                && SUCCEEDED(category->SetId(id, FALSE))
                && SUCCEEDED(category->EnumTokens(nullptr, nullptr, &tokens))) {
                ISpObjectToken* token = nullptr;
                while (tokens->Next(1, &token, nullptr) == S_OK) {
                    tokens_.push_back(token);
                    found.push_back(installed(token));
                }
            }
            release(tokens);
            release(category);
        }
        return found;
    }

    std::int32_t useVoice(std::size_t index) override { return voice_->SetVoice(tokens_.at(index)); }

    std::int32_t speak(const std::u16string& text, unsigned long flags) override
    {
        return voice_->Speak(text.empty() ? nullptr : reinterpret_cast<const wchar_t*>(text.c_str()), flags, nullptr);
    }

    std::int32_t setRate(long rate) override { return voice_->SetRate(rate); }

private:
    bool com_ = false;
    ISpVoice* voice_ = nullptr;
    std::vector<ISpObjectToken*> tokens_;
};

} // namespace

std::unique_ptr<sapi::Engine> sapi::makeComEngine()
{
    return std::make_unique<ComEngine>();
}

std::unique_ptr<Voice> makeSystemVoice()
{
    return sapi::makeSapiVoice(sapi::makeComEngine);
}
