// SPDX-License-Identifier: GPL-3.0-or-later
// The export's dates and numbers in the forms a spreadsheet leaves them,
// read back to the program's own, and compared whatever their form.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace compteur {

// The store's form, "2026-12-15 09:41:07", of the export's
// "2026-12-15T09:41:07", of the store's own, or of "15/12/2026 09:41:07"
// (or "15/12/2026 9:41:07") as Calc or Excel may rewrite it; none for
// anything else, a date without its seconds among them.
std::optional<std::string> dateLue(std::string_view champ);

// A range that a spreadsheet read as a number ("999999", "999.999") as the
// program writes it ("999 999", "999,999"); any other text as it is.
std::string jusquaLu(std::string_view champ);

// What an answer's question or answer given is compared by, whatever a
// spreadsheet made of it: the spaces between digits dropped ("Dans 52073,"),
// line breaks as LF, and a field that is a number as that number ("52 073",
// "52073" and "052073" alike; "4,20", "4,2" and "4.2"; "+1" and "1").
std::string formeComparee(std::string_view texte);

} // namespace compteur
