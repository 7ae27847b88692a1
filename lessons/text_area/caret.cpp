// SPDX-License-Identifier: GPL-2.0-or-later
// The caret: a small arrow under the text that points up at the cursor,
// drawn in exclusive-or mode so that drawing it again takes it away.
#include <algorithm>
#include <array>
#include <cstdint>

#include "display/kit.h"
#include "display/text_draw.h"
#include "lessons/text_area/text_view.h"

namespace lessons {
namespace {

constexpr int kCaretWidth = 9;
constexpr int kCaretHeight = 13;
constexpr int kCaretColor = 15;
constexpr int kRowBytes = (kCaretWidth + 1) / 2;

// The arrow's tip is in column 2, which stands at the cursor's x: the edge
// between the character before the cursor and the one after it. The lowest
// rows stay empty, so the arrow keeps inside its own text row.
constexpr const char* kCaretRows[kCaretHeight] = {
    "..X......", ".XXX.....", "XXXXX....", "..X......", "..X......", "..X......", "..X......",
    "..X......", "..X......", "..X......", ".........", ".........", ".........",
};

using CaretImage = std::array<uint8_t, 4 + kRowBytes * kCaretHeight>;

constexpr CaretImage make_caret_image() {
  CaretImage image{};
  image[0] = kCaretWidth;
  image[2] = kCaretHeight;
  for (int y = 0; y < kCaretHeight; ++y) {
    for (int x = 0; x < kCaretWidth; ++x) {
      if (kCaretRows[y][x] != 'X') continue;
      const int at = 4 + y * kRowBytes + x / 2;
      image[at] = static_cast<uint8_t>(image[at] | (x % 2 == 0 ? kCaretColor << 4 : kCaretColor));
    }
  }
  return image;
}

constexpr CaretImage kCaretImage = make_caret_image();

}  // namespace

void TextView::draw_caret(int x, int y) {
  kit::putimage(x, y, kCaretImage.data(), kit::kXorPut);
}

void TextView::show_caret() {
  if (caret_shown_) return;
  const doc::TextLine& line = doc_.line(cursor_.line);
  cursor_.col = std::min(cursor_.col, int{line.length});
  int d = 0;
  if (caret_centred_ && cursor_.col < line.length)
    d = hebrew::glyph_width(line.text[cursor_.col]) / 2;
  caret_x_ = cursor_x() - 2 - d;
  caret_y_ = cursor_y() + line_height_ * 2 / 3;
  caret_shown_ = true;
  draw_caret(caret_x_, caret_y_);
}

void TextView::hide_caret() {
  if (!caret_shown_) return;
  caret_shown_ = false;
  draw_caret(caret_x_, caret_y_);
}

}  // namespace lessons
