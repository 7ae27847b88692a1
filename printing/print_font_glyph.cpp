// SPDX-License-Identifier: GPL-2.0-or-later
// Glyphs of a print font brought in on first use, and compressed bitmaps
// expanded into the font's scratch area when they are drawn.
#include <algorithm>
#include <cstring>
#include <new>

#include "platform/files.h"
#include "platform/program_dirs.h"
#include "printing/print_font.h"
#include "printing/print_font_file.h"

namespace printing {

namespace {

// Reads the entry of code again from the file; null if the file is gone,
// has changed under the font or memory runs out.
std::unique_ptr<PrintGlyph> read_glyph(const PrintFont& font, uint8_t code) {
  auto file =
      platform::File::open(platform::fonts_dir + font.file_name, platform::File::Mode::kRead);
  const long position = font.positions[code];
  uint8_t stored_code = 0;
  uint8_t header[kGlyphHeaderBytes];
  if (!file || !skip_bytes(*file, position - 1) || !file->read_exact(&stored_code, 1) ||
      stored_code != code || !file->read_exact(header, sizeof header)) {
    return nullptr;
  }
  std::unique_ptr<PrintGlyph> glyph(new (std::nothrow) PrintGlyph);
  if (!glyph) return nullptr;
  glyph->left = little_endian_16(header + kGlyphLeft);
  glyph->top_row = font.baseline - little_endian_16(header + kGlyphTop);
  glyph->advance = little_endian_16(header + kGlyphAdvance);
  glyph->data_size = little_endian_16(header + kGlyphDataSize);
  glyph->position = position;
  glyph->width = little_endian_16(header + kGlyphWidth);
  glyph->height = little_endian_16(header + kGlyphHeight);
  const long plain = plain_bitmap_bytes(glyph->width, glyph->height);
  // The scratch area was sized by the walk; a bitmap that outgrew it is not
  // the one the font was opened with.
  if (glyph->width < 0 || glyph->height < 0 || plain > font.largest_plain) return nullptr;
  const long stored = glyph->data_size > 0 ? glyph->data_size : plain;
  glyph->data.reset(new (std::nothrow) uint8_t[std::max<long>(stored, 1)]);
  if (!glyph->data || !file->read_exact(glyph->data.get(), stored)) return nullptr;
  return glyph;
}

}  // namespace

const PrintGlyph* print_glyph(PrintFont& font, uint8_t code) {
  switch (font.entries[code]) {
    case PrintFont::Entry::kAbsent:
      return nullptr;
    case PrintFont::Entry::kLoaded:
      return font.glyphs[code].get();
    case PrintFont::Entry::kNotLoaded:
      break;
  }
  font.glyphs[code] = read_glyph(font, code);
  // A glyph that cannot be read is absent from then on, so a line measures
  // and prints the same.
  font.entries[code] = font.glyphs[code] ? PrintFont::Entry::kLoaded : PrintFont::Entry::kAbsent;
  return font.glyphs[code].get();
}

const uint8_t* glyph_bitmap(PrintFont& font, const PrintGlyph& glyph) {
  if (glyph.data_size <= 0) return glyph.data.get();
  const long size = plain_bitmap_bytes(glyph.width, glyph.height);
  uint8_t* out = font.scratch.get();
  const uint8_t* in = glyph.data.get();
  const uint8_t marker = in[0] & 0xF0;
  long at = 0;
  for (int i = 1; i < glyph.data_size && at < size; ++i) {
    const uint8_t b = in[i];
    if ((b & 0xF0) == marker) {
      const long zeros = std::min<long>((b & 0x0F) + 1, size - at);
      std::memset(out + at, 0, static_cast<size_t>(zeros));
      at += zeros;
    } else {
      out[at++] = b;
    }
  }
  // A block that expands short leaves no bytes of an earlier glyph behind.
  std::memset(out + at, 0, static_cast<size_t>(size - at));
  const long row = (glyph.width + 7) / 8;
  for (long i = row; i < size; ++i) out[i] ^= out[i - row];
  return out;
}

}  // namespace printing
