// SPDX-License-Identifier: GPL-2.0-or-later
// The help file (KAVIRON.HLP) from its UTF-8 source. The source holds the
// help file's own lines and markup (\W title, \T \K \X colours, \H and \h
// Hebrew segments), with each Hebrew segment written in Unicode Hebrew to
// the end of its line; the segment is turned into the help encoding (each
// display code minus 63, a space for a space) with its vowel row after \n.
// The lines are checked against what the help viewer can show: the window's
// 55 columns, 77 characters a line, 299 lines, Hebrew segments of at most
// 55 characters, and the blank lines that a title (two) and a Hebrew line
// (one) reach into.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tools/kav_text/source_lines.h"

namespace kavtext {

// The bytes of the help file, lines ending in CR LF; false with messages
// when a line does not fit the viewer or holds what it cannot show.
bool compile_help(std::string_view source, std::string& file, Messages& messages);

// A display code or vowel-row byte in the help encoding; the space stays.
inline char help_encoded(uint8_t code) {
  return code == ' ' ? ' ' : static_cast<char>(static_cast<uint8_t>(code - 63));
}

}  // namespace kavtext
