// SPDX-License-Identifier: GPL-2.0-or-later
#include "tests/printing/interpreter/printed_page.h"

#include <png.h>

#include <algorithm>
#include <cstdio>

namespace page_test {

// Each byte of ink is 0 or 1, so the plain sum of the bytes is the number of inked dots.
long Page::ink_dots() const {
  long dots = 0;
  for (uint8_t d : ink) dots += d;
  return dots;
}

long differing_dots(const Page& a, const Page& b) {
  if (a.width != b.width || a.height != b.height) return -1;
  long differing = 0;
  for (size_t i = 0; i < a.ink.size(); ++i) differing += a.ink[i] != b.ink[i];
  return differing;
}

// Reads go through at(), so a rectangle that reaches over the paper's edge gives blank dots there.
// The piece keeps the dpi of its page.
Page cropped(const Page& page, int x, int y, int width, int height) {
  Page piece(0);
  piece.dpi = page.dpi;
  piece.width = width;
  piece.height = height;
  piece.ink.assign(static_cast<size_t>(width) * height, 0);
  for (int py = 0; py < height; ++py) {
    for (int px = 0; px < width; ++px) {
      if (page.at(x + px, y + py)) piece.ink[static_cast<size_t>(py) * width + px] = 1;
    }
  }
  return piece;
}

// The factor must be above 0. Dots at the right and bottom that don't fill a whole cell are left
// out: 2550 columns at factor 4 give 637 cells and drop the last two columns.
Coverage coverage(const Page& page, int factor) {
  Coverage c;
  c.width = page.width / factor;
  c.height = page.height / factor;
  c.level.assign(static_cast<size_t>(c.width) * c.height, 0);
  const int cell = factor * factor;
  for (int y = 0; y < c.height; ++y) {
    for (int x = 0; x < c.width; ++x) {
      int inked = 0;
      for (int dy = 0; dy < factor; ++dy) {
        const uint8_t* row =
            &page.ink[static_cast<size_t>(y * factor + dy) * page.width + x * factor];
        for (int dx = 0; dx < factor; ++dx) inked += row[dx];
      }
      // At most cell dots are inked, so the result fits a byte. With factor 4, 8 inked dots of 16
      // give 8 * 255 / 16 = 127.
      c.level[static_cast<size_t>(y) * c.width + x] = static_cast<uint8_t>(inked * 255 / cell);
    }
  }
  return c;
}

namespace {

// Takes one byte a pixel, each an index into the palette, whatever the bit depth of the file.
bool write_png(const std::string& path, int width, int height, int depth,
               const std::vector<png_color>& palette, const std::vector<uint8_t>& pixels) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports an error by jumping back to this point, so a failure in any call below ends
  // here, where the writer and the file are released.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), depth,
               PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
  png_write_info(png, info);
  // Has libpng pack the byte-wide pixels into 1 or 4 bits; it must be set before the first row is
  // written.
  png_set_packing(png);
  for (int y = 0; y < height; ++y) {
    png_write_row(png, pixels.data() + static_cast<size_t>(y) * width);
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Closing flushes what is still buffered, so a full disk may show only here.
  return std::fclose(file) == 0;
}

}  // namespace

bool write_page_png(const Page& page, const std::string& path) {
  return write_png(path, page.width, page.height, 1, {{255, 255, 255}, {0, 0, 0}}, page.ink);
}

bool write_coverage_png(const Coverage& cover, const std::string& path) {
  // Sixteen grey levels, white for no ink.
  std::vector<png_color> palette;
  for (int i = 0; i < 16; ++i) {
    const auto v = static_cast<png_byte>(255 - i * 17);
    palette.push_back({v, v, v});
  }
  std::vector<uint8_t> pixels(cover.level.size());
  // Rounds to the nearest of the sixteen levels: 127 gives 135 / 17 = 7, and 255 gives 263 / 17 =
  // 15, the black entry.
  for (size_t i = 0; i < pixels.size(); ++i)
    pixels[i] = static_cast<uint8_t>((cover.level[i] + 8) / 17);
  return write_png(path, cover.width, cover.height, 4, palette, pixels);
}

// Both band limits are inclusive and are cut to the page. A band wholly off the page runs no row
// and returns an empty box.
InkBox ink_box(const Page& page, int top, int bottom) {
  InkBox box;
  top = std::max(top, 0);
  bottom = std::min(bottom, page.height - 1);
  for (int y = top; y <= bottom; ++y) {
    const uint8_t* row = &page.ink[static_cast<size_t>(y) * page.width];
    for (int x = 0; x < page.width; ++x) {
      if (!row[x]) continue;
      ++box.dots;
      // The test for -1 is needed because an unset left is below every column; right also starts
      // at -1, but there a plain comparison is enough.
      if (box.left < 0 || x < box.left) box.left = x;
      if (x > box.right) box.right = x;
      if (box.top < 0) box.top = y;
      box.bottom = y;
    }
  }
  return box;
}

}  // namespace page_test
