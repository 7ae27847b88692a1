// SPDX-License-Identifier: GPL-2.0-or-later
// The band: one printed line's bitmap. Glyphs are combined into it with
// whole-byte OR operations, zero bytes skipped.
#include <algorithm>
#include <cstring>

#include "platform/platform.h"
#include "printing/print_font.h"
#include "printing/print_job.h"
#include "printing/printer_choice.h"
#include "printing/printer_output.h"
#include "printing/printer_table.h"

namespace printing {

PrintBand band;
uint8_t* row_buffer = nullptr;

void clear_band() {
  if (band.bits) std::memset(band.bits, 0, static_cast<size_t>(band.size()));
  band.x = 0;
  band.used = 0;
}

void release_band() {
  platform::release(band.bits);
  platform::release(row_buffer);
  band = PrintBand{};
  row_buffer = nullptr;
}

namespace {

// ORs a plain bitmap into the band with its top-left dot at (x, top).
void or_bitmap(const uint8_t* bitmap, int width, int height, int x, int top) {
  const int row_bytes = (width + 7) / 8;
  const int shift = x & 7;
  const int first_byte = x >> 3;
  for (int r = 0; r < height; ++r) {
    const int band_row = top + r;
    if (band_row < 0 || band_row >= band.rows) continue;
    uint8_t* out = band.bits + static_cast<long>(band_row) * band.row_bytes + first_byte;
    const uint8_t* in = bitmap + static_cast<long>(r) * row_bytes;
    for (int b = 0; b < row_bytes; ++b) {
      const uint8_t byte = in[b];
      if (byte == 0) continue;
      out[b] |= static_cast<uint8_t>(byte >> shift);
      if (shift) out[b + 1] |= static_cast<uint8_t>(byte << (8 - shift));
    }
  }
}

// True when a glyph whose bitmap starts at dot x (before the clamp at the
// band's left edge) lies inside the band's rows, every byte of it.
bool fits_band(int x, int width) {
  x = std::max(0, x);
  const int bytes = (x >> 3) + (width + 7) / 8 + ((x & 7) ? 1 : 0);
  return bytes <= band.row_bytes;
}

}  // namespace

void draw_band_glyph(uint8_t code) {
  PrintFont* font = job_print_font();
  const PrintGlyph* glyph = font && band.bits ? print_glyph(*font, code) : nullptr;
  if (!glyph) return;
  if (lays_out_raster(printer_model) && (band.x + glyph->width >= band.width_dots() ||
                                         !fits_band(band.x + glyph->left, glyph->width))) {
    // The band is full: what it holds goes out, and the line goes on in a
    // fresh band from where the pen stands.
    flush_page_band();
    head_x += band.x;
    send_template(Command::horiz_300, head_x);
    clear_band();
  }
  band.x += glyph->left;
  if (band.x < 0) band.x = 0;
  if (fits_band(band.x, glyph->width)) {
    or_bitmap(glyph_bitmap(*font, *glyph), glyph->width, glyph->height, band.x, glyph->top_row);
    band.used = std::max(band.used, band.x + glyph->width);
  } else {
    // A dot matrix band has no continuation (it is narrower than the line
    // only when memory was short, or the line far wider than the page): the
    // glyph is left out and the pen goes on.
    band.clipped = true;
  }
  band.x -= glyph->left;
  band.x += glyph->advance;
}

}  // namespace printing
