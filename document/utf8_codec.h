// SPDX-License-Identifier: GPL-2.0-or-later
// Reading and writing UTF-8. The reader never fails: every ill-formed
// sequence becomes one U+FFFD, so a damaged file still reads to the end.
#pragma once

#include <string>
#include <string_view>

namespace doc {

constexpr char32_t kReplacementCharacter = 0xFFFD;

// The code points of bytes. Each maximal ill-formed subsequence (a stray
// byte, or the start of a sequence cut short, overlong, a surrogate or above
// U+10FFFF) becomes one U+FFFD, as Unicode recommends.
std::u32string decode_utf8(std::string_view bytes);

// Appends c as UTF-8; a surrogate or a value above U+10FFFF appends U+FFFD.
void append_utf8(std::string& out, char32_t c);

}  // namespace doc
