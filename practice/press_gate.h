// SPDX-License-Identifier: GPL-3.0-or-later
// One press, one step: past a verdict, a press goes on only when it began
// after the verdict was shown, at least kSettle later, and not by a key's
// auto-repeat. A double click, a bouncing or held key, Enter pressed twice
// in a hurry never skip the verdict just given, nor the score.
#pragma once

#include <chrono>
#include <functional>
#include <utility>

class PressGate {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    static constexpr std::chrono::milliseconds kSettle{500};

    // The clock that times the presses, in place of the steady clock.
    void setClock(Clock clock) { clock_ = std::move(clock); }
    // A press begins: a button goes down, or a key clicks it, `repeated`
    // when by its auto-repeat.
    void began(bool repeated)
    {
        began_ = clock_();
        repeated_ = repeated;
    }
    // A verdict is shown now.
    void shown() { shown_ = clock_(); }
    // Whether the press being made may go past the verdict.
    bool open() const { return !repeated_ && began_ - shown_ >= kSettle; }

private:
    Clock clock_ = [] { return std::chrono::steady_clock::now(); };
    std::chrono::steady_clock::time_point began_{};
    std::chrono::steady_clock::time_point shown_{};
    bool repeated_ = false;
};
