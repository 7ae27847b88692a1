// SPDX-License-Identifier: GPL-2.0-or-later
// Placing and drawing the whole keyboard picture.
#include "lessons/keyboard/on_screen_keyboard.h"

#include "display/kit.h"
#include "display/text_draw.h"
#include "lessons/keyboard/key_caps.h"
#include "lessons/keyboard/key_drawing.h"
#include "lessons/keyboard/keyboard_cache.h"
#include "lessons/keyboard/keyboard_style.h"
#include "platform/platform.h"
#include "toolkit/boxes.h"

namespace lessons {
namespace {

// Three rows of twelve; rows 0, 1 and 2 use their first 12, 11 and 10.
constexpr char kLetterRows[] = "QWERTYUIOP{}ASDFGHJKL:\" ZXCVBNM<>?  ";
constexpr int kRowKeys[3] = {12, 11, 10};

int g_current_top = 0;
int g_last_drawn_top = 0;
// Whether the key records describe any picture yet: until the first full
// drawing they describe none, whatever its top.
bool g_records_valid = false;

int row_top(int top, int row) {
  const int h = key_size.height, vg = keyboard_metrics.row_gap;
  return top + vg + row * (h + vg);
}

void draw_whole_picture(int top) {
  const KeyboardStyle s = keyboard_style();
  const KeyboardMetrics& m = keyboard_metrics;
  const int w = s.key_width, g = m.horizontal_gap, step = w + g;
  kit::setcolor(s.outline_color);
  toolkit::draw_rounded_box({0, top, m.picture_width, top + m.picture_height}, m.corner_radius,
                            false);
  hebrew::set_text_colors(s.hebrew_label_color, s.face_color);
  clear_key_caps();
  for (int row = 0; row < 3; ++row) {
    for (int j = 0; j < kRowKeys[row]; ++j) {
      const uint8_t character = static_cast<uint8_t>(kLetterRows[12 * row + j]);
      add_key((w >> 1) * (row + 1) + j * step, row_top(top, row), character);
      draw_key(character, kWholeKey);
    }
  }
  add_key(2 * step + ((3 * w) >> 2), row_top(top, 3), ' ');
  draw_space_bar(kWholeKey);
  add_key(9 * step + g + ((3 * w) >> 2), row_top(top, 3), kSpeedBoxCharacter);
  add_key(3 * (w >> 1) + 10 * step, row_top(top, 2), kTimerBoxCharacter);
  add_key(11 * g + 12 * w, row_top(top, 1), '\r');
  draw_enter_key();
  save_keyboard_picture(0, top, m.picture_width, top + m.picture_height);
}

}  // namespace

void draw_keyboard(int position, int& top, int& bottom, bool redraw) {
  const int saved_color = kit::getcolor(), saved_background = kit::getbkcolor();
  if (kit::ega_mode()) key_size.height = 30;
  keyboard_metrics = compute_keyboard_metrics(keyboard_style(), kit::ega_mode());
  const int height = keyboard_metrics.picture_height;
  int t = 0;
  if (kit::ega_mode()) {
    t = kit::getmaxy() - height;
    if (position < 10) t -= kit::textheight("x") + 2;
  } else {
    t = position * (kit::getmaxy() - height) / 10;
  }
  top = t;
  bottom = t + height;
  g_current_top = t;
  const bool records_fit = g_records_valid && t == g_last_drawn_top;
  if (!(redraw && !records_fit) && load_keyboard_picture(0, t)) {
    // The picture as it was saved shows every letter.
    note_labels_drawn(keyboard_style().hebrew_label_color);
    kit::setcolor(saved_color);
    kit::setbkcolor(saved_background);
    return;
  }
  g_last_drawn_top = t;
  g_records_valid = true;
  // A headless run's event log notes each drawing key by key.
  platform::log_event("keyboard drawn");
  draw_whole_picture(t);
  kit::setcolor(saved_color);
  kit::setbkcolor(saved_background);
}

int keyboard_top() {
  return g_current_top;
}
int key_records_top() {
  return g_last_drawn_top;
}
int key_row_top(int row) {
  return row_top(g_current_top, row);
}

void reset_on_screen_keyboard() {
  g_current_top = 0;
  g_last_drawn_top = 0;
  g_records_valid = false;
  reset_key_caps();
  reset_keyboard_style();
}

}  // namespace lessons
