// SPDX-License-Identifier: GPL-2.0-or-later
// Draws rows of the indexed screen into a 32-bit picture scaled to any size.
// At a whole factor each screen pixel becomes a block of picture pixels. A
// picture larger by no whole factor (the 350 rows of the EGA screen spread
// over the height of 480, a window or a screen of any size) shows in each
// picture row and column the screen row and column it lies in, and only a
// picture row or column that straddles two screen ones is a mix of both by
// how much of it each covers: every screen row and column gets the same
// size, and strokes stay sharp and even (instead of rows and columns of
// uneven size). A picture smaller than the screen shows every so many.
#pragma once

#include <cstdint>

#include "platform/platform.h"

namespace platform {

// The 16 screen colours as 0xAARRGGBB words, through the EGA palette;
// index 0 shows the colour `background`.
void argb_colours(uint8_t background, uint32_t colours[16]);

// A 32-bit picture in memory: width x height pixels, its rows pitch_bytes
// apart.
struct Picture {
  uint32_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  int pitch_bytes = 0;
};

// The picture rows [first, first + count) that some screen rows cover.
struct PictureRows {
  int first = 0;
  int count = 0;
};

// Draws screen rows first_row to last_row (inclusive) of the frame into the
// picture, colouring index i with colours[i]. Only the picture columns that
// show screen columns first_column to last_column are written (those from
// first_column * picture width / screen width, rounded down, to where
// last_column ends, rounded up). Returns the picture rows it wrote.
PictureRows draw_picture_rows(const Frame& frame, int first_row, int last_row,
                              const uint32_t colours[16], const Picture& picture,
                              int first_column = 0, int last_column = kScreenWidth - 1);

}  // namespace platform
