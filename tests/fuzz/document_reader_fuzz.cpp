// SPDX-License-Identifier: GPL-2.0-or-later
// Document files of any bytes read without fault into lines that keep the
// buffer's rules, and the lines read are written and read back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "document/kav_format.h"
#include "tests/fuzz/line_rules.h"

namespace {

using fuzz::check;
using fuzz::check_line_rules;

std::vector<doc::TextLine> parse(const uint8_t* data, size_t size) {
  std::vector<doc::TextLine> lines;
  doc::DocumentParser parser(data, size);
  doc::TextLine line;
  while (lines.size() < doc::kMaxFileLines && parser.next_entry(line)) lines.push_back(line);
  return lines;
}

bool same(const doc::TextLine& a, const doc::TextLine& b) {
  if (a.length != b.length || a.vowel_length != b.vowel_length || a.width != b.width) return false;
  for (int i = 0; i <= a.length + 1; ++i) {
    if (a.text[i] != b.text[i]) return false;
  }
  for (int i = 0; i <= a.vowel_length; ++i) {
    if (a.vowels[i] != b.vowels[i]) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<doc::TextLine> lines = parse(data, size);
  for (const doc::TextLine& line : lines) check_line_rules(line);
  if (lines.empty()) return 0;

  // The document as the reader fills it, written out and read again.
  const std::vector<uint8_t> bytes = doc::encode_document(fuzz::line_pointers(lines));

  const std::vector<doc::TextLine> again = parse(bytes.data(), bytes.size());
  check(again.size() == lines.size());
  for (size_t i = 0; i < lines.size(); ++i) check(same(lines[i], again[i]));
  return 0;
}
