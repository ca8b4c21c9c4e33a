// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// On Windows, holds the named mutex that tells the installer and uninstaller
// that Numerilo runs, until the process ends: they then ask to close it
// instead of failing on a file in use. Elsewhere the package manager
// replaces a running program's files safely, and this does nothing.
void holdRunningMutex();
