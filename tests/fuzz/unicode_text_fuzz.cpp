// SPDX-License-Identifier: GPL-2.0-or-later
// UTF-8 of any bytes reads into a document line that both screen fonts can
// draw, with a mark only under letters, and that line writes back to UTF-8
// which reads into the same line again. Any bytes also write out as a
// damaged document line without fault.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "display/screen_font.h"
#include "document/unicode_text.h"

namespace {

bool drawable(uint8_t code) {
  return hebrew::block_font.glyphs[code] != nullptr && hebrew::script_font.glyphs[code] != nullptr;
}

bool valid_mark(uint8_t code, uint8_t mark) {
  if (mark == 0x20) return true;
  const bool letter = (code >= 128 && code <= 154) || (code >= 180 && code <= 184);
  const uint8_t vowel = mark & 0xFE;
  return letter && (mark == 1 || (vowel >= 156 && vowel <= 176 && vowel % 2 == 0));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  doc::DocumentLine line;
  doc::utf8_to_document_line(bytes, line);
  if (line.vowels.size() != line.text.size()) __builtin_trap();
  for (size_t i = 0; i < line.text.size(); ++i) {
    const uint8_t code = static_cast<uint8_t>(line.text[i]);
    if (!drawable(code) || !valid_mark(code, static_cast<uint8_t>(line.vowels[i])))
      __builtin_trap();
  }
  std::string utf8;
  if (doc::document_line_to_utf8(line, utf8) != 0) __builtin_trap();
  doc::DocumentLine again;
  if (doc::utf8_to_document_line(utf8, again) != 0 || !(again == line)) __builtin_trap();

  const size_t half = size / 2;
  doc::document_line_to_utf8({std::string(bytes.substr(0, half)), std::string(bytes.substr(half))},
                             utf8);
  return 0;
}
