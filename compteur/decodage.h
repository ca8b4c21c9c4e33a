// SPDX-License-Identifier: GPL-3.0-or-later
// A teacher's text file as UTF-8, whichever encoding their computer wrote
// it in.
#pragma once

#include <string>
#include <string_view>

namespace compteur {

// UTF-8 (a byte-order mark allowed, and dropped) or else Windows-1252,
// Windows' own: without a mark, any ill-formed byte means the file is
// Windows-1252 throughout. With a mark, an ill-formed byte becomes U+FFFD,
// as do the bytes Windows-1252 leaves undefined. UTF-16 with its mark, as
// Excel's "Texte Unicode" writes it, is read too.
std::string enUtf8(std::string_view octets);

} // namespace compteur
