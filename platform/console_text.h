// SPDX-License-Identifier: GPL-3.0-or-later
// What the program prints on the command line. Windows' console is given it
// in UTF-16, which it shows whatever its code page (bytes written there are
// read in the code page, "Ã©" for "é"); files and pipes get UTF-8.
#pragma once

#include <QString>

#include <cstdio>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#endif

inline void printText(std::FILE* to, const QString& text)
{
#ifdef Q_OS_WIN
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(to)));
    DWORD mode = 0;
    if (handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode)) {
        std::fflush(to);
        DWORD written = 0;
        WriteConsoleW(handle, reinterpret_cast<const wchar_t*>(text.utf16()), static_cast<DWORD>(text.size()),
                      &written, nullptr);
        return;
    }
#endif
    std::fputs(text.toUtf8().constData(), to);
}
