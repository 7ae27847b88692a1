// SPDX-License-Identifier: GPL-2.0-or-later
// Print fonts: the bitmap fonts printed Hebrew is drawn with, one file per
// typeface and resolution in fonts_dir (KTAV18R.E24 and TRAD18R.300, for
// instance). Opening a font reads only its header and the headers of its
// glyph entries; each glyph's bitmap is read from the file the first time it
// is asked for, and a compressed bitmap stays compressed until it is drawn.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "printing/print_font_format.h"
#include "printing/print_reports.h"

namespace printing {

struct PrintGlyph {
  int left = 0;                     // dots from the pen to the bitmap's left edge
  int top_row = 0;                  // the band row of the bitmap's first row
  int advance = 0;                  // dots the pen moves right after the glyph
  int data_size = 0;                // above 0: the bitmap is compressed in that many bytes
  long position = 0;                // of the entry's header in the file
  int width = 0;                    // in dots
  int height = 0;                   // in rows
  std::unique_ptr<uint8_t[]> data;  // the bitmap as the file stores it
};

struct PrintFont {
  enum class Entry : uint8_t { kAbsent, kNotLoaded, kLoaded };

  std::string file_name;                  // without the directory: the file is reopened by it
  int cell_height = 0;                    // rows: the height of the print job's band
  int baseline = 0;                       // rows from the top of the cell to the baseline
  long largest_plain = 0;                 // bytes of the largest plain bitmap in the file
  uint8_t header[kFontHeaderBytes] = {};  // sent unchanged to a LaserJet
  std::array<Entry, 256> entries{};
  std::array<long, 256> positions{};
  std::array<std::unique_ptr<PrintGlyph>, 256> glyphs;
  std::unique_ptr<uint8_t[]> scratch;  // compressed bitmaps are expanded here
};

// The font file's name: base name, "R" and ".300" for laser printers or
// ".E24" for the others (KTAV18 gives KTAV18R.300 or KTAV18R.E24).
std::string print_font_file_name(const std::string& base_name, bool laser);

// Opens the font of base_name (at 300 dots an inch for a laser printer, else
// the dot matrix one) and walks its entries. Null when the file cannot be
// opened, is not a print font (error 9 reported), has a short header (error
// 2) or memory runs out. Entries out of order or outside the character set
// end the walk with error 2; the font keeps the entries before them.
std::unique_ptr<PrintFont> open_print_font(const std::string& base_name, bool laser,
                                           const PrintReports& reports);

// The glyph of code, its bitmap read from the file on first use; null when
// the font has none or it cannot be read (it then stays absent).
const PrintGlyph* print_glyph(PrintFont& font, uint8_t code);

// The glyph's plain bitmap: its own bytes when stored plain, else the font's
// scratch area with the bitmap expanded into it (valid until the next call).
const uint8_t* glyph_bitmap(PrintFont& font, const PrintGlyph& glyph);

// Releases every loaded glyph, the scratch area and the font.
void close_print_font(std::unique_ptr<PrintFont>& font);

struct PrintJob;

// The print job's font. Opens base_name's font for the job; unless the job
// is cancelled first (by Esc: no message), a font that cannot be opened
// shows "Could not load font" and fails the job.
bool load_print_font(PrintJob& job, const std::string& base_name);
// The advance of the job's font's glyph of code; 0 without one.
int glyph_advance(PrintJob& job, uint8_t code);
void close_job_print_font(PrintJob& job);

}  // namespace printing
