// SPDX-License-Identifier: GPL-3.0-or-later
#include "voice.h"

#ifdef NUMERILO_SPEECH
#include <QPointer>
#include <QTextToSpeech>
#include <QThread>
#endif

namespace {

#ifdef NUMERILO_SPEECH
// Lives in the speech thread: the engine's calls may wait on its daemon.
class SpeechWorker : public QObject {
    Q_OBJECT

public slots:
    // Reports once, through probed, either a reason for the user with no locales or an empty
    // reason with the engine's locales; engine_ is only created past the first check, and
    // SystemVoice queues say only after a probe that found no error.
    void probe()
    {
        if (QTextToSpeech::availableEngines().isEmpty()) {
            emit probed(QString::fromUtf8("Aucun moteur de synthèse vocale n'est installé."), {});
            return;
        }
        // Parented to the worker, so it lives in the speech thread and goes when the worker is
        // deleted after the thread finishes.
        engine_ = new QTextToSpeech(this);
        if (engine_->state() == QTextToSpeech::Error) {
            emit probed(QString::fromUtf8("Le moteur de synthèse vocale ne répond pas."), {});
            return;
        }
        emit probed({}, engine_->availableLocales());
    }

    void say(const QString& text, const QLocale& locale)
    {
        // Stopped first, so that a new text cuts off the one being spoken rather than waiting
        // behind it.
        engine_->stop();
        // The locale named, not the desktop's: a pupil in Brussels hears nonante.
        if (engine_->locale() != locale) {
            engine_->setLocale(locale);
            // After a change of locale, the first voice listed for it is taken; when none is
            // listed, no voice is set here.
            const QList<QVoice> voices = engine_->availableVoices();
            if (!voices.isEmpty())
                engine_->setVoice(voices.first());
        }
        engine_->say(text);
    }

signals:
    void probed(const QString& error, const QList<QLocale>& locales);

private:
    QTextToSpeech* engine_ = nullptr;
};

class SystemVoice : public QObject, public Voice {
public:
    ~SystemVoice() override
    {
        if (!thread_)
            return;
        // Ends the thread's event loop; the finished connection made in start() then deletes the
        // worker and its engine.
        thread_->quit();
        // An engine stuck on its daemon keeps its thread: it ends with the
        // process rather than hold the window up.
        if (thread_->wait(1000))
            delete thread_;
    }

    // Answers in this order: not yet probed, the probe's error, the locale missing. As it starts
    // the thread on first use, the first answer is the starting message, and availabilityChanged
    // later tells the caller to ask again.
    QString unavailableReason(const QLocale& locale) override
    {
        start();
        if (!probed_)
            return QString::fromUtf8("La synthèse vocale démarre…");
        if (!error_.isEmpty())
            return error_;
        // The whole locale must be listed: a voice for fr_FR does not make fr_BE available.
        if (!locales_.contains(locale))
            return QString::fromUtf8("Aucune voix française (%1) n'est installée.").arg(locale.bcp47Name());
        return {};
    }

    void say(const QString& text, const QLocale& locale) override
    {
        // Queued, so the worker speaks in its own thread and a slow engine never blocks the
        // caller; while unavailable, the text is dropped.
        if (unavailableReason(locale).isEmpty())
            QMetaObject::invokeMethod(worker_, "say", Qt::QueuedConnection, Q_ARG(QString, text),
                                      Q_ARG(QLocale, locale));
    }

private:
    // Started on first use, not at the program's start.
    void start()
    {
        if (thread_)
            return;
        thread_ = new QThread;
        thread_->setObjectName("speech");
        worker_ = new SpeechWorker;
        worker_->moveToThread(thread_);
        connect(thread_, &QThread::finished, worker_, &QObject::deleteLater);
        // The lambda's context is this object, in another thread than the worker, so the results
        // are written in this object's thread, not the speech thread.
        connect(worker_, &SpeechWorker::probed, this,
                [this](const QString& error, const QList<QLocale>& locales) {
                    probed_ = true;
                    error_ = error;
                    locales_ = locales;
                    availabilityChanged();
                });
        thread_->start();
        // Queued, so probe runs in the speech thread once its event loop is up.
        QMetaObject::invokeMethod(worker_, &SpeechWorker::probe, Qt::QueuedConnection);
    }

    QThread* thread_ = nullptr;
    SpeechWorker* worker_ = nullptr;
    bool probed_ = false;
    QString error_;
    QList<QLocale> locales_;
};
#else
class SystemVoice : public Voice {
public:
    QString unavailableReason(const QLocale&) override
    {
        // The same answer for every locale; availabilityChanged is never called, since nothing
        // here changes.
        return QString::fromUtf8("Ce Numerilo a été construit sans synthèse vocale.");
    }
    void say(const QString&, const QLocale&) override {}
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
