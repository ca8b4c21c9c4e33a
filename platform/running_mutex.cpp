// SPDX-License-Identifier: GPL-3.0-or-later
#include "running_mutex.h"

#ifdef _WIN32
#include <windows.h>
#include <sddl.h>
#endif

void holdRunningMutex()
{
#ifdef _WIN32
    // In the global namespace, and open to every account for SYNCHRONIZE,
    // all the installer asks: with default security an installer run by
    // another account (an administrator updating while a pupil's session
    // runs Numerilo) is denied, and could take Numerilo for closed.
    PSECURITY_DESCRIPTOR everyone = nullptr;
    ConvertStringSecurityDescriptorToSecurityDescriptorW(L"D:(A;;0x00100000;;;WD)", SDDL_REVISION_1,
                                                         &everyone, nullptr);
    SECURITY_ATTRIBUTES attributes{sizeof attributes, everyone, FALSE};
    // Asking for SYNCHRONIZE alone lets a second Numerilo, of any account,
    // hold the mutex too. The handle is never closed: Windows releases it
    // with the process, however the process ends.
    CreateMutexExW(everyone ? &attributes : nullptr, L"Global\\" NUMERILO_MUTEX, 0, SYNCHRONIZE);
    LocalFree(everyone);
#endif
}
