// SPDX-License-Identifier: GPL-2.0-or-later
#include "printing/page_image.h"

#include <algorithm>
#include <cstring>

#include "platform/platform.h"
#include "printing/dot_pins.h"
#include "printing/page_geometry.h"
#include "printing/printer_table.h"

namespace printing {

PageImage page_grid(const PrinterChoice& printer) {
  PageImage image;
  if (is_dot_matrix(printer.model)) {
    const DotPins pins = dot_pins(printer);
    image.dpi_x = kDotAcrossPerInch;
    // The feed unit, when every pin falls on it; else the across unit.
    image.dpi_y =
        pins.pitch % pins.feed_unit == 0 ? kDownUnitsPerInch / pins.feed_unit : kDotAcrossPerInch;
  } else {
    image.dpi_x = image.dpi_y = kPrintDotsPerInch;
  }
  image.width = kPageWidthDots * image.dpi_x / kPrintDotsPerInch;
  image.height = kPageHeightDots * image.dpi_y / kPrintDotsPerInch;
  image.row_bytes = (image.width + 7) / 8;
  return image;
}

bool allocate_page_image(PageImage& image, const PrinterChoice& printer) {
  release_page_image(image);
  PageImage grid = page_grid(printer);
  grid.bits = static_cast<uint8_t*>(platform::allocate(grid.size()));
  if (!grid.bits) return false;
  image = grid;
  clear_page_image(image);
  return true;
}

void release_page_image(PageImage& image) {
  platform::release(image.bits);
  image = PageImage{};
}

void clear_page_image(PageImage& image) {
  if (image.bits) std::memset(image.bits, 0, static_cast<size_t>(image.size()));
}

void fill_page_dots(PageImage& image, int x, int y, int width, int height) {
  const int x0 = std::max(x, 0), x1 = std::min(x + width, image.width);
  const int y0 = std::max(y, 0), y1 = std::min(y + height, image.height);
  for (int row = y0; row < y1; ++row) {
    uint8_t* out = image.row(row);
    for (int dot = x0; dot < x1; ++dot) out[dot >> 3] |= static_cast<uint8_t>(0x80 >> (dot & 7));
  }
}

void or_page_bitmap(PageImage& image, const uint8_t* bitmap, int width, int height, int row_bytes,
                    int x, int y) {
  if (!image.bits || width <= 0) return;
  const int bytes = (width + 7) / 8;
  // The dots past width in the last byte are not the bitmap's.
  const auto last_mask = static_cast<uint8_t>(0xFF << ((8 - width % 8) % 8));
  const int shift = ((x % 8) + 8) % 8;
  const int first = (x - shift) / 8;  // the image byte of bitmap byte 0
  // Bitmap byte i goes to image bytes first + i (its left part) and
  // first + i + 1 (its right part, when shifted): the bytes whose parts
  // land on the sheet.
  const int left_from = std::max(0, -first), left_to = std::min(bytes, image.row_bytes - first);
  const int right_from = std::max(0, -first - 1);
  const int right_to = shift ? std::min(bytes, image.row_bytes - first - 1) : 0;
  const int last_byte = bytes - 1;  // masked; the bytes before it are taken as they are
  for (int r = 0; r < height; ++r) {
    if (y + r < 0 || y + r >= image.height) continue;
    const uint8_t* in = bitmap + static_cast<long>(r) * row_bytes;
    uint8_t* out = image.row(y + r);
    const auto last = static_cast<uint8_t>(in[last_byte] & last_mask);
    for (int i = left_from; i < std::min(left_to, last_byte); ++i)
      out[first + i] |= static_cast<uint8_t>(in[i] >> shift);
    if (last_byte >= left_from && last_byte < left_to)
      out[first + last_byte] |= static_cast<uint8_t>(last >> shift);
    if (!shift) continue;
    for (int i = right_from; i < std::min(right_to, last_byte); ++i)
      out[first + i + 1] |= static_cast<uint8_t>(in[i] << (8 - shift));
    if (last_byte >= right_from && last_byte < right_to)
      out[first + last_byte + 1] |= static_cast<uint8_t>(last << (8 - shift));
  }
}

}  // namespace printing
