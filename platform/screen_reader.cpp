// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen_reader.h"

#include <utility>

#ifdef _WIN32
#include <windows.h>
#endif

void ScreenReader::unlessRunning(std::function<void()> action)
{
    waiting_ = std::move(action);
    // Stored before refresh(), which may answer through setRunning() at once, as the polled reader
    // does.
    refresh();
}

void ScreenReader::setRunning(bool running)
{
    running_ = running;
    // Taken out either way: dropped when a reader runs, so it does not wait for a later answer.
    if (auto action = std::exchange(waiting_, nullptr); action && !running)
        action();
}

#ifdef _WIN32
std::unique_ptr<ScreenReader> makeSystemScreenReader()
{
    return std::make_unique<PolledScreenReader>([] {
        BOOL on = FALSE;
        return SystemParametersInfoW(SPI_GETSCREENREADER, 0, &on, 0) && on;
    });
}
#endif
