// SPDX-License-Identifier: GPL-2.0-or-later
#include "tests/harness/golden.h"

#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace harness {

// Decodes palette PNGs into one colour index a pixel plus an RGB palette, and judges a screenshot
// against its kept golden by comparing two such decodings. The comparison goes from cheap to fine:
// readability, size, palette, then pixels, and the first mismatch becomes the returned text. An
// empty text means a match, or that an update run has just copied the screenshot over the golden.
bool read_indexed_png(const std::string& path, IndexedImage& image) {
  FILE* in = std::fopen(path.c_str(), "rb");
  if (!in) return false;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // libpng reports an error in any later call by jumping back to this setjmp, so a damaged file
  // also ends in this branch.
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(in);
    return false;
  }
  png_init_io(png, in);
  png_read_info(png, info);
  if (png_get_color_type(png, info) != PNG_COLOR_TYPE_PALETTE) {
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(in);
    return false;
  }
  png_set_packing(png);  // one byte a pixel
  image.width = static_cast<int>(png_get_image_width(png, info));
  image.height = static_cast<int>(png_get_image_height(png, info));
  png_colorp palette = nullptr;
  int entries = 0;
  png_get_PLTE(png, info, &palette, &entries);
  image.palette.clear();
  // The palette belongs to libpng and goes with the read struct, so its entries are copied out
  // first.
  for (int i = 0; i < entries; ++i) {
    image.palette += static_cast<char>(palette[i].red);
    image.palette += static_cast<char>(palette[i].green);
    image.palette += static_cast<char>(palette[i].blue);
  }
  // Makes the unpacking asked for above take effect, so it must come before the rows are read.
  png_read_update_info(png, info);
  image.pixels.assign(static_cast<size_t>(image.width) * image.height, '\0');
  std::vector<png_bytep> rows(static_cast<size_t>(image.height));
  for (int y = 0; y < image.height; ++y) {
    // Each row pointer leads straight into pixels, which must not be resized until the read is
    // done: at width 640, row 2 starts at byte 1280.
    rows[y] =
        reinterpret_cast<png_bytep>(image.pixels.data()) + static_cast<size_t>(y) * image.width;
  }
  png_read_image(png, rows.data());
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(in);
  return true;
}

std::string compare_with_golden(const std::string& actual_path, const std::string& name) {
  const std::string golden_path = std::string(KAVIRON_GOLDEN_DIR) + "/" + name + ".png";
  const char* update = std::getenv("KAVIRON_UPDATE_GOLDENS");
  // Only a value starting with 1 updates; "0" or an empty value still compares.
  if (update && update[0] == '1') {
    std::filesystem::create_directories(KAVIRON_GOLDEN_DIR);
    std::filesystem::copy_file(actual_path, golden_path,
                               std::filesystem::copy_options::overwrite_existing);
    return {};
  }
  IndexedImage actual, golden;
  if (!read_indexed_png(actual_path, actual)) return "cannot read " + actual_path;
  if (!read_indexed_png(golden_path, golden)) {
    return "no golden " + golden_path + " (run with KAVIRON_UPDATE_GOLDENS=1, then look at it)";
  }
  if (actual.width != golden.width || actual.height != golden.height) {
    return "size " + std::to_string(actual.width) + "x" + std::to_string(actual.height) +
           " differs from the golden's " + std::to_string(golden.width) + "x" +
           std::to_string(golden.height);
  }
  // Pixels are palette indices, so equal indices could still show different colours.
  if (actual.palette != golden.palette) return "the palette differs from the golden's";
  long differing = 0;
  int first_x = -1, first_y = -1;
  for (size_t i = 0; i < actual.pixels.size(); ++i) {
    if (actual.pixels[i] != golden.pixels[i]) {
      if (differing++ == 0) {
        // At width 640, index 1283 is x 3, y 2.
        first_x = static_cast<int>(i % actual.width);
        first_y = static_cast<int>(i / actual.width);
      }
    }
  }
  if (differing == 0) return {};
  return std::to_string(differing) + " pixels differ from " + golden_path + ", the first at (" +
         std::to_string(first_x) + ", " + std::to_string(first_y) + "); actual: " + actual_path;
}

}  // namespace harness
