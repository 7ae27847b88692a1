// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/picture_scaler.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "platform/png_writer.h"

namespace platform {
namespace {

// The first picture row (or column) that shows screen row (or column) n of
// `screen` rows spread over `picture` rows: the smallest p with
// p * screen / picture >= n.
int first_picture_line(int n, int screen, int picture) {
  return static_cast<int>((static_cast<int64_t>(n) * picture + screen - 1) / screen);
}

// One screen row into a picture row at a whole factor: each pixel `factor`
// times. A factor known at compile time lets the compiler unroll the copies.
template <int factor>
void widen_row(const uint8_t* source, int width, const uint32_t colours[16], uint32_t* row) {
  for (int x = 0; x < width; ++x) {
    const uint32_t colour = colours[source[x] & 15];
    for (int k = 0; k < factor; ++k) row[x * factor + k] = colour;
  }
}

// One screen row into a picture row of any width, nearest-neighbour:
// column_end[x] is the first picture column past those of screen column x.
void stretch_row(const uint8_t* source, int width, const int* column_end,
                 const uint32_t colours[16], uint32_t* row) {
  int x_out = 0;
  for (int x = 0; x < width; ++x) {
    const uint32_t colour = colours[source[x] & 15];
    while (x_out < column_end[x]) row[x_out++] = colour;
  }
}

}  // namespace

void argb_colours(uint8_t background, uint32_t colours[16]) {
  for (int i = 0; i < 16; ++i) {
    const uint8_t* rgb = kEgaPalette[i == 0 ? (background & 15) : i];
    colours[i] = 0xFF000000u | (uint32_t{rgb[0]} << 16) | (uint32_t{rgb[1]} << 8) | rgb[2];
  }
}

PictureRows draw_picture_rows(const Frame& frame, int first_row, int last_row,
                              const uint32_t colours[16], int picture_width, int picture_height,
                              uint32_t* picture, int pitch_bytes) {
  first_row = std::max(first_row, 0);
  last_row = std::min(last_row, frame.height - 1);
  if (first_row > last_row || picture_width <= 0 || picture_height <= 0) return {};
  PictureRows written;
  written.first = first_picture_line(first_row, frame.height, picture_height);
  const int end = first_picture_line(last_row + 1, frame.height, picture_height);
  written.count = end - written.first;
  int column_end[kScreenWidth];
  for (int x = 0; x < frame.width; ++x) {
    column_end[x] = first_picture_line(x + 1, frame.width, picture_width);
  }
  const int whole_factor = picture_width % frame.width == 0 ? picture_width / frame.width : 0;
  auto* bytes = reinterpret_cast<uint8_t*>(picture);
  for (int y = first_row; y <= last_row; ++y) {
    const int top = first_picture_line(y, frame.height, picture_height);
    const int bottom = first_picture_line(y + 1, frame.height, picture_height);
    if (top == bottom) continue;  // a picture smaller than the screen skips some rows
    auto* row = reinterpret_cast<uint32_t*>(bytes + static_cast<ptrdiff_t>(top) * pitch_bytes);
    const uint8_t* source = frame.pixels + y * frame.width;
    switch (whole_factor) {
      case 1:
        widen_row<1>(source, frame.width, colours, row);
        break;
      case 2:
        widen_row<2>(source, frame.width, colours, row);
        break;
      case 3:
        widen_row<3>(source, frame.width, colours, row);
        break;
      case 4:
        widen_row<4>(source, frame.width, colours, row);
        break;
      default:
        stretch_row(source, frame.width, column_end, colours, row);
        break;
    }
    // The other picture rows of this screen row are copies of the first.
    for (int copy = top + 1; copy < bottom; ++copy) {
      std::memcpy(bytes + static_cast<ptrdiff_t>(copy) * pitch_bytes, row,
                  static_cast<size_t>(picture_width) * sizeof(uint32_t));
    }
  }
  return written;
}

}  // namespace platform
