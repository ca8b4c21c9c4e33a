// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Loads Qt's own French texts (its dialogs' buttons, the command line's
// help and errors): from the Qt installation, or compiled in where Qt is
// linked in (Windows).
void installQtFrench();
