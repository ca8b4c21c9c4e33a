// SPDX-License-Identifier: GPL-3.0-or-later
#include "keyboard.h"

#include <QKeyEvent>

namespace {

// The digit that a key of the keyboard's top row stands for, found by the
// physical key: on a French layout that row gives & é " ' ( - è _ ç à without
// Shift, and its 6 gives "-", which must not count down. -1 for another key,
// and where the platform's scan codes are unknown.
int digitRowDigit(quint32 scanCode)
{
#if defined(Q_OS_WIN)
    // Set 1 scan codes: 2 to 10 are the keys 1 to 9, 11 is 0.
    constexpr quint32 kFirst = 2;
#elif defined(Q_OS_LINUX)
    // XKB key codes (evdev + 8) on X11, Wayland and the console alike: 10 to 18
    // are the keys 1 to 9, 19 is 0.
    constexpr quint32 kFirst = 10;
#else
    constexpr quint32 kFirst = 0;
#endif
    if (kFirst == 0 || scanCode < kFirst || scanCode > kFirst + 9)
        return -1;
    return static_cast<int>((scanCode - kFirst + 1) % 10);
}

// Windows also names the digit row's keys VK_0 to VK_9 on every layout,
// AZERTY included (the keypad's are VK_NUMPAD0 to 9): a second sign, for
// where the scan code is not the hardware's (Wine gives é and è others).
int virtualKeyDigit([[maybe_unused]] quint32 virtualKey)
{
#if defined(Q_OS_WIN)
    if (virtualKey >= 0x30 && virtualKey <= 0x39)
        return static_cast<int>(virtualKey - 0x30);
#endif
    return -1;
}

} // namespace

char keyCharacter(const QKeyEvent& event)
{
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return 0;
    // The digit row types its digit with or without Shift, and nothing else.
    int rowDigit = digitRowDigit(event.nativeScanCode());
    if (rowDigit < 0)
        rowDigit = virtualKeyDigit(event.nativeVirtualKey());
    if (rowDigit >= 0)
        return static_cast<char>('0' + rowDigit);

    const int key = event.key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return '\r';
    if (key == Qt::Key_Backspace || key == Qt::Key_Delete)
        return '\b';
    // The keypad, and the digit row where scan codes are unknown.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return static_cast<char>('0' + (key - Qt::Key_0));
    // The comma, the full stop and the keypad's decimal key, whichever the
    // layout gives, all write the comma.
    if (key == Qt::Key_Comma || key == Qt::Key_Period)
        return ',';
    const QString text = event.text();
    if (text.size() != 1)
        return 0;
    if (text[0] == u',' || text[0] == u'.')
        return ',';
    const char16_t c = text[0].toLower().unicode();
    if ((c >= u'a' && c <= u'z') || c == u'+' || c == u'-' || (c >= u'0' && c <= u'9'))
        return static_cast<char>(c);
    return 0;
}
