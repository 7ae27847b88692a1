// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/print_fonts/sheet.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <map>

#include "tools/print_fonts/font_writer.h"

namespace printfont {

namespace {

// Turns a finished glyph list into PNG pages for checking by eye. Drawing goes through an RGB
// canvas addressed in dots and font rows, which stretches rows so that unequal resolutions keep
// their shape. The first page holds the whole set; the pages after it combine letters with marks,
// spaced by back_off, and with their dagesh forms. Paint simply overwrites, so backgrounds must be
// drawn before ink, and a page reaches disk only once it is complete.
constexpr uint8_t kInk[3] = {0, 0, 0};
constexpr uint8_t kBox[3] = {225, 225, 225};
constexpr uint8_t kBaseline[3] = {120, 160, 255};
constexpr uint8_t kMarkInk[3] = {200, 0, 0};

class Canvas {
 public:
  // Width is in dots but height is in pixels, so callers multiply their row count by row_pixels
  // first. The canvas starts white.
  Canvas(int width, int height, int row_pixels)
      : width_(width), height_(height), row_pixels_(row_pixels) {
    pixels_.assign(static_cast<size_t>(width) * height * 3, 255);
  }
  // x in dots, y in font rows: a row is row_pixels pixels high.
  void dot(int x, int y, const uint8_t* rgb) {
    for (int k = 0; k < row_pixels_; ++k) pixel(x, y * row_pixels_ + k, rgb);
  }
  void box(int x0, int y0, int x1, int y1, const uint8_t* rgb) {
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) dot(x, y, rgb);
    }
  }
  void glyph(const FontGlyph& g, int pen_x, int baseline_y, const uint8_t* rgb) {
    // Rows count from the baseline and are negative above it, so adding baseline_y puts the ink at
    // its printed height.
    for (int y = g.dots.y0; y < g.dots.y1(); ++y) {
      for (int x = g.dots.x0; x < g.dots.x1(); ++x) {
        if (g.dots.at(x, y)) dot(pen_x + x, baseline_y + y, rgb);
      }
    }
  }
  bool write(const std::string& path) const;

 private:
  void pixel(int x, int y, const uint8_t* rgb) {
    // Clipping here lets marks and baseline ticks run past an edge without writing outside the
    // buffer.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::copy(rgb, rgb + 3, pixels_.begin() + (static_cast<size_t>(y) * width_ + x) * 3);
  }
  int width_, height_, row_pixels_;
  std::vector<uint8_t> pixels_;
};

bool Canvas::write(const std::string& path) const {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  bool ok = false;
  // libpng reports errors by jumping back to this point with a nonzero value, which skips the rest
  // and leaves ok false.
  if (info && setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width_), static_cast<png_uint_32>(height_), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height_; ++y) {
      png_write_row(png, pixels_.data() + static_cast<size_t>(y) * width_ * 3);
    }
    png_write_end(png, nullptr);
    ok = true;
  }
  png_destroy_write_struct(&png, &info);
  // fclose is evaluated first so the file is closed even after a failed drawing, and its own
  // failure counts too.
  return std::fclose(file) == 0 && ok;
}

// The print job's back-off of a mark under a letter: the distance from the
// letter's right end to the mark's pen position.
int back_off(const std::map<int, const FontGlyph*>& by_code, int letter, int mark) {
  auto advance = [&](int code) {
    const auto it = by_code.find(code);
    return it == by_code.end() ? 0 : it->second->advance;
  };
  // Backing off by (span + w) / 2 centres the mark on a span measured from the letter's right end.
  // A code without a glyph counts as width 0.
  const int w = advance(mark);
  if (mark == 168 && letter != 133) return advance(letter);
  if (letter == 131) return (w + advance(172)) / 2;
  if (letter == 133 || letter == 137 || letter == 152) return (w + advance(156)) / 2;
  // With a letter of 40 and a mark of 10 this gives 25, leaving 15 dots on either side. A mark at
  // least as wide as the letter starts at the letter's pen position and may overhang on the right.
  return advance(letter) > w ? (advance(letter) + w) / 2 : advance(letter);
}

}  // namespace

bool write_sheets(const std::vector<FontGlyph>& glyphs, Resolution resolution,
                  const std::string& path_stem, std::string& error) {
  // 360 by 180 gives 2 pixels a row, 300 by 300 gives 1. The division is whole, so x_dpi must be a
  // multiple of y_dpi for true proportions.
  const int row_pixels = resolution.x_dpi / resolution.y_dpi;
  const int baseline = baseline_row(glyphs), cell = cell_height(glyphs);
  std::map<int, const FontGlyph*> by_code;
  int widest = 0;
  for (const FontGlyph& g : glyphs) {
    by_code[g.code] = &g;
    // Ink left of the pen widens the cell: columns -3 to 20 need 23 dots.
    widest = std::max({widest, g.advance, g.dots.x1() - std::min(0, g.dots.x0)});
  }
  const int gap = resolution.x_dpi / 15;
  const int line = cell + resolution.y_dpi / 15;

  // Every glyph, 16 to a line, on its baseline inside its advance.
  constexpr int kColumns = 16;
  const int pitch = widest + gap;
  // Rounds up, so 17 glyphs take 2 lines.
  const int lines = (static_cast<int>(glyphs.size()) + kColumns - 1) / kColumns;
  Canvas all(kColumns * pitch + gap, (lines * line + gap) * row_pixels, row_pixels);
  for (size_t i = 0; i < glyphs.size(); ++i) {
    const FontGlyph& g = glyphs[i];
    // Moves the pen right by any ink left of it, keeping that ink out of the neighbouring cell.
    const int x = gap + static_cast<int>(i % kColumns) * pitch + std::max(0, -g.dots.x0);
    const int y = gap + static_cast<int>(i / kColumns) * line;
    all.box(x, y, x + g.advance, y + cell, kBox);
    all.box(x - 2, y + baseline, x + g.advance + 2, y + baseline + 1, kBaseline);
    all.glyph(g, x, y + baseline, kInk);
  }

  if (!all.write(path_stem + "_glyphs.png")) {
    error = "cannot write " + path_stem + "_glyphs.png";
    return false;
  }

  // Each letter bare, under each mark (red) and with its dagesh, eight
  // letters a page.
  std::vector<int> letters;
  for (int code = 128; code <= 154; ++code) letters.push_back(code);
  for (int code = 180; code <= 184; ++code) letters.push_back(code);
  const int marks[] = {156, 158, 160, 162, 164, 166, 168, 170, 172, 174, 176};
  // The bare letter comes first, then one column a mark, then the dagesh form.
  const int columns = 2 + static_cast<int>(std::size(marks));
  constexpr size_t kLettersPerPage = 8;
  for (size_t first = 0; first < letters.size(); first += kLettersPerPage) {
    Canvas marked(columns * pitch + gap,
                  (static_cast<int>(kLettersPerPage) * line + gap) * row_pixels, row_pixels);
    for (size_t i = first; i < std::min(letters.size(), first + kLettersPerPage); ++i) {
      const auto letter = by_code.find(letters[i]);
      // A missing letter leaves its line blank, so the others keep their places.
      if (letter == by_code.end()) continue;
      const int y = gap + static_cast<int>(i - first) * line + baseline;
      for (int c = 0; c < columns; ++c) {
        const int x = gap + c * pitch;
        const FontGlyph* drawn = letter->second;
        if (c == columns - 1) {
          const auto dagesh = by_code.find(letters[i] + 80);
          // Only codes up to 154 have a dagesh form, 80 codes higher.
          if (letters[i] > 154 || dagesh == by_code.end()) continue;
          drawn = dagesh->second;
        }
        marked.box(x, y - baseline, x + drawn->advance, y - baseline + cell, kBox);
        marked.glyph(*drawn, x, y, kInk);
        if (c == 0 || c == columns - 1) continue;
        const auto mark = by_code.find(marks[c - 1]);
        if (mark == by_code.end()) continue;
        const int right_end = x + drawn->advance;
        marked.glyph(*mark->second, right_end - back_off(by_code, letters[i], marks[c - 1]), y,
                     kMarkInk);
      }
    }
    const std::string path =
        path_stem + "_marks" + std::to_string(first / kLettersPerPage + 1) + ".png";
    if (!marked.write(path)) {
      error = "cannot write " + path;
      return false;
    }
  }
  return true;
}

}  // namespace printfont
