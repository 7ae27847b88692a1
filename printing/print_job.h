// SPDX-License-Identifier: GPL-2.0-or-later
// The print job: the document in the text buffer printed on the chosen
// printer, one printed line per document line, right-aligned, 27 lines to a
// page. The job's state lives here while it runs: where the head (or the
// laser's cursor) stands, and the band, the one-line bitmap that dot matrix
// and raster printers have their glyphs drawn into before it is sent.
#pragma once

#include <cstdint>
#include <string>

#include "editor/text_line.h"
#include "toolkit/menu.h"

namespace printing {

// The band: rows of row_bytes bytes, one bit a dot, the leftmost dot in the
// high bit. Band dot 0 lies at head_x on the paper and row 0 at paper_y
// when a line starts.
struct PrintBand {
  uint8_t* bits = nullptr;
  int rows = 0;          // the print font's cell height
  int row_bytes = 0;     // band_bytes
  int x = 0;             // band_x: the drawing pen, in dots from the band's left edge
  int used = 0;          // band_used: the largest dot column drawn plus one
  bool clipped = false;  // a glyph ran past the band's end and was left out

  int width_dots() const { return row_bytes * 8; }
  long size() const { return static_cast<long>(rows) * row_bytes; }
};

// Dot matrix: 1/360 inch from the left text edge, -1 when unknown; laser:
// dots from the printer's origin.
extern int head_x;
// Dot matrix: feed units from the top of the page; laser: dots.
extern int paper_y;
extern PrintBand band;
// The DeskJet's buffer for one compressed row: 2 x band_bytes bytes.
extern uint8_t* row_buffer;

// The handler behind "Printing now. Press Esc to cancel.": prints the
// document with the print font of the current screen font's typeface.
// Always closes its menu.
toolkit::MenuResult run_print_job();
// Clears the flags, reads the printer definition, opens the port and sets
// the printer up. False when the job cannot start.
bool start_print_job();
// Opens the print font and sizes the band (or downloads the font to a
// LaserJet). False, after any report, when the job cannot run.
bool set_up_print_font(const std::string& base_name);
// Every document line, page by page.
void print_document();
// The lines of the last job that were wider than the printer's reach and
// lost their first letters (dot matrix printers).
extern int lines_too_wide;
// A line's width in print dots, for right alignment.
int measure_print_line(const editor::TextLine& line);
// Puts a line's characters from its left end on paper to its right end.
void print_line_characters(const editor::TextLine& line);
// Releases the font and the band, closes the port and reports a job that
// failed unseen; clears the job's flags.
void end_print_job();

// The print font's base name for the current screen font.
const char* print_font_base_name();

// Clears the band's bits and its pen.
void clear_band();
// Releases the band and the row buffer.
void release_band();
// Draws code's glyph into the band at the pen and moves the pen on.
void draw_band_glyph(uint8_t code);

// Forgets the job (tests).
void reset_print_job();

}  // namespace printing
