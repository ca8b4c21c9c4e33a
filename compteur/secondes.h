// SPDX-License-Identifier: GPL-3.0-or-later
// The time a pupil took on an answer, as the teacher reads it, in the
// results window and in the export alike.
#pragma once

#include <string>

namespace compteur {

// To a tenth, rounded half away from zero as the class rounds, with a
// decimal comma: "4,2", "0,2" for 0,15; empty when not finite.
std::string secondesEcrites(double secondes);

} // namespace compteur
