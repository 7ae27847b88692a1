// SPDX-License-Identifier: GPL-2.0-or-later
// Opening a print font: the signature, the font header, the character set
// and a walk over the entry headers that records where each glyph lies.
#include <algorithm>
#include <cstring>
#include <new>

#include "platform/files.h"
#include "platform/program_dirs.h"
#include "printing/print_font.h"
#include "printing/print_font_file.h"
#include "printing/print_reports.h"
#include "printing/printer_choice.h"
#include "printing/printer_table.h"

namespace printing {

namespace {

constexpr int kReadError = 2;
constexpr int kWrongFormat = 9;
// The band the print job draws into holds at most 65520 bytes, so no larger
// glyph can be printed: an entry that claims one is damaged.
constexpr long kLargestGlyphBytes = 65520;

// Records the entries from the first one on; stops at the end of the file,
// at a damaged entry (reported) or at an entry cut short by the file's end.
void walk_entries(platform::File& file, const uint8_t* set, PrintFont& font,
                  const PrintReports& reports) {
  long position = kGlyphEntriesOffset;
  int previous = -1;
  const std::string path = file.path();
  for (;;) {
    uint8_t code = 0;
    const long got = file.read(&code, 1);
    if (got == 0) return;
    if (got < 0) {
      reports.error(kReadError, path);
      return;
    }
    ++position;
    if (code <= previous || !((set[code / 8] >> (code & 7)) & 1)) {
      reports.error(kReadError, path);
      return;
    }
    uint8_t header[kGlyphHeaderBytes];
    if (!file.read_exact(header, sizeof header)) return;
    const int width = little_endian_16(header + kGlyphWidth);
    const int height = little_endian_16(header + kGlyphHeight);
    const long plain = plain_bitmap_bytes(width, height);
    if (width < 0 || height < 0 || plain > kLargestGlyphBytes) {
      reports.error(kReadError, path);
      return;
    }
    const int data_size = little_endian_16(header + kGlyphDataSize);
    const long stored = data_size > 0 ? data_size : plain;
    if (!skip_bytes(file, stored)) return;
    font.largest_plain = std::max(font.largest_plain, plain);
    font.entries[code] = PrintFont::Entry::kNotLoaded;
    font.positions[code] = position;
    position += kGlyphHeaderBytes + stored;
    previous = code;
  }
}

}  // namespace

std::string print_font_file_name(const std::string& base_name, bool laser) {
  std::string name = base_name + (laser ? " .300" : " .E24");
  name[name.rfind('.') - 1] = 'R';
  return name;
}

std::unique_ptr<PrintFont> open_print_font(const std::string& base_name, bool laser,
                                           const PrintReports& reports) {
  const std::string name = print_font_file_name(base_name, laser);
  const std::string path = platform::fonts_dir + name;
  auto file = platform::File::open(path, platform::File::Mode::kRead);
  if (!file) return nullptr;

  uint8_t signature[sizeof kPrintFontSignature];
  if (!file->read_exact(signature, sizeof signature) ||
      std::memcmp(signature, kPrintFontSignature, sizeof signature) != 0) {
    reports.error(kWrongFormat, path);
    return nullptr;
  }
  uint8_t header[kFontHeaderBytes];
  uint8_t set[kCharacterSetBytes];
  if (!file->read_exact(header, sizeof header) || !skip_bytes(*file, kFontUnusedBytes) ||
      !file->read_exact(set, sizeof set)) {
    reports.error(kReadError, path);
    return nullptr;
  }
  const int cell_height = (header[kHeaderCellHeight] << 8) | header[kHeaderCellHeight + 1];
  if (cell_height == 0) {
    // The print job's band would have no rows.
    reports.error(kWrongFormat, path);
    return nullptr;
  }

  std::unique_ptr<PrintFont> font(new (std::nothrow) PrintFont);
  if (!font) return nullptr;
  font->file_name = name;
  font->cell_height = cell_height;
  font->baseline = little_endian_16(header + kHeaderBaseline);
  std::memcpy(font->header, header, sizeof header);
  walk_entries(*file, set, *font, reports);
  file.reset();

  font->scratch.reset(new (std::nothrow) uint8_t[std::max<long>(font->largest_plain, 1)]);
  if (!font->scratch) return nullptr;
  return font;
}

void close_print_font(std::unique_ptr<PrintFont>& font) {
  font.reset();
}

}  // namespace printing
