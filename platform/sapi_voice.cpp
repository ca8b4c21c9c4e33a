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

// A voice token's languages: its Attributes' "Language", LCIDs in
// hexadecimal separated by semicolons ("40C;409").
std::vector<unsigned> languages(ISpObjectToken* token)
{
    std::vector<unsigned> found;
    ISpDataKey* attributes = nullptr;
    wchar_t* value = nullptr;
    if (SUCCEEDED(token->OpenKey(L"Attributes", &attributes))
        && SUCCEEDED(attributes->GetStringValue(L"Language", &value))) {
        for (wchar_t* at = value; *at;) {
            wchar_t* end = nullptr;
            const unsigned long language = std::wcstoul(at, &end, 16);
            if (end == at)
                break;
            found.push_back(static_cast<unsigned>(language));
            at = *end == L';' ? end + 1 : end;
        }
    }
    CoTaskMemFree(value);
    release(attributes);
    return found;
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

    std::vector<std::vector<unsigned>> voices() override
    {
        std::vector<std::vector<unsigned>> found;
        ISpObjectTokenCategory* category = nullptr;
        IEnumSpObjectTokens* tokens = nullptr;
        if (SUCCEEDED(CoCreateInstance(CLSID_SpObjectTokenCategory, nullptr, CLSCTX_ALL, IID_ISpObjectTokenCategory,
                                       reinterpret_cast<void**>(&category)))
            && SUCCEEDED(category->SetId(SPCAT_VOICES, FALSE))
            && SUCCEEDED(category->EnumTokens(nullptr, nullptr, &tokens))) {
            ISpObjectToken* token = nullptr;
            while (tokens->Next(1, &token, nullptr) == S_OK) {
                tokens_.push_back(token);
                found.push_back(languages(token));
            }
        }
        release(tokens);
        release(category);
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

std::unique_ptr<Voice> makeSystemVoice()
{
    return sapi::makeSapiVoice([] { return std::make_unique<ComEngine>(); });
}
