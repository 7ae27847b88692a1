// SPDX-License-Identifier: GPL-2.0-or-later
// Text files of any bytes read without fault into at most 1000 lines that
// keep the buffer's rules; the text those lines write reads back without a
// character lost and writes the same text again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "document/text_file.h"
#include "tests/fuzz/line_rules.h"

namespace {

using fuzz::check;

// The buffer's rules, and text lines hold no control byte and fit the text
// area's width.
void check_line(const doc::TextLine& line) {
  fuzz::check_line_rules(line);
  for (int i = 0; i < line.length; ++i) check(line.text[i] >= 32);
  check(line.width <= 626);
}

// The text the lines write as a saved text file.
std::string encode(const std::vector<doc::TextLine>& lines) {
  return doc::encode_text_document(fuzz::line_pointers(lines));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  doc::TextDocument document = doc::parse_text_document(bytes);
  check(!document.lines.empty() && document.lines.size() <= doc::kMaxLines);
  for (const doc::TextLine& line : document.lines) check_line(line);

  const std::string text = encode(document.lines);
  doc::TextDocument again = doc::parse_text_document(text);
  check(again.unshown == 0 && !again.cut);
  check(encode(again.lines) == text);
  return 0;
}
