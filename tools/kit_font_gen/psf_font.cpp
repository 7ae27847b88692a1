// SPDX-License-Identifier: GPL-2.0-or-later
#include "psf_font.h"

#include <zlib.h>

namespace fontgen {
namespace {

// Loads a console font whole into memory, picks the version reader by the leading magic bytes, and
// fills a PsfFont with bitmaps and a character lookup. Both readers keep the same order: header,
// bitmaps, then one Unicode entry per glyph, with a single cursor running from bitmaps into
// entries. They report a short reason, to which the entry point adds the path. A failed read can
// leave the font partly filled.
bool read_all(const std::string& path, std::vector<uint8_t>& bytes) {
  gzFile file = gzopen(path.c_str(), "rb");  // reads plain files unchanged too
  if (!file) return false;
  uint8_t chunk[4096];
  int n = 0;
  while ((n = gzread(file, chunk, sizeof chunk)) > 0) bytes.insert(bytes.end(), chunk, chunk + n);
  // gzread gives 0 at the end of the data and a negative number on an error, so a damaged archive
  // fails here.
  const bool ok = n == 0;
  gzclose(file);
  return ok;
}

// The top byte is widened to unsigned before its shift, since 24 places would push it into the
// sign bit of an int. The caller must ensure four bytes at this offset.
uint32_t le32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

// Decodes one UTF-8 character at b[at], advancing at; 0xFFFFFFFF when broken.
uint32_t utf8_at(const std::vector<uint8_t>& b, size_t end, size_t& at) {
  const uint8_t lead = b[at++];
  int extra = lead < 0x80 ? 0 : (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : 3;
  // The mask keeps the lead byte's payload bits. For E2 96 BA, extra is 2 and the mask 0x0F,
  // giving 2, then 0x96, then 0x25BA.
  uint32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
  for (; extra > 0; --extra) {
    if (at >= end || (b[at] & 0xC0) != 0x80) return 0xFFFFFFFF;
    c = c << 6 | (b[at++] & 0x3F);
  }
  return c;
}

// Only the single characters of an entry count; what follows the sequence
// mark names combined sequences, which a one-glyph lookup cannot use.
void note(PsfFont& font, uint32_t c, int glyph) {
  // emplace keeps the first glyph when a character is listed again.
  font.glyph_of.emplace(c, glyph);
}

bool read_psf1(const std::vector<uint8_t>& b, PsfFont& font, std::string& error) {
  const int mode = b[2];
  font.width = 8;
  font.height = b[3];
  font.bytes_per_row = 1;
  const int count = mode & 1 ? 512 : 256;
  size_t at = 4;
  const size_t glyph_bytes = static_cast<size_t>(font.height);
  // This one check covers all the slices taken below.
  if (b.size() < at + count * glyph_bytes) return (error = "truncated glyphs"), false;
  for (int g = 0; g < count; ++g, at += glyph_bytes)
    font.glyphs.emplace_back(b.begin() + at, b.begin() + at + glyph_bytes);
  if (!(mode & 2)) return (error = "no Unicode table"), false;
  for (int g = 0; g < count; ++g) {
    bool sequence = false;
    for (;;) {
      if (at + 2 > b.size()) return (error = "truncated Unicode table"), false;
      const uint32_t c = b[at] | b[at + 1] << 8;
      at += 2;
      if (c == 0xFFFF) break;
      // Once set, the flag holds until the entry's end mark, so the rest of the entry is read past
      // but not noted.
      if (c == 0xFFFE)
        sequence = true;
      else if (!sequence)
        note(font, c, g);
    }
  }
  return true;
}

bool read_psf2(const std::vector<uint8_t>& b, PsfFont& font, std::string& error) {
  if (b.size() < 32) return (error = "truncated header"), false;
  const uint32_t header_size = le32(b, 8), flags = le32(b, 12), count = le32(b, 16);
  const uint32_t glyph_bytes = le32(b, 20);
  font.height = static_cast<int>(le32(b, 24));
  font.width = static_cast<int>(le32(b, 28));
  font.bytes_per_row = (font.width + 7) / 8;
  // Rows are padded to whole bytes: a 12 x 24 glyph takes 2 bytes a row, so 48 in all.
  if (count > 65536 || glyph_bytes != static_cast<uint32_t>(font.bytes_per_row * font.height))
    return (error = "implausible header"), false;
  // The glyphs start where the header says it ends, which allows headers longer than the 32 bytes
  // read here.
  size_t at = header_size;
  if (b.size() < at + static_cast<size_t>(count) * glyph_bytes)
    return (error = "truncated glyphs"), false;
  for (uint32_t g = 0; g < count; ++g, at += glyph_bytes)
    font.glyphs.emplace_back(b.begin() + at, b.begin() + at + glyph_bytes);
  if (!(flags & 1)) return (error = "no Unicode table"), false;
  for (uint32_t g = 0; g < count; ++g) {
    bool sequence = false;
    for (;;) {
      if (at >= b.size()) return (error = "truncated Unicode table"), false;
      // Neither 0xFF nor 0xFE can occur in UTF-8, so both marks are recognised before any
      // decoding.
      if (b[at] == 0xFF) {
        ++at;
        break;
      }
      if (b[at] == 0xFE) {
        ++at;
        sequence = true;
        continue;
      }
      const uint32_t c = utf8_at(b, b.size(), at);
      if (c == 0xFFFFFFFF) return (error = "broken UTF-8 in the Unicode table"), false;
      if (!sequence) note(font, c, static_cast<int>(g));
    }
  }
  return true;
}

}  // namespace

bool read_psf(const std::string& path, PsfFont& font, std::string& error) {
  std::vector<uint8_t> bytes;
  if (!read_all(path, bytes)) return (error = "cannot read " + path), false;
  // Starting afresh matters because entries left from an earlier font would win over new ones.
  font = PsfFont{};
  bool ok = false;
  if (bytes.size() >= 4 && bytes[0] == 0x36 && bytes[1] == 0x04) {
    ok = read_psf1(bytes, font, error);
  } else if (bytes.size() >= 4 && bytes[0] == 0x72 && bytes[1] == 0xB5 && bytes[2] == 0x4A &&
             bytes[3] == 0x86) {
    ok = read_psf2(bytes, font, error);
  } else {
    error = "not a console font";
  }
  if (!ok) error = path + ": " + error;
  return ok;
}

}  // namespace fontgen
