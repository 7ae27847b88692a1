// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/printable_text.h"

#include <cstdint>

namespace platform {

namespace {

// The length of the well-formed UTF-8 sequence at text[at] of a character
// that may be shown (not a C1 control), or 0.
size_t printable_sequence(const std::string& text, size_t at) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  size_t length = 0;
  uint32_t code = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07;
  } else {
    return 0;
  }
  if (at + length > text.size()) return 0;
  for (size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(at + i) & 0x3F);
  }
  const uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool well_formed =
      code >= least[length] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
  return well_formed && code >= 0xA0 ? length : 0;
}

}  // namespace

std::string printable(const std::string& text) {
  static const char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte >= 0x20 && byte < 0x7F) {
      out += text[i++];
      continue;
    }
    // A character of another script stays as it is; a control character, a
    // C1 code and any byte that is not well-formed UTF-8 is written in hex.
    if (const size_t length = byte >= 0x80 ? printable_sequence(text, i) : 0; length > 0) {
      out.append(text, i, length);
      i += length;
      continue;
    }
    out += "\\x";
    out += kHex[byte >> 4];
    out += kHex[byte & 15];
    ++i;
  }
  return out;
}

}  // namespace platform
