// SPDX-License-Identifier: GPL-2.0-or-later
// The caret: a small arrow under the text that points up at the cursor,
// drawn in exclusive-or mode so that drawing it again takes it away.
#include <algorithm>
#include <array>
#include <cstdint>

#include "display/kit.h"
#include "display/text_draw.h"
#include "editor/text_buffer.h"

namespace editor {
namespace {

constexpr int kCaretWidth = 9;
constexpr int kCaretHeight = 13;
constexpr int kCaretColor = 15;
constexpr int kRowBytes = (kCaretWidth + 1) / 2;

// The arrow's tip is in column 2, which stands at cursor_x: the edge between
// the character before the cursor and the one after it. The lowest rows stay
// empty, so the arrow keeps inside its own text row.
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

void draw_caret() {
  const doc::TextLine& line = current_text_line();
  int d = 0;
  if (caret_centred && cursor_col < line.length) d = hebrew::glyph_width(line.text[cursor_col]) / 2;
  kit::putimage(cursor_x - 2 - d, cursor_y + line_height * 2 / 3, kCaretImage.data(), kit::kXorPut);
}

}  // namespace

void show_cursor() {
  if (cursor_shown || current_line < 1 || !line_table[current_line]) return;
  const int length = current_text_line().length;
  if (cursor_col > length) place_cursor(cursor_row, length);
  cursor_shown = true;
  draw_caret();
}

void hide_cursor() {
  if (!cursor_shown) return;
  cursor_shown = false;
  if (current_line >= 1 && line_table[current_line]) draw_caret();
}

}  // namespace editor
