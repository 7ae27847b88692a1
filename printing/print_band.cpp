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

void clear_band(PrintJob& job) {
  if (job.band.bits) std::memset(job.band.bits, 0, static_cast<size_t>(job.band.size()));
  job.band.x = 0;
  job.band.used = 0;
}

long first_ink_byte(const uint8_t* bits, long size) {
  long i = 0;
  for (uint64_t eight = 0; i + 8 <= size; i += 8) {
    std::memcpy(&eight, bits + i, 8);
    if (eight) break;
  }
  for (; i < size; ++i) {
    if (bits[i]) return i;
  }
  return -1;
}

long last_ink_byte(const uint8_t* bits, long size) {
  long i = size;
  for (uint64_t eight = 0; i >= 8; i -= 8) {
    std::memcpy(&eight, bits + i - 8, 8);
    if (eight) break;
  }
  while (i > 0) {
    if (bits[--i]) return i;
  }
  return -1;
}

void release_band(PrintJob& job) {
  platform::release(job.band.bits);
  platform::release(job.row_buffer);
  job.band = PrintBand{};
  job.row_buffer = nullptr;
}

namespace {

// ORs a plain bitmap into the band with its top-left dot at (x, top).
void or_bitmap(PrintJob& job, const uint8_t* bitmap, int width, int height, int x, int top) {
  const int row_bytes = (width + 7) / 8;
  const int shift = x & 7;
  const int first_byte = x >> 3;
  for (int r = 0; r < height; ++r) {
    const int band_row = top + r;
    if (band_row < 0 || band_row >= job.band.rows) continue;
    uint8_t* out = job.band.bits + static_cast<long>(band_row) * job.band.row_bytes + first_byte;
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
bool fits_band(PrintJob& job, int x, int width) {
  x = std::max(0, x);
  const int bytes = (x >> 3) + (width + 7) / 8 + ((x & 7) ? 1 : 0);
  return bytes <= job.band.row_bytes;
}

}  // namespace

void draw_band_glyph(PrintJob& job, uint8_t code) {
  PrintFont* font = job.font.get();
  const PrintGlyph* glyph = font && job.band.bits ? print_glyph(*font, code) : nullptr;
  if (!glyph) return;
  if (lays_out_raster(job.printer.model) &&
      (job.band.x + glyph->width >= job.band.width_dots() ||
       !fits_band(job, job.band.x + glyph->left, glyph->width))) {
    // The band is full: what it holds goes out, and the line goes on in a
    // fresh band from where the pen stands.
    flush_page_band(job);
    job.head_x += job.band.x;
    send_template(job, Command::horiz_300, job.head_x);
    clear_band(job);
  }
  job.band.x += glyph->left;
  if (job.band.x < 0) job.band.x = 0;
  if (fits_band(job, job.band.x, glyph->width)) {
    or_bitmap(job, glyph_bitmap(*font, *glyph), glyph->width, glyph->height, job.band.x,
              glyph->top_row);
    job.band.used = std::max(job.band.used, job.band.x + glyph->width);
  } else {
    // A dot matrix band has no continuation (it is narrower than the line
    // only when memory was short, or the line far wider than the page): the
    // glyph is left out and the pen goes on.
    job.band.clipped = true;
  }
  job.band.x -= glyph->left;
  job.band.x += glyph->advance;
}

}  // namespace printing
