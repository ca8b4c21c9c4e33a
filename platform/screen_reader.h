// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a screen reader runs: it then says what the program announces,
// and the program's own voice keeps quiet, since one voice at a time is
// understood. Followed while the program runs, from the first need on.
#pragma once

#include <functional>
#include <memory>
#include <optional>

class ScreenReader {
public:
    virtual ~ScreenReader() = default;

    // As far as known: false until the desktop has answered.
    bool running() const { return running_.value_or(false); }
    // Asks again first, where the answer comes at once (Windows' flag).
    bool runningNow()
    {
        refresh();
        return running();
    }
    // Runs `action` unless a screen reader runs: at once when that is known,
    // else when the desktop answers; only the latest action waits.
    void unlessRunning(std::function<void()> action);

protected:
    // Asks the desktop, or starts following it; answered through
    // setRunning(), now or later.
    virtual void refresh() = 0;
    void setRunning(bool running);

private:
    std::optional<bool> running_;
    std::function<void()> waiting_;
};

// Asked again at each need, through `query`: the way on Windows, where
// screen readers (Narrator, NVDA, JAWS) set a flag of the system's.
class PolledScreenReader : public ScreenReader {
public:
    explicit PolledScreenReader(std::function<bool()> query) : query_(std::move(query)) {}

protected:
    void refresh() override { setRunning(query_()); }

private:
    std::function<bool()> query_;
};

// The desktop's: on Linux, the accessibility bus, watched without ever
// waiting on it; on Windows, the system's flag.
std::unique_ptr<ScreenReader> makeSystemScreenReader();
