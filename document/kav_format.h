// SPDX-License-Identifier: GPL-2.0-or-later
// The document file format. Per line: its display codes, a line end (0A for
// a soft one, 0D 0A for a hard one, also 0C 0D 0A when read), its vowel row,
// and 0A. No header, no count. Each part, with its end, is at most 89 bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "document/text_line.h"

namespace doc {

// The most bytes a part of a line entry takes, its end included.
constexpr int kMaxPartBytes = 89;
// Lines read from a file; entries after these are ignored.
constexpr int kMaxFileLines = 1000;
// Bytes that can hold all the lines that are read.
constexpr long kMaxDocumentBytes = 2L * kMaxPartBytes * kMaxFileLines;

// Reads line entries out of the bytes of a document file.
class DocumentParser {
 public:
  DocumentParser(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  // Fills line with the next entry (its width measured in the current
  // screen font); false when no complete entry is left. Every line read has
  // a line end of 10 or 13 and a vowel row as long as its text.
  bool next_entry(TextLine& line);

 private:
  // Up to and including the next 0A, at most 89 bytes kept (a longer part
  // is skipped to its 0A); 0 at the end.
  int read_part(const uint8_t*& part);

  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

// The file bytes of the lines of a document, in order.
std::vector<uint8_t> encode_document(std::span<const TextLine* const> lines);

}  // namespace doc
