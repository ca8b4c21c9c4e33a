// SPDX-License-Identifier: GPL-3.0-or-later
// A voice's speech thread, so that an engine that hangs never freezes the
// window. The thread may outlive its voice: an engine stuck in a call keeps
// it waiting, and the program must still end.
#pragma once

#include "voice.h"

#include <QObject>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

// What a voice and its thread share.
template <typename Text>
class SpeechQueue {
public:
    // The voice's side: only the latest text waits, so that a pupil who
    // stepped five times hears the last number, not five.
    void put(Text text)
    {
        std::lock_guard lock(mutex_);
        next_ = std::move(text);
        changed_.notify_all();
    }

    // The thread's side: the next text, or none once the voice is gone.
    std::optional<Text> take()
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return stop_ || next_; });
        if (stop_)
            return std::nullopt;
        return std::exchange(next_, std::nullopt);
    }

    // Runs `change` on `voice`'s thread, if the voice is still there.
    template <typename Change>
    void tell(QObject* voice, Change change)
    {
        // Under the lock, so that the voice, not yet stopped, is there.
        std::lock_guard lock(mutex_);
        if (!stop_)
            QMetaObject::invokeMethod(voice, std::move(change), Qt::QueuedConnection);
    }

private:
    template <typename>
    friend class SpeechThread;

    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<Text> next_;
    bool stop_ = false;
    bool done_ = false;
};

// The thread itself, started once, stopped with its voice.
template <typename Text>
class SpeechThread {
public:
    ~SpeechThread()
    {
        if (!thread_.joinable())
            return;
        std::unique_lock lock(queue_->mutex_);
        queue_->stop_ = true;
        queue_->changed_.notify_all();
        // An engine stuck in a call is left to end with the process, rather
        // than terminated with its locks held.
        const bool done = queue_->changed_.wait_for(lock, std::chrono::milliseconds(kStopMilliseconds),
                                                    [this] { return queue_->done_; });
        lock.unlock();
        if (done)
            thread_.join();
        else
            thread_.detach();
    }

    bool started() const { return thread_.joinable(); }

    // Runs `run(queue)` in the thread, once.
    template <typename Run>
    void start(Run run)
    {
        thread_ = std::thread([queue = queue_, run = std::move(run)] {
            run(*queue);
            std::lock_guard lock(queue->mutex_);
            queue->done_ = true;
            queue->changed_.notify_all();
        });
    }

    void put(Text text) { queue_->put(std::move(text)); }

private:
    static constexpr int kStopMilliseconds = 500;

    std::shared_ptr<SpeechQueue<Text>> queue_ = std::make_shared<SpeechQueue<Text>>();
    std::thread thread_;
};

// A voice whose engine is in a speech thread, started by the first probe().
// `run` is the thread's work: it tells what the engine can do with told(),
// then says each text it takes from the queue.
template <typename Text>
class ThreadedVoice : public QObject, public Voice {
public:
    using Run = std::function<void(SpeechQueue<Text>& queue, ThreadedVoice* voice)>;
    explicit ThreadedVoice(Run run) : run_(std::move(run)) {}

    Availability availability(const QLocale&) const override
    {
        // Any French voice reads every region's words: they are written in
        // the region's own French already.
        if (engine_ == Availability::Ready && !french_)
            return Availability::NoVoice;
        return engine_;
    }

    QString voiceName(const QLocale& locale) const override
    {
        return availability(locale) == Availability::Ready && names_ ? names_(locale) : QString();
    }

    void probe() override
    {
        if (thread_.started())
            return;
        engine_ = Availability::Starting;
        thread_.start([run = run_, this](SpeechQueue<Text>& queue) { run(queue, this); });
    }

    // The name of the voice the engine takes for a locale.
    using Names = std::function<QString(const QLocale&)>;

    // From the thread: what the engine can do, whether it has a French
    // voice, and, where it tells them, its voices' names.
    static void told(SpeechQueue<Text>& queue, ThreadedVoice* voice, Availability found, bool french,
                     Names names = {})
    {
        queue.tell(voice, [voice, found, french, names = std::move(names)] {
            voice->engine_ = found;
            voice->french_ = french;
            voice->names_ = names;
            voice->availabilityChanged();
        });
    }

protected:
    void put(Text text) { thread_.put(std::move(text)); }

private:
    Run run_;
    Availability engine_ = Availability::NotAsked;
    bool french_ = false;
    Names names_;
    // Last, so that it stops first.
    SpeechThread<Text> thread_;
};
