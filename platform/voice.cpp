// SPDX-License-Identifier: GPL-3.0-or-later
#include "voice.h"

#include <utility>

#ifdef NUMERILO_SPEECH
#include <QTextToSpeech>
#include <QThread>
#endif

void Voice::say(const QString& text, const QLocale& locale)
{
    switch (availability(locale)) {
    case Availability::Ready:
        waiting_.reset();
        speak(text, locale);
        return;
    case Availability::NotAsked:
        waiting_ = Waiting{text, locale};
        probe();
        return;
    case Availability::Starting:
        waiting_ = Waiting{text, locale};
        return;
    default:
        return;
    }
}

void Voice::availabilityChanged()
{
    if (availabilityChanged_)
        availabilityChanged_();
    if (!waiting_)
        return;
    const Availability now = availability(waiting_->locale);
    if (now == Availability::Starting || now == Availability::NotAsked)
        return;
    const Waiting waiting = *std::exchange(waiting_, std::nullopt);
    if (now == Availability::Ready)
        speak(waiting.text, waiting.locale);
}

QString Voice::unavailableReason(const QLocale& locale) const
{
    switch (availability(locale)) {
    case Availability::NotBuilt: return QString::fromUtf8("Ce Numerilo a été construit sans synthèse vocale.");
    case Availability::NoEngine: return QString::fromUtf8("Aucun moteur de synthèse vocale n'est installé.");
    case Availability::NotResponding: return QString::fromUtf8("Le moteur de synthèse vocale ne répond pas.");
    case Availability::NoVoice:
        return QString::fromUtf8("Aucune voix française (%1) n'est installée.").arg(locale.bcp47Name());
    case Availability::NotAsked:
    case Availability::Starting:
    case Availability::Ready: break;
    }
    return {};
}

namespace {

#ifdef NUMERILO_SPEECH
// Lives in the speech thread: the engine's calls may wait on its daemon.
class SpeechWorker : public QObject {
    Q_OBJECT

public:
    void probe()
    {
        if (QTextToSpeech::availableEngines().isEmpty()) {
            emit probed(Voice::Availability::NoEngine, {});
            return;
        }
        engine_ = new QTextToSpeech(this);
        if (engine_->state() == QTextToSpeech::Error) {
            emit probed(Voice::Availability::NotResponding, {});
            return;
        }
        emit probed(Voice::Availability::Ready, engine_->availableLocales());
    }

    void say(const QString& text, const QLocale& locale)
    {
        engine_->stop();
        // The locale named, not the desktop's: a pupil in Brussels hears nonante.
        if (engine_->locale() != locale) {
            engine_->setLocale(locale);
            const QList<QVoice> voices = engine_->availableVoices();
            if (!voices.isEmpty())
                engine_->setVoice(voices.first());
        }
        engine_->say(text);
    }

signals:
    void probed(Voice::Availability engine, const QList<QLocale>& locales);

private:
    QTextToSpeech* engine_ = nullptr;
};

class SystemVoice : public QObject, public Voice {
public:
    ~SystemVoice() override
    {
        if (!thread_)
            return;
        thread_->quit();
        // An engine stuck on its daemon would hold the program's exit: its
        // thread is ended after a moment. Its worker is then left as it is,
        // in whatever state the engine was; the process is ending.
        if (!thread_->wait(kStopMilliseconds)) {
            thread_->terminate();
            thread_->wait();
            return;
        }
        delete worker_;
    }

    Availability availability(const QLocale& locale) const override
    {
        if (engine_ != Availability::Ready || locales_.contains(locale))
            return engine_;
        return Availability::NoVoice;
    }

    void probe() override
    {
        if (thread_)
            return;
        engine_ = Availability::Starting;
        thread_ = new QThread(this);
        thread_->setObjectName("speech");
        worker_ = new SpeechWorker;
        worker_->moveToThread(thread_);
        connect(worker_, &SpeechWorker::probed, this,
                [this](Availability engine, const QList<QLocale>& locales) {
                    engine_ = engine;
                    locales_ = locales;
                    availabilityChanged();
                });
        thread_->start();
        QMetaObject::invokeMethod(worker_, &SpeechWorker::probe, Qt::QueuedConnection);
    }

protected:
    void speak(const QString& text, const QLocale& locale) override
    {
        QMetaObject::invokeMethod(
            worker_, [worker = worker_, text, locale] { worker->say(text, locale); }, Qt::QueuedConnection);
    }

private:
    static constexpr unsigned long kStopMilliseconds = 500;
    QThread* thread_ = nullptr;
    // Created by probe(), deleted with the voice once its thread has stopped.
    SpeechWorker* worker_ = nullptr;
    Availability engine_ = Availability::NotAsked;
    QList<QLocale> locales_;
};
#else
class SystemVoice : public Voice {
public:
    Availability availability(const QLocale&) const override { return Availability::NotBuilt; }

protected:
    void speak(const QString&, const QLocale&) override {}
};
#endif

} // namespace

std::unique_ptr<Voice> makeSystemVoice()
{
    return std::make_unique<SystemVoice>();
}

#ifdef NUMERILO_SPEECH
#include "voice.moc"
#endif
