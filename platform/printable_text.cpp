// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/printable_text.h"

namespace platform {

// Control bytes grow to four characters, a newline to \x0a, while all others, backslashes
// included, pass unchanged.
std::string printable(const std::string& text) {
  static const char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    // Where char is signed, UTF-8 bytes would otherwise compare below 0x20.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace platform
