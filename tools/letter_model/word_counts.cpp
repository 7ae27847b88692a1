// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/letter_model/word_counts.h"

#include <algorithm>
#include <string>
#include <vector>

#include "document/utf8_codec.h"

namespace letter_model {
namespace {

constexpr char32_t kFirstLetter = 0x05D0;  // Aleph
constexpr char32_t kLastLetter = 0x05EA;   // Tav

// The points and marks written on letters; the rest of the block (maqaf,
// paseq, sof pasuq, geresh) is punctuation and ends a word.
bool is_mark(char32_t c) {
  return (c >= 0x0591 && c <= 0x05BD) || c == 0x05BF || c == 0x05C1 || c == 0x05C2 || c == 0x05C4 ||
         c == 0x05C5 || c == 0x05C7;
}

void add_word(const std::vector<uint8_t>& letters, WordCounts& counts) {
  if (letters.empty()) return;
  ++counts.words;
  counts.lengths[std::min<size_t>(letters.size(), lessons::kLongestModelWord)] += 1;
  uint8_t first = lessons::kWordEdge, second = lessons::kWordEdge;
  for (const uint8_t next : letters) {
    ++counts.trigrams[first][second][next];
    first = second;
    second = next;
  }
  ++counts.trigrams[first][second][lessons::kWordEdge];
}

void count_line(const std::u32string& line, WordCounts& counts) {
  std::vector<uint8_t> word;
  for (const char32_t c : line) {
    if (c >= kFirstLetter && c <= kLastLetter) {
      word.push_back(static_cast<uint8_t>(c - kFirstLetter + 1));
    } else if (!is_mark(c)) {
      add_word(word, counts);
      word.clear();
    }
  }
  add_word(word, counts);
}

}  // namespace

void count_words(std::string_view text, WordCounts& counts) {
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    if (line.empty() || line[0] != '#') count_line(doc::decode_utf8(line), counts);
    start = end + 1;
  }
}

}  // namespace letter_model
