// SPDX-License-Identifier: GPL-2.0-or-later
// The buffer's state, its set-up and the operations on the whole buffer.
#include "editor/text_buffer.h"

#include "display/kit.h"
#include "display/text_draw.h"
#include "editor/buffer_screen.h"
#include "editor/line_records.h"
#include "editor/text_area.h"
#include "toolkit/prompt.h"

namespace editor {

doc::TextLine* line_table[doc::kMaxLines + 1] = {};
int line_count = 0;
int current_line = 0;
int top_line = 0;
int bottom_line = 0;
int cursor_row = 0;
int cursor_col = 0;
int cursor_x = 0;
int cursor_y = 0;
bool at_line_end = false;
bool cursor_shown = false;
bool caret_centred = false;
bool practice_mode = false;
bool buffer_modified = false;
std::string document_name;

doc::TextLine cut_line = {};
doc::TextLine work_line = {};
doc::TextLine empty_line = {};

int line_height = 32;
int visible_rows = 8;
int text_right = 632;
int max_line_width = 626;
uint8_t* image_buffer = nullptr;

namespace {

constexpr int kTextColor = 14;
constexpr int kBackgroundColor = 0;
constexpr int kRightMargin = 7;
constexpr int kWrapMargin = 13;
// Rows of the screen that the EGA and the VGA screen keep below the text area.
constexpr int kEgaRowsBelow = 141;
constexpr int kVgaRowsBelow = 200;

// Kept for the whole run once the text area is first set up; the low-memory
// message box borrows it as its image pool.
alignas(4) uint8_t g_image_storage[kImageBufferBytes];

void make_empty_line() {
  empty_line = doc::TextLine{};
  empty_line.text[0] = doc::kSoftLineEnd;
}

// Sets the buffer to hold no line at all.
void forget_lines() {
  release_all_lines();
  line_count = 0;
  current_line = 0;
  top_line = 0;
  bottom_line = 0;
  cursor_row = 0;
  cursor_col = 0;
  cursor_x = 0;
  cursor_y = 0;
}

}  // namespace

void init_text_area() {
  hebrew::set_text_colors(kTextColor, kBackgroundColor);
  hebrew::set_text_scale(0);
  const int height = hebrew::text_height() * 5 / 4;
  // Rounds the row up to a multiple of 16: a text height of 20 gives 25 with its spacing, then 32.
  line_height = (height + 15) / 16 * 16;
  const int rows_below = kit::ega_mode() ? kEgaRowsBelow : kVgaRowsBelow;
  // The division drops a part row: with a largest y of 479 and 32-pixel rows on VGA, 279 / 32
  // gives 8.
  visible_rows = (kit::getmaxy() - rows_below) / line_height;
  text_right = kit::getmaxx() - kRightMargin;
  max_line_width = kit::getmaxx() - kWrapMargin;
  // Later set-ups find the pointer set and do not register the reserve again.
  if (!image_buffer) {
    image_buffer = g_image_storage;
    toolkit::register_low_memory_reserve(image_buffer);
  }
  make_empty_line();
  cursor_shown = false;
  at_line_end = false;
}

void clear_buffer(bool keep_first) {
  document_name.clear();
  buffer_modified = false;
  if (!keep_first) {
    forget_lines();
    return;
  }
  doc::TextLine* first = line_table[1];
  line_table[1] = nullptr;
  release_all_lines();
  if (!first) first = allocate_first_line();
  line_table[1] = first;
  if (!first) {
    forget_lines();
    return;
  }
  *first = empty_line;
  line_count = 1;
  top_line = 1;
  bottom_line = 1;
  current_line = 1;
  cursor_shown = false;
  place_cursor(1, 0);
}

void new_document() {
  forget_lines();
  document_name.clear();
  buffer_modified = false;
  doc::TextLine* first = allocate_first_line();
  clear_text_area();
  if (!first) return;
  line_table[1] = first;
  line_count = 1;
  top_line = 1;
  bottom_line = 1;
  current_line = 1;
  cursor_row = 1;
  cursor_col = 0;
  cursor_y = 0;
  cursor_x = text_right;
  show_cursor();
}

void redraw_text_area() {
  clear_text_area();
  if (line_count < 1) return;
  for (int index = top_line; index <= bottom_line; ++index) {
    draw_line_on_row(index, index - top_line + 1);
  }
  place_cursor(cursor_row, cursor_col);
  show_cursor();
}

void reset_text_buffer() {
  forget_lines();
  document_name.clear();
  at_line_end = false;
  cursor_shown = false;
  caret_centred = false;
  practice_mode = false;
  buffer_modified = false;
  cut_line = doc::TextLine{};
  work_line = doc::TextLine{};
  make_empty_line();
  image_buffer = nullptr;
  text_area_bottom = 0;
}

}  // namespace editor
