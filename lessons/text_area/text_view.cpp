// SPDX-License-Identifier: GPL-2.0-or-later
// The view's set-up, its geometry and the drawing of whole rows.
#include "lessons/text_area/text_view.h"

#include <algorithm>

#include "display/kit.h"
#include "display/kit_state_saver.h"
#include "display/text_draw.h"
#include "toolkit/prompt.h"

namespace lessons {
namespace {

constexpr int kTextColor = 14;
constexpr int kBackgroundColor = 0;
// Rows of the screen that the EGA and the VGA screen keep below the text area.
constexpr int kEgaRowsBelow = 141;
constexpr int kVgaRowsBelow = 200;

// Set aside for the whole run once a text area is first set up: the
// low-memory message box borrows it as its image pool.
alignas(4) uint8_t g_low_memory_reserve[kImageBufferBytes];

}  // namespace

void prepare_text_area() {
  hebrew::set_text_colors(kTextColor, kBackgroundColor);
  hebrew::set_text_scale(0);
  toolkit::register_low_memory_reserve(g_low_memory_reserve);
}

TextView::TextView(const doc::Document& document) : doc_(document) {
  prepare_text_area();
  const int height = hebrew::text_height() * 5 / 4;
  line_height_ = (height + 15) / 16 * 16;
  top_margin_ = line_height_ / 4;
  const int rows_below = kit::ega_mode() ? kEgaRowsBelow : kVgaRowsBelow;
  visible_rows_ = (kit::getmaxy() - rows_below - top_margin_) / line_height_;
}

int TextView::bottom_line() const {
  return std::min(top_ + visible_rows_ - 1, doc_.line_count());
}

int TextView::cursor_x() const {
  return kTextRight - hebrew::display_text_width_n(doc_.line(cursor_.line).text, cursor_.col);
}

void TextView::clear_rect(const kit::Rect& area) {
  const int x0 = std::max(area.left, 0), y0 = std::max(area.top, 0);
  const int x1 = std::min(area.right, kit::getmaxx()), y1 = std::min(area.bottom, kit::getmaxy());
  if (x0 > x1 || y0 > y1) return;
  const kit::StateSaver keep;
  kit::setviewport(x0, y0, x1, y1, true);
  kit::clearviewport();
}

void TextView::clear() {
  // The rows themselves are cleared even before anyone has set the bottom.
  const int bottom = std::max(area_bottom_, row_top(visible_rows_ + 1) - 1);
  clear_rect({0, 0, kit::getmaxx(), bottom});
  caret_shown_ = false;
}

void TextView::draw_line_on_row(int index, int row) {
  // In the view's own colours, whatever a menu or the keyboard picture left.
  int text_color = 0, background_color = 0;
  hebrew::get_text_colors(text_color, background_color);
  hebrew::set_text_colors(text_color_, background_color_);
  const doc::TextLine& line = doc_.line(index);
  const int y = row_top(row);
  kit::moveto(kTextRight, y);
  hebrew::draw_display_text(line.text);
  kit::moveto(kTextRight, y);
  hebrew::draw_display_vowel_row(line.text, doc::vowel_row_of(line));
  hebrew::set_text_colors(text_color, background_color);
}

void TextView::redraw() {
  clear();
  for (int index = top_; index <= bottom_line(); ++index) {
    draw_line_on_row(index, index - top_ + 1);
  }
  show_caret();
}

void TextView::go_to_start() {
  top_ = 1;
  cursor_.line = 1;
  cursor_.col = 0;
}

void TextView::show_from(int top) {
  top_ = top;
  redraw();
}

}  // namespace lessons
