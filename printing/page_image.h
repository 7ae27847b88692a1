// SPDX-License-Identifier: GPL-2.0-or-later
// A printed sheet as an image of the printer's own dots: one bit a dot, set
// where ink goes, the leftmost dot of each byte in its high bit. The laser
// printers and the PDF document put their dots on a grid of 1/300 inch;
// the dot matrix printers 1/360 inch across and their paper feed unit down
// (1/180 or 1/216 inch), or 1/360 inch down where the pins do not stand a
// whole number of feed units apart (the IBM 24-pin Proprinter: pins 1/180
// inch apart on paper fed in 1/216). The image is taken from the memory
// budget and lives for one job: the page being printed or previewed.
#pragma once

#include <cstdint>

#include "printing/printer_choice.h"

namespace printing {

struct PageImage {
  uint8_t* bits = nullptr;
  int width = 0, height = 0;  // dots across and down the letter sheet
  int row_bytes = 0;
  int dpi_x = 0, dpi_y = 0;

  long size() const { return static_cast<long>(row_bytes) * height; }
  uint8_t* row(int y) const { return bits + static_cast<long>(y) * row_bytes; }
  bool ink_at(int x, int y) const { return (row(y)[x >> 3] & (0x80 >> (x & 7))) != 0; }
};

// The grid of the printer chosen, with no bits.
PageImage page_grid(const PrinterChoice& printer);
// The image of the printer chosen, cleared; false (and no bits) when the
// memory budget has no room for it.
bool allocate_page_image(PageImage& image, const PrinterChoice& printer);
void release_page_image(PageImage& image);
void clear_page_image(PageImage& image);

// Sets the dots of a rectangle, left out where it runs off the sheet.
void fill_page_dots(PageImage& image, int x, int y, int width, int height);
// ORs a plain bitmap (rows of whole bytes, the first dot in the high bit)
// with its top-left dot at (x, y), whole bytes at a time; the dots off the
// sheet are left out.
void or_page_bitmap(PageImage& image, const uint8_t* bitmap, int width, int height, int row_bytes,
                    int x, int y);

}  // namespace printing
