// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/picture_scaler.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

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
void widen_row(const uint8_t* source, int first, int end, const uint32_t colours[16],
               uint32_t* row) {
  for (int x = first; x < end; ++x) {
    const uint32_t colour = colours[source[x] & 15];
    for (int k = 0; k < factor; ++k) row[x * factor + k] = colour;
  }
}

// Picture columns [first, end) of a screen row, nearest-neighbour:
// column_end[x] is the first picture column past those of screen column x.
void stretch_row(const uint8_t* source, int width, const int* column_end, int first, int end,
                 const uint32_t colours[16], uint32_t* row) {
  int x = 0;
  while (x < width && column_end[x] <= first) ++x;
  for (int x_out = first; x < width && x_out < end; ++x) {
    const uint32_t colour = colours[source[x] & 15];
    while (x_out < column_end[x] && x_out < end) row[x_out++] = colour;
  }
}

// Mixes two colours of byte-wide channels (any 32-bit pixel format):
// weight256 parts in 256 of b.
uint32_t blend(uint32_t a, uint32_t b, uint32_t weight256) {
  const uint32_t rb =
      (((a & 0x00FF00FFu) * (256 - weight256) + (b & 0x00FF00FFu) * weight256) >> 8) & 0x00FF00FFu;
  const uint32_t ag =
      ((((a >> 8) & 0x00FF00FFu) * (256 - weight256) + ((b >> 8) & 0x00FF00FFu) * weight256) >> 8) &
      0x00FF00FFu;
  return rb | (ag << 8);
}

// Where output line y of a picture `out` lines long takes its colour from,
// when `screen` lines (rows, or columns) are spread over it (out > screen):
// the screen lines that the output line's footprint covers, and how much of
// it lies in the second. The footprint is less than a screen line long, so
// it covers one screen line (a pure line) or two (the one mixed line where
// they meet); each screen line thereby gets the same total length, out /
// screen picture lines, and strokes keep their thickness.
struct LineSource {
  int upper = 0;
  int lower = 0;
  uint32_t weight256 = 0;  // parts in 256 of the lower line
};
LineSource sharp_line_source(int y, int screen, int out) {
  // In units of 1 / out of a screen line, output line y spans
  // [y * screen, (y + 1) * screen) and screen line r spans [r * out, (r + 1) * out).
  const int64_t start = static_cast<int64_t>(y) * screen;
  const int64_t end = start + screen;
  LineSource source;
  source.upper = static_cast<int>(start / out);
  const int64_t boundary = (static_cast<int64_t>(source.upper) + 1) * out;
  source.lower = source.upper;
  if (end > boundary && source.upper + 1 < screen) {
    source.lower = source.upper + 1;
    source.weight256 = static_cast<uint32_t>((end - boundary) * 256 / screen);
  }
  return source;
}

// Picture columns [first, end) of a screen row into a picture row wider by
// no whole factor: pure columns, and each column that straddles two screen
// columns mixed from both.
void mix_row(const uint8_t* source, const LineSource* columns, int first, int end,
             const uint32_t colours[16], uint32_t* row) {
  for (int x = first; x < end; ++x) {
    const LineSource& c = columns[x];
    const uint32_t colour = colours[source[c.upper] & 15];
    row[x] = c.weight256 == 0 ? colour : blend(colour, colours[source[c.lower] & 15], c.weight256);
  }
}

// How the screen's columns become picture columns: a whole factor, the
// mixed columns of a wider picture, or (narrower) every so many.
struct ColumnPlan {
  int whole_factor = 0;
  std::vector<LineSource> mixed;  // per picture column, when wider by no whole factor
  int column_end[kScreenWidth] = {};
};

ColumnPlan plan_columns(int screen_width, int picture_width) {
  ColumnPlan plan;
  for (int x = 0; x < screen_width; ++x) {
    plan.column_end[x] = first_picture_line(x + 1, screen_width, picture_width);
  }
  if (picture_width % screen_width == 0) {
    plan.whole_factor = picture_width / screen_width;
  } else if (picture_width > screen_width) {
    plan.mixed.resize(static_cast<size_t>(picture_width));
    for (int x = 0; x < picture_width; ++x) {
      plan.mixed[static_cast<size_t>(x)] = sharp_line_source(x, screen_width, picture_width);
    }
  }
  return plan;
}

// Picture columns [first, end) of one screen row as picture colours; at a
// whole factor the span starts and ends at a screen column's edge.
void draw_row(const uint8_t* source, int width, const ColumnPlan& plan, int first, int end,
              const uint32_t colours[16], uint32_t* row) {
  if (!plan.mixed.empty()) {
    mix_row(source, plan.mixed.data(), first, end, colours, row);
    return;
  }
  const int f = plan.whole_factor;
  switch (f) {
    case 1:
      widen_row<1>(source, first, end, colours, row);
      break;
    case 2:
      widen_row<2>(source, first / 2, end / 2, colours, row);
      break;
    case 3:
      widen_row<3>(source, first / 3, end / 3, colours, row);
      break;
    case 4:
      widen_row<4>(source, first / 4, end / 4, colours, row);
      break;
    default:
      stretch_row(source, width, plan.column_end, first, end, colours, row);
      break;
  }
}

// The picture columns [first, end) that show screen columns first_column
// to last_column, with the mixed columns at either edge.
struct ColumnSpan {
  int first = 0;
  int end = 0;
  size_t bytes() const { return static_cast<size_t>(end - first) * sizeof(uint32_t); }
};
ColumnSpan column_span(int first_column, int last_column, int screen_width, int picture_width) {
  return {static_cast<int>(static_cast<int64_t>(first_column) * picture_width / screen_width),
          first_picture_line(last_column + 1, screen_width, picture_width)};
}

// A picture taller than the screen by no whole factor (the EGA screen in a
// 4:3 window, any screen in a window of any size): pure rows, and each row
// that straddles two screen rows mixed from both by how much of it each
// covers.
PictureRows draw_sharp_rows(const Frame& frame, int first_row, int last_row,
                            const uint32_t colours[16], int picture_height, uint32_t* picture,
                            int pitch_bytes, const ColumnPlan& plan, ColumnSpan span) {
  std::vector<uint32_t> upper(static_cast<size_t>(span.end));
  std::vector<uint32_t> lower(static_cast<size_t>(span.end));
  auto* bytes = reinterpret_cast<uint8_t*>(picture);
  PictureRows written{picture_height, 0};
  int drawn_upper = -1, drawn_lower = -1;
  for (int y = 0; y < picture_height; ++y) {
    const LineSource src = sharp_line_source(y, frame.height, picture_height);
    if (src.lower < first_row || src.upper > last_row) continue;
    if (written.count == 0) written.first = y;
    written.count = y - written.first + 1;
    auto* row = reinterpret_cast<uint32_t*>(bytes + static_cast<ptrdiff_t>(y) * pitch_bytes);
    if (src.upper != drawn_upper) {
      draw_row(frame.pixels + src.upper * frame.width, frame.width, plan, span.first, span.end,
               colours, upper.data());
      drawn_upper = src.upper;
    }
    if (src.weight256 == 0) {
      std::memcpy(row + span.first, upper.data() + span.first, span.bytes());
      continue;
    }
    if (src.lower != drawn_lower) {
      draw_row(frame.pixels + src.lower * frame.width, frame.width, plan, span.first, span.end,
               colours, lower.data());
      drawn_lower = src.lower;
    }
    for (int x = span.first; x < span.end; ++x) row[x] = blend(upper[x], lower[x], src.weight256);
  }
  return written;
}

}  // namespace

void argb_colours(uint8_t background, uint32_t colours[16]) {
  for (int i = 0; i < 16; ++i) {
    const uint8_t* rgb = kEgaPalette[i == 0 ? (background & 15) : i];
    colours[i] = 0xFF000000u | (uint32_t{rgb[0]} << 16) | (uint32_t{rgb[1]} << 8) | rgb[2];
  }
}

PictureRows draw_picture_rows(const Frame& frame, int first_row, int last_row,
                              const uint32_t colours[16], const Picture& target, int first_column,
                              int last_column) {
  const int picture_width = target.width, picture_height = target.height;
  uint32_t* const picture = target.pixels;
  const int pitch_bytes = target.pitch_bytes;
  first_row = std::max(first_row, 0);
  last_row = std::min(last_row, frame.height - 1);
  first_column = std::max(first_column, 0);
  last_column = std::min(last_column, frame.width - 1);
  if (first_row > last_row || first_column > last_column || picture_width <= 0 ||
      picture_height <= 0) {
    return {};
  }
  PictureRows written;
  written.first = first_picture_line(first_row, frame.height, picture_height);
  const int end = first_picture_line(last_row + 1, frame.height, picture_height);
  written.count = end - written.first;
  const ColumnPlan plan = plan_columns(frame.width, picture_width);
  const ColumnSpan span = column_span(first_column, last_column, frame.width, picture_width);
  if (picture_height > frame.height && picture_height % frame.height != 0) {
    return draw_sharp_rows(frame, first_row, last_row, colours, picture_height, picture,
                           pitch_bytes, plan, span);
  }
  auto* bytes = reinterpret_cast<uint8_t*>(picture);
  for (int y = first_row; y <= last_row; ++y) {
    const int top = first_picture_line(y, frame.height, picture_height);
    const int bottom = first_picture_line(y + 1, frame.height, picture_height);
    if (top == bottom) continue;  // a picture smaller than the screen skips some rows
    auto* row = reinterpret_cast<uint32_t*>(bytes + static_cast<ptrdiff_t>(top) * pitch_bytes);
    draw_row(frame.pixels + y * frame.width, frame.width, plan, span.first, span.end, colours, row);
    // The other picture rows of this screen row are copies of the first.
    for (int copy = top + 1; copy < bottom; ++copy) {
      std::memcpy(bytes + static_cast<ptrdiff_t>(copy) * pitch_bytes + span.first * 4,
                  row + span.first, span.bytes());
    }
  }
  return written;
}

}  // namespace platform
