// SPDX-License-Identifier: GPL-2.0-or-later
// The PC character set (code page 437, with the graphic characters of the
// control codes as the PC screen shows them) as Unicode code points.
#pragma once

#include <cstdint>

namespace fontgen {

// The Unicode character that code 0 to 255 shows on a PC screen; 0 for the
// blank of code 0.
uint32_t cp437_to_unicode(int code);

// A look-alike to try when a console font lacks the exact character (the
// pointers at codes 16 and 17 are often stored under their triangle twins);
// 0 when there is none.
uint32_t cp437_alternative(uint32_t unicode);

}  // namespace fontgen
