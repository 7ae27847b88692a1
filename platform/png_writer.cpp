// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/png_writer.h"

#include <png.h>

#include <vector>

#include "platform/atomic_file.h"

namespace platform {

const uint8_t kEgaPalette[16][3] = {
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
};

namespace {

void write_to_file(png_structp png, png_bytep data, png_size_t length) {
  auto* file = static_cast<AtomicFile*>(png_get_io_ptr(png));
  // A failed write is remembered by the file, which then refuses to commit.
  file->write(data, static_cast<long>(length));
}

void flush_nothing(png_structp) {}

}  // namespace

bool write_frame_png(const Frame& frame, const std::string& path, std::string* error) {
  std::unique_ptr<AtomicFile> file = AtomicFile::create(path, error);
  if (!file) return false;
  // The row buffer exists before the error return point below, so that a
  // libpng error, which jumps back there, skips no constructor or destructor.
  std::vector<png_byte> row(static_cast<size_t>((frame.width + 1) / 2));
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    if (error) *error = path + " could not be written";
    return false;  // the unfinished file goes with its writer
  }
  png_set_write_fn(png, file.get(), write_to_file, flush_nothing);
  png_set_IHDR(png, info, frame.width, frame.height, 4, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_color palette[16];
  for (int i = 0; i < 16; ++i) {
    const int shown = i == 0 ? frame.background : i;
    palette[i] = {kEgaPalette[shown][0], kEgaPalette[shown][1], kEgaPalette[shown][2]};
  }
  png_set_PLTE(png, info, palette, 16);
  png_write_info(png, info);
  for (int y = 0; y < frame.height; ++y) {
    const uint8_t* src = frame.pixels + y * frame.width;
    for (int x = 0; x < frame.width; x += 2) {
      const uint8_t right = x + 1 < frame.width ? src[x + 1] : 0;
      row[x / 2] = static_cast<png_byte>(((src[x] & 15) << 4) | (right & 15));
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  if (!file->commit()) {
    if (error) *error = path + " could not be written";
    return false;
  }
  return true;
}

}  // namespace platform
