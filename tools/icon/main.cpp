// SPDX-License-Identifier: GPL-2.0-or-later
// Draws the program's icon: a raised key of the on-screen keyboard in the
// green colour set with a white Aleph on its face, drawn by the program's own
// kit on a 64 x 64 patch of the headless screen, then written as RGBA PNG
// files (colour 0 transparent) at each size asked for: larger sizes repeat
// pixels, smaller ones average them.
//   icon_drawer OUTPUT_DIR SIZE...
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "display/keyboard_map.h"
#include "display/kit.h"
#include "display/screen_font.h"
#include "display/text_draw.h"
#include "platform/platform.h"
#include "platform/png_writer.h"
#include "toolkit/boxes.h"

namespace {

constexpr int kSide = 64;
constexpr uint8_t kAleph = 128;

void draw_key() {
  // The key's skirt: light below and to the left, dark to the right.
  const kit::Point light[4] = {{8, 4}, {8, 52}, {2, 60}, {2, 10}};
  const kit::Point below[4] = {{8, 52}, {54, 52}, {61, 60}, {2, 60}};
  const kit::Point dark[4] = {{54, 4}, {61, 10}, {61, 60}, {54, 52}};
  kit::setfillstyle(kit::kSolidFill, 7);
  kit::setcolor(7);
  kit::fillpoly(4, light);
  kit::fillpoly(4, below);
  kit::setfillstyle(kit::kSolidFill, 8);
  kit::setcolor(8);
  kit::fillpoly(4, dark);
  kit::setcolor(15);
  kit::line(8, 52, 2, 60);
  // The face in the green set's fill and frame.
  kit::setcolor(10);
  kit::setfillstyle(kit::kSolidFill, 2);
  toolkit::draw_rounded_box({6, 2, 56, 52}, 8, true);
  // The Aleph, white, twice the screen size, centred on the face.
  hebrew::select_screen_font(&hebrew::block_font);
  hebrew::set_text_scale(1);
  hebrew::set_text_colors(15, 2);
  const int width = hebrew::glyph_width(kAleph);
  kit::moveto(31 + width / 2, 27 - hebrew::text_height() / 2);
  hebrew::draw_glyph(kAleph);
}

// One pixel of the icon at size, as RGBA.
void icon_pixel(int size, int x, int y, uint8_t rgba[4]) {
  const platform::Frame& f = platform::frame();
  // The source pixels this one covers: one repeated, or a block averaged.
  const int x0 = x * kSide / size, x1 = std::max(x0 + 1, (x + 1) * kSide / size);
  const int y0 = y * kSide / size, y1 = std::max(y0 + 1, (y + 1) * kSide / size);
  int r = 0, g = 0, b = 0, a = 0, n = 0;
  for (int sy = y0; sy < y1; ++sy) {
    for (int sx = x0; sx < x1; ++sx) {
      const uint8_t index = f.pixels[sy * f.width + sx];
      ++n;
      if (index == 0) continue;
      r += platform::kEgaPalette[index][0];
      g += platform::kEgaPalette[index][1];
      b += platform::kEgaPalette[index][2];
      a += 255;
    }
  }
  const int inked = a / 255;
  rgba[0] = static_cast<uint8_t>(inked ? r / inked : 0);
  rgba[1] = static_cast<uint8_t>(inked ? g / inked : 0);
  rgba[2] = static_cast<uint8_t>(inked ? b / inked : 0);
  rgba[3] = static_cast<uint8_t>(a / n);
}

bool write_icon(const std::string& path, int size) {
  FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) return false;
  std::vector<png_byte> row(static_cast<size_t>(size) * 4);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(out);
    return false;
  }
  png_init_io(png, out);
  png_set_IHDR(png, info, size, size, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) icon_pixel(size, x, y, &row[static_cast<size_t>(x) * 4]);
    png_write_row(png, row.data());
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return std::fclose(out) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: icon_drawer OUTPUT_DIR SIZE...\n");
    return 2;
  }
  platform::Options options;
  options.headless = true;
  std::string error;
  if (!platform::start(options, error)) {
    std::fprintf(stderr, "icon_drawer: cannot start the headless screen: %s\n", error.c_str());
    return 1;
  }
  int driver = kit::kDetect, mode = kit::kVgaHi;
  kit::initgraph(driver, mode);
  if (kit::graphresult() != kit::kOk) {
    std::fprintf(stderr, "icon_drawer: the kit did not open its screen\n");
    return 1;
  }
  draw_key();
  for (int i = 2; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    const std::string path = std::string(argv[1]) + "/kaviron-" + argv[i] + ".png";
    if (size < 8 || size > 1024 || !write_icon(path, size)) {
      std::fprintf(stderr, "icon_drawer: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
