// SPDX-License-Identifier: GPL-2.0-or-later
#include "printing/page_drawing.h"

#include <algorithm>

#include "printing/dot_pins.h"
#include "printing/page_geometry.h"
#include "printing/page_image.h"
#include "printing/print_font.h"
#include "printing/print_font_format.h"
#include "printing/print_job.h"

namespace printing {

void put_band_on_page(PrintJob& job) {
  if (!job.page.bits || !job.band.bits || job.band.used == 0) return;
  const int bytes = (job.band.used + 7) / 8;
  or_page_bitmap(job.page, job.band.bits, 8 * bytes, job.band.rows, job.band.row_bytes,
                 kLaserOriginDots + job.head_x, job.paper_y);
}

void put_pin_columns_on_page(PrintJob& job, const uint8_t* columns, int count) {
  PageImage& page = job.page;
  if (!page.bits) return;
  const DotPins pins = dot_pins(job.printer);
  const int bytes = pins.pins / 8;
  const int left = kDotLeftEdgeOnPaper + job.head_x;
  const long top = static_cast<long>(job.paper_y) * pins.feed_unit;
  // A dot covers its pin's pitch: the rows of the image from the one its
  // top falls in to the one before its bottom (at least one).
  const auto row_of = [&page](long down) {
    return static_cast<int>(down * page.dpi_y / kDownUnitsPerInch);
  };
  for (int c = 0; c < count; ++c) {
    for (int b = 0; b < bytes; ++b) {
      const uint8_t byte = columns[c * bytes + b];
      for (int k = 0; k < 8 && byte; ++k) {
        if (!(byte & (0x80 >> k))) continue;
        const long y = top + static_cast<long>(8 * b + k) * pins.pitch;
        const int first = row_of(y);
        const int rows = std::max(1, row_of(y + pins.pitch) - first);
        fill_page_dots(page, left + c * pins.column_width, first, pins.column_width, rows);
      }
    }
  }
}

void put_laser_code_on_page(PrintJob& job, uint8_t code) {
  PrintFont* font = job.font.get();
  if (!font) return;
  const PrintGlyph* glyph = code == ' ' ? nullptr : print_glyph(*font, code);
  if (!glyph) {
    // A character the printer was never sent: the space moves the cursor by
    // the font's pitch, anything else not at all.
    if (code == ' ') {
      job.head_x += ((font->header[kHeaderPitch] << 8) | font->header[kHeaderPitch + 1]) / 4;
    }
    return;
  }
  if (job.page.bits) {
    or_page_bitmap(job.page, glyph_bitmap(*font, *glyph), glyph->width, glyph->height,
                   (glyph->width + 7) / 8, kLaserOriginDots + job.head_x + glyph->left,
                   job.paper_y - font->baseline + glyph->top_row);
  }
  job.head_x += glyph->advance;
}

}  // namespace printing
