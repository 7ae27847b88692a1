// SPDX-License-Identifier: GPL-2.0-or-later
// Builds small print font files byte by byte, so a test can show exactly the
// damage it is about.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "printing/print_font_format.h"

namespace printing_test {

// One glyph entry of a print font file, its fields written as given (the
// data size need not match the data, so a test can make them disagree).
struct GlyphEntryBytes {
  uint8_t code;
  int16_t left, top, advance, data_size, width, height;
  std::vector<uint8_t> data;
};

class FontFileBuilder {
 public:
  FontFileBuilder(int cell_height = 40, int baseline = 30) {
    bytes_.assign(printing::kPrintFontSignature, printing::kPrintFontSignature + 4);
    std::vector<uint8_t> header(printing::kFontHeaderBytes, 0);
    header[printing::kHeaderCellHeight] = static_cast<uint8_t>(cell_height >> 8);
    header[printing::kHeaderCellHeight + 1] = static_cast<uint8_t>(cell_height);
    header[printing::kHeaderBaseline] = static_cast<uint8_t>(baseline);
    header[printing::kHeaderBaseline + 1] = static_cast<uint8_t>(baseline >> 8);
    bytes_.insert(bytes_.end(), header.begin(), header.end());
    bytes_.resize(printing::kGlyphEntriesOffset, 0);
  }
  // Marks code in the character set without adding an entry.
  FontFileBuilder& in_set(uint8_t code) {
    bytes_[printing::kCharacterSetOffset + code / 8] |= static_cast<uint8_t>(1 << (code & 7));
    return *this;
  }
  FontFileBuilder& entry(const GlyphEntryBytes& e) {
    in_set(e.code);
    bytes_.push_back(e.code);
    for (int16_t v :
         {e.left, e.top, e.advance, int16_t{0}, int16_t{0}, e.data_size, e.width, e.height}) {
      bytes_.push_back(static_cast<uint8_t>(v));
      bytes_.push_back(static_cast<uint8_t>(static_cast<uint16_t>(v) >> 8));
    }
    bytes_.insert(bytes_.end(), e.data.begin(), e.data.end());
    return *this;
  }
  FontFileBuilder& cut(size_t bytes) {
    bytes_.resize(bytes_.size() - bytes);
    return *this;
  }
  std::string text() const { return std::string(bytes_.begin(), bytes_.end()); }
  std::vector<uint8_t>& bytes() { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
};

}  // namespace printing_test
