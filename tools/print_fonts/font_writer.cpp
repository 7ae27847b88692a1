// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/print_fonts/font_writer.h"

#include <algorithm>
#include <cmath>

#include "printing/print_font_format.h"

namespace printfont {

namespace {

constexpr uint8_t kHeh = 132;
constexpr uint8_t kSpace = 32;

void put_be16(std::vector<uint8_t>& out, size_t at, int value) {
  out[at] = static_cast<uint8_t>(static_cast<uint16_t>(value) >> 8);
  out[at + 1] = static_cast<uint8_t>(value);
}

void push_le16(std::vector<uint8_t>& out, int value) {
  out.push_back(static_cast<uint8_t>(value));
  out.push_back(static_cast<uint8_t>(static_cast<uint16_t>(value) >> 8));
}

const FontGlyph* find(const std::vector<FontGlyph>& glyphs, uint8_t code) {
  for (const FontGlyph& g : glyphs) {
    if (g.code == code) return &g;
  }
  return nullptr;
}

// The 64-byte PCL bitmap font descriptor (header format 0). Vertical sizes
// are in the font's rows, horizontal ones in its dots; sizes in quarter dots
// are four times those.
std::vector<uint8_t> descriptor(const std::vector<FontGlyph>& glyphs, const FontDescription& font) {
  std::vector<uint8_t> h(printing::kFontHeaderBytes, 0);
  const int baseline = baseline_row(glyphs);
  int left = 0, right = 0, letters = 0, letter_advances = 0;
  for (const FontGlyph& g : glyphs) {
    left = std::min(left, g.dots.x0);
    right = std::max({right, g.advance, g.dots.x1()});
    if (g.code >= 128 && g.code <= 154) {
      ++letters;
      letter_advances += g.advance;
    }
  }
  const Resolution r = font.resolution;
  const FontGlyph* space = find(glyphs, kSpace);
  const FontGlyph* heh = find(glyphs, kHeh);
  put_be16(h, 0, printing::kFontHeaderBytes);  // descriptor size
  h[2] = 0;                                    // header format: bitmap
  h[3] = 2;  // font type PC-8: every code printable but 0, 7 to 15 and 27
  put_be16(h, 6, baseline);
  put_be16(h, 8, right - left);  // cell width
  put_be16(h, printing::kHeaderCellHeight, cell_height(glyphs));
  h[12] = 0;                                        // portrait
  h[13] = 1;                                        // proportional spacing
  put_be16(h, 14, 15 * 32 + ('H' - 64));            // symbol set 15H, PC-862 Hebrew
  put_be16(h, 16, space ? space->advance * 4 : 0);  // pitch: the space's width
  put_be16(h, 18, r.y_dpi * 18 / 72 * 4);           // height: 18 points
  put_be16(h, 20, heh ? -heh->dots.y0 * 4 : 0);     // x-height: the letter body
  h[22] = 0;                                        // width type: normal
  h[23] = font.script ? 1 : 0;                      // style: italic for the script
  h[24] = 0;                                        // stroke weight: medium
  h[25] = 0;                                        // typeface family: Helvetica (sans
  h[26] = font.script ? 7 : 4;                      // serif) for the block, Script
  h[27] = font.script ? 9 : 64;  // serif style: script nonconnecting, sans serif square
  h[28] = 2;                     // quality: letter
  h[29] = 0;                     // placement: normal
  h[30] = static_cast<uint8_t>(-static_cast<int>(std::lround(r.y_dpi / 60.0)));  // underline
  h[31] = static_cast<uint8_t>(std::lround(r.y_dpi / 100.0));                    // its thickness
  put_be16(h, 32, r.y_dpi / 3 * 4);  // text height: the line advance of 1/3 inch
  put_be16(h, 34, letters ? letter_advances * 4 / letters : 0);  // text width
  put_be16(h, 36, glyphs.front().code);                          // first code
  put_be16(h, 38, glyphs.back().code);                           // last code
  // Bytes 42 and 43 (reserved on the LaserJet II) hold the baseline row for
  // the program, little-endian.
  h[printing::kHeaderBaseline] = static_cast<uint8_t>(baseline);
  h[printing::kHeaderBaseline + 1] = static_cast<uint8_t>(baseline >> 8);
  std::string name = font.name;
  name.resize(16, ' ');
  std::copy(name.begin(), name.end(), h.begin() + 48);
  return h;
}

}  // namespace

std::vector<uint8_t> plain_bitmap(const Dots& dots) {
  const int row_bytes = (dots.width + 7) / 8;
  std::vector<uint8_t> out(static_cast<size_t>(row_bytes) * dots.height, 0);
  for (int y = 0; y < dots.height; ++y) {
    for (int x = 0; x < dots.width; ++x) {
      if (dots.at(dots.x0 + x, dots.y0 + y)) {
        out[static_cast<size_t>(y * row_bytes + x / 8)] |= static_cast<uint8_t>(0x80 >> (x % 8));
      }
    }
  }
  return out;
}

std::vector<uint8_t> compressed_bitmap(const std::vector<uint8_t>& plain, int row_bytes) {
  std::vector<uint8_t> rows = plain;
  for (size_t i = rows.size(); i-- > static_cast<size_t>(row_bytes);)
    rows[i] ^= rows[i - row_bytes];
  // The marker's high four bits must be those of no byte that stands for
  // itself: every byte but zero.
  bool used[16] = {};
  for (uint8_t b : rows) {
    if (b != 0) used[b >> 4] = true;
  }
  int nibble = 0;
  while (nibble < 16 && used[nibble]) ++nibble;
  if (nibble == 16) return {};
  const uint8_t marker = static_cast<uint8_t>(nibble << 4);
  std::vector<uint8_t> out{marker};
  for (size_t i = 0; i < rows.size();) {
    if (rows[i] != 0) {
      out.push_back(rows[i++]);
      continue;
    }
    size_t run = 0;
    while (i < rows.size() && rows[i] == 0 && run < 16) {
      ++run;
      ++i;
    }
    out.push_back(static_cast<uint8_t>(marker | (run - 1)));
  }
  if (out.size() >= plain.size()) return {};
  return out;
}

int baseline_row(const std::vector<FontGlyph>& glyphs) {
  int baseline = 0;
  for (const FontGlyph& g : glyphs) {
    if (!g.dots.empty()) baseline = std::max(baseline, -g.dots.y0);
  }
  return baseline;
}

int cell_height(const std::vector<FontGlyph>& glyphs) {
  int bottom = 0;
  for (const FontGlyph& g : glyphs) {
    if (!g.dots.empty()) bottom = std::max(bottom, g.dots.y1());
  }
  return baseline_row(glyphs) + bottom;
}

std::vector<uint8_t> font_file(const std::vector<FontGlyph>& glyphs, const FontDescription& font) {
  std::vector<uint8_t> out(printing::kPrintFontSignature, printing::kPrintFontSignature + 4);
  const std::vector<uint8_t> header = descriptor(glyphs, font);
  out.insert(out.end(), header.begin(), header.end());
  out.resize(printing::kGlyphEntriesOffset, 0);
  for (const FontGlyph& g : glyphs) {
    out[static_cast<size_t>(printing::kCharacterSetOffset + g.code / 8)] |=
        static_cast<uint8_t>(1 << (g.code & 7));
  }
  for (const FontGlyph& g : glyphs) {
    const std::vector<uint8_t> plain = plain_bitmap(g.dots);
    const std::vector<uint8_t> packed = compressed_bitmap(plain, (g.dots.width + 7) / 8);
    out.push_back(g.code);
    push_le16(out, g.dots.empty() ? 0 : g.dots.x0);
    push_le16(out, g.dots.empty() ? 0 : -g.dots.y0);
    push_le16(out, g.advance);
    push_le16(out, 0);
    push_le16(out, 0);
    push_le16(out, static_cast<int>(packed.size()));
    push_le16(out, g.dots.width);
    push_le16(out, g.dots.height);
    const std::vector<uint8_t>& data = packed.empty() ? plain : packed;
    out.insert(out.end(), data.begin(), data.end());
  }
  return out;
}

}  // namespace printfont
