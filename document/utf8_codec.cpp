// SPDX-License-Identifier: GPL-2.0-or-later
#include "document/utf8_codec.h"

#include <cstdint>

namespace doc {
namespace {

// The range the second byte of a sequence must lie in, given its first byte;
// this is what keeps out overlong forms, surrogates and values past U+10FFFF.
struct Lead {
  int length;  // 0: not a lead byte
  uint8_t second_low, second_high;
};

Lead lead_of(uint8_t b) {
  if (b >= 0xC2 && b <= 0xDF) return {2, 0x80, 0xBF};
  if (b == 0xE0) return {3, 0xA0, 0xBF};
  if (b == 0xED) return {3, 0x80, 0x9F};
  if (b >= 0xE1 && b <= 0xEF) return {3, 0x80, 0xBF};
  if (b == 0xF0) return {4, 0x90, 0xBF};
  if (b >= 0xF1 && b <= 0xF3) return {4, 0x80, 0xBF};
  if (b == 0xF4) return {4, 0x80, 0x8F};
  return {0, 0, 0};
}

}  // namespace

std::u32string decode_utf8(std::string_view bytes) {
  std::u32string out;
  out.reserve(bytes.size());
  size_t i = 0;
  while (i < bytes.size()) {
    const uint8_t b = static_cast<uint8_t>(bytes[i]);
    if (b < 0x80) {
      out.push_back(b);
      ++i;
      continue;
    }
    const Lead lead = lead_of(b);
    if (lead.length == 0) {
      out.push_back(kReplacementCharacter);
      ++i;
      continue;
    }
    char32_t value = b & (0xFF >> (lead.length + 1));
    size_t n = 1;  // bytes of the sequence taken so far
    for (; n < static_cast<size_t>(lead.length) && i + n < bytes.size(); ++n) {
      const uint8_t c = static_cast<uint8_t>(bytes[i + n]);
      const uint8_t low = n == 1 ? lead.second_low : 0x80;
      const uint8_t high = n == 1 ? lead.second_high : 0xBF;
      if (c < low || c > high) break;
      value = (value << 6) | (c & 0x3F);
    }
    // A sequence cut short: its valid start is one replacement, and reading
    // goes on at the byte that broke it.
    out.push_back(n == static_cast<size_t>(lead.length) ? value : kReplacementCharacter);
    i += n;
  }
  return out;
}

void append_utf8(std::string& out, char32_t c) {
  if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = kReplacementCharacter;
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

}  // namespace doc
