// SPDX-License-Identifier: GPL-2.0-or-later
#include "editor/buffer_screen.h"

#include <algorithm>

#include "display/kit.h"
#include "display/text_draw.h"
#include "editor/text_area.h"

namespace editor {

// Works on the pixels of text rows, while the text itself stays in the line records. The clearing
// goes through clear_rect, which clips to the screen, skips empty rectangles and puts the borrowed
// viewport back. Sideways moves share one image_buffer, so a copied part must be put back before
// the next copy.
void clear_rect(int x0, int y0, int x1, int y1) {
  x0 = std::max(x0, 0);
  y0 = std::max(y0, 0);
  x1 = std::min(x1, kit::getmaxx());
  y1 = std::min(y1, kit::getmaxy());
  if (x0 > x1 || y0 > y1) return;
  const kit::ViewSettings saved = kit::getviewsettings();
  kit::setviewport(x0, y0, x1, y1, true);
  kit::clearviewport();
  kit::setviewport(saved.left, saved.top, saved.right, saved.bottom, saved.clip);
}

void clear_text_area() {
  // The rows themselves are cleared even before anyone has set the bottom.
  const int bottom = std::max(text_area_bottom, visible_rows * line_height - 1);
  clear_rect(0, 0, kit::getmaxx(), bottom);
  // The caret's pixels went with the rest; hiding it by exclusive-or now would paint it instead.
  cursor_shown = false;
}

void draw_line_on_row(int index, int row) {
  const doc::TextLine& line = line_at(index);
  const int y = row_top(row);
  kit::moveto(text_right, y);
  hebrew::draw_display_text(line.text);
  kit::moveto(text_right, y);
  hebrew::draw_display_vowel_row(line.text, doc::vowel_row_of(line));
}

void copy_row_part(int y, int x0, int x1) {
  kit::getimage(x0, y, x1, y + line_height - 1, image_buffer);
}

void put_row_part(int x, int y) {
  kit::putimage(x, y, image_buffer, kit::kCopyPut);
}

void shift_row_part(int y, int x0, int x1, int dx) {
  x0 = std::max(x0, 0);
  const bool moves = x0 <= x1;
  if (moves) copy_row_part(y, x0, x1);
  const int bottom = y + line_height - 1;
  // The copy is taken first because this strip lies inside the source. With x0 = 100, x1 = 199 and
  // dx = -8, columns 192 to 199 are cleared and the copy lands on 92 to 191.
  if (dx < 0) {
    clear_rect(x1 + dx + 1, y, x1, bottom);
  } else {
    clear_rect(x0, y, x0 + dx - 1, bottom);
  }
  if (moves) put_row_part(x0 + dx, y);
}

void settle_cursor() {
  const int length = current_text_line().length;
  if (cursor_col > length) place_cursor(cursor_row, length);
}

void put_cursor_on(int index, int col) {
  place_cursor(index - top_line + 1, col);
}

// Nests freely: an inner guard finds the caret already hidden and leaves showing it to the
// outermost.
CaretHidden::CaretHidden() : was_shown_(cursor_shown) {
  hide_cursor();
}

CaretHidden::~CaretHidden() {
  if (was_shown_) show_cursor();
}

}  // namespace editor
