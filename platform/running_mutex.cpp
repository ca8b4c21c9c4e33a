// SPDX-License-Identifier: GPL-3.0-or-later
#include "running_mutex.h"

#ifdef _WIN32
#include <windows.h>
#endif

void holdRunningMutex()
{
#ifdef _WIN32
    // In the global namespace, so that an installer run by another user of
    // the machine sees it too. The handle is never closed: Windows releases
    // it with the process, however the process ends.
    CreateMutexW(nullptr, FALSE, L"Global\\" NUMERILO_MUTEX);
#endif
}
