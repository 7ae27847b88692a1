// SPDX-License-Identifier: GPL-2.0-or-later
#include "document/kav_format.h"

#include <algorithm>

namespace doc {
namespace {

constexpr uint8_t kLineFeed = 0x0A;
constexpr uint8_t kCarriageReturn = 0x0D;
constexpr uint8_t kFormFeed = 0x0C;

// A zero byte would end the text early, a carriage return inside the text
// would move the pen to the next row, and a form feed at the end of a hard
// line would not be written back; a damaged file has them stand as spaces.
uint8_t text_byte(uint8_t b) {
  return b == 0 || b == kCarriageReturn || b == kFormFeed ? kSpace : b;
}

}  // namespace

int DocumentParser::read_part(const uint8_t*& part) {
  part = data_ + at_;
  int n = 0;
  while (at_ < size_ && n < kMaxPartBytes) {
    ++n;
    if (data_[at_++] == kLineFeed) return n;
  }
  // A part longer than 89 bytes keeps its first 89; the rest of it, up to
  // its 0A, is skipped, so that the next part starts where it should.
  while (at_ < size_) {
    if (data_[at_++] == kLineFeed) break;
  }
  return n;
}

bool DocumentParser::next_entry(TextLine& line) {
  const uint8_t* text = nullptr;
  const int n = read_part(text);
  if (n == 0) return false;
  // A part without its 0A (cut at 89 bytes, or by the end of the file) has
  // its last byte stand for a soft line end.
  int length = n - 1;
  uint8_t end = kSoftLineEnd;
  if (text[n - 1] == kLineFeed) {
    if (n >= 3 && text[n - 3] == kFormFeed && text[n - 2] == kCarriageReturn) {
      length = n - 3;
      end = kHardLineEnd;
    } else if (n >= 2 && text[n - 2] == kCarriageReturn) {
      length = n - 2;
      end = kHardLineEnd;
    }
  }
  const uint8_t* vowels = nullptr;
  const int m = read_part(vowels);
  // A text part without its vowel part is dropped.
  if (m == 0) return false;
  const int vowel_bytes = vowels[m - 1] == kLineFeed ? m - 1 : m;

  line = TextLine{};
  for (int i = 0; i < length; ++i) line.text[i] = text_byte(text[i]);
  line.text[length] = end;
  line.length = static_cast<int16_t>(length);
  // A vowel row of another length than its text is padded or cut to it.
  for (int i = 0; i < length; ++i) {
    const uint8_t v = i < vowel_bytes ? vowels[i] : kNoMark;
    line.vowels[i] = v == 0 ? kNoMark : v;
  }
  line.vowel_length = static_cast<int16_t>(length);
  measure_line(line);
  return true;
}

std::vector<uint8_t> encode_document(std::span<const TextLine* const> lines) {
  std::vector<uint8_t> bytes;
  for (const TextLine* entry : lines) {
    const TextLine& line = *entry;
    bytes.insert(bytes.end(), line.text, line.text + line.length);
    if (is_hard_ended(line)) bytes.push_back(kCarriageReturn);
    bytes.push_back(kLineFeed);
    for (int k = 0; k < line.length; ++k) {
      bytes.push_back(k < line.vowel_length ? line.vowels[k] : kNoMark);
    }
    bytes.push_back(kLineFeed);
  }
  return bytes;
}

}  // namespace doc
