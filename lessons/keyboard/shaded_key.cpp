// SPDX-License-Identifier: GPL-2.0-or-later
#include "lessons/keyboard/shaded_key.h"

#include "display/color_contrast.h"
#include "display/kit.h"
#include "display/text_draw.h"
#include "lessons/keyboard/key_caps.h"
#include "lessons/keyboard/key_drawing.h"
#include "lessons/keyboard/keyboard_marks.h"
#include "lessons/keyboard/keyboard_style.h"

namespace lessons {
namespace {

constexpr int kWhite = 15;
constexpr char kBottomRowWithBackslash[] = "\\ZXCVBNM<>?";

// The key in the row to_row nearest to the one at from_row, from_column.
int nearest_column(int from_row, int from_column, int to_row, bool backslash) {
  const KeyCap from =
      shaded_key_cap(static_cast<uint8_t>(shaded_row_keys(from_row, backslash)[from_column]));
  int best = 0, best_distance = 1 << 30;
  for (int j = 0; j < shaded_row_length(to_row, backslash); ++j) {
    const KeyCap cap = shaded_key_cap(static_cast<uint8_t>(shaded_row_keys(to_row, backslash)[j]));
    const int d = cap.x > from.x ? cap.x - from.x : from.x - cap.x;
    if (d < best_distance) {
      best = j;
      best_distance = d;
    }
  }
  return best;
}

}  // namespace

const char* shaded_row_keys(int row, bool backslash) {
  return backslash && row == 2 ? kBottomRowWithBackslash : kShadedRowKeys[row];
}

int shaded_row_length(int row, bool backslash) {
  return kShadedRowLength[row] + (backslash && row == 2 ? 1 : 0);
}

KeyCap shaded_key_cap(uint8_t key) {
  if (key == '\\') return backslash_key_place();
  return *key_of(key);
}

void draw_shaded_key(uint8_t key, const HeatShade& shade, bool dim) {
  KeyboardStyle style = keyboard_style();
  if (dim) style.latin_label_color = kUnshadedLatin;
  // Labels that would not read on the shade give way to black or white.
  style.latin_label_color = static_cast<int16_t>(
      display::readable_or(style.latin_label_color, shade.color, shade.checker));
  const int label = display::readable_or(shade.label, shade.color, shade.checker);
  style.face_color = static_cast<int16_t>(shade.color);
  hebrew::set_text_colors(label, shade.color);
  const KeyCap cap = shaded_key_cap(key);
  draw_key_cap(cap, kFaceAndLabels, style);
  for (int y = cap.y + 1; y < cap.y + style.key_height; ++y) {
    int left = cap.x, right = cap.x + style.key_width;
    while (left < right && kit::getpixel(left, y) != style.outline_color) ++left;
    while (right > left && kit::getpixel(right, y) != style.outline_color) --right;
    apply_checker(left + 1, right - 1, y, shade);
  }
}

void ring_chosen_key(uint8_t key) {
  KeyboardStyle style = keyboard_style();
  style.outline_color = style.face_color = kWhite;
  draw_key_cap(shaded_key_cap(key), kRingOnly, style);
}

bool KeyChoice::move(const toolkit::Key& key) {
  int to_row = row, to_column = column;
  if (key.is_extended(toolkit::kLeft) && to_column > 0) --to_column;
  if (key.is_extended(toolkit::kRight) && to_column + 1 < shaded_row_length(row, backslash)) {
    ++to_column;
  }
  if (key.is_extended(toolkit::kUp)) to_row = row - 1;
  if (key.is_extended(toolkit::kDown)) to_row = row + 1;
  if (to_row != row && to_row >= 0 && to_row < 3) {
    to_column = nearest_column(row, column, to_row, backslash);
  } else {
    to_row = row;
  }
  if (to_row == row && to_column == column) return false;
  row = to_row;
  column = to_column;
  return true;
}

}  // namespace lessons
