// SPDX-License-Identifier: GPL-2.0-or-later
#include "document/line_split.h"

#include <algorithm>
#include <cstdint>

#include "display/screen_font.h"

namespace doc {
namespace {

int advance(const hebrew::ScreenFont& font, char code) {
  const hebrew::Glyph* glyph = font.glyphs[static_cast<uint8_t>(code)];
  return glyph != nullptr ? glyph->advance : 0;
}

DocumentLine part(const DocumentLine& line, size_t from, size_t to) {
  const size_t vowel_from = std::min(from, line.vowels.size());
  return {line.text.substr(from, to - from), line.vowels.substr(vowel_from, to - from)};
}

}  // namespace

int widest_text_width(std::string_view text) {
  int block = 0, script = 0;
  for (const char c : text) {
    block += advance(hebrew::block_font, c);
    script += advance(hebrew::script_font, c);
  }
  return std::max(block, script);
}

std::vector<DocumentLine> split_document_line(const DocumentLine& paragraph, int max_chars,
                                              int max_width) {
  const std::string& t = paragraph.text;
  const size_t n = t.size();
  std::vector<DocumentLine> lines;
  size_t start = 0;
  while (true) {
    // Take characters while the line fits, remembering the last space that
    // could end it.
    int block = 0, script = 0;
    size_t k = start, last_space = std::string::npos;
    while (k < n) {
      if (t[k] == ' ' && k > start) last_space = k;
      const int b = block + advance(hebrew::block_font, t[k]);
      const int s = script + advance(hebrew::script_font, t[k]);
      if (static_cast<int>(k - start) + 1 > max_chars || std::max(b, s) > max_width) break;
      block = b, script = s, ++k;
    }
    if (k == n) {
      lines.push_back(part(paragraph, start, n));
      return lines;
    }
    if (last_space != std::string::npos) {
      lines.push_back(part(paragraph, start, last_space));
      start = last_space + 1;
    } else {
      const size_t cut = std::max(k, start + 1);
      lines.push_back(part(paragraph, start, cut));
      start = cut;
    }
  }
}

}  // namespace doc
