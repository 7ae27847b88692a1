// SPDX-License-Identifier: GPL-2.0-or-later
#include "lessons/keyboard/shaded_key.h"

#include "display/color_contrast.h"
#include "display/kit.h"
#include "display/text_draw.h"
#include "lessons/keyboard/key_caps.h"
#include "lessons/keyboard/key_drawing.h"
#include "lessons/keyboard/keyboard_style.h"

namespace lessons {
namespace {

constexpr int kWhite = 15;

// The key in the row to_row nearest to the one at from_row, from_column.
int nearest_column(int from_row, int from_column, int to_row) {
  const KeyCap* from = key_of(static_cast<uint8_t>(kShadedRowKeys[from_row][from_column]));
  int best = 0, best_distance = 1 << 30;
  for (int j = 0; j < kShadedRowLength[to_row]; ++j) {
    const KeyCap* cap = key_of(static_cast<uint8_t>(kShadedRowKeys[to_row][j]));
    const int d = cap->x > from->x ? cap->x - from->x : from->x - cap->x;
    if (d < best_distance) {
      best = j;
      best_distance = d;
    }
  }
  return best;
}

}  // namespace

void draw_shaded_key(uint8_t key, const HeatShade& shade, bool dim) {
  KeyboardStyle style = keyboard_style();
  if (dim) style.latin_label_color = kUnshadedLatin;
  // Labels that would not read on the shade give way to black or white.
  style.latin_label_color = static_cast<int16_t>(
      display::readable_or(style.latin_label_color, shade.color, shade.checker));
  const int label = display::readable_or(shade.label, shade.color, shade.checker);
  style.face_color = static_cast<int16_t>(shade.color);
  hebrew::set_text_colors(label, shade.color);
  draw_key(key, kFaceAndLabels, style);
  const KeyCap* cap = key_of(key);
  for (int y = cap->y + 1; y < cap->y + style.key_height; ++y) {
    int left = cap->x, right = cap->x + style.key_width;
    while (left < right && kit::getpixel(left, y) != style.outline_color) ++left;
    while (right > left && kit::getpixel(right, y) != style.outline_color) --right;
    apply_checker(left + 1, right - 1, y, shade);
  }
}

void ring_chosen_key(uint8_t key) {
  KeyboardStyle style = keyboard_style();
  style.outline_color = style.face_color = kWhite;
  draw_key(key, kRingOnly, style);
}

bool KeyChoice::move(const toolkit::Key& key) {
  int to_row = row, to_column = column;
  if (key.is_extended(toolkit::kLeft) && to_column > 0) --to_column;
  if (key.is_extended(toolkit::kRight) && to_column + 1 < kShadedRowLength[row]) ++to_column;
  if (key.is_extended(toolkit::kUp)) to_row = row - 1;
  if (key.is_extended(toolkit::kDown)) to_row = row + 1;
  if (to_row != row && to_row >= 0 && to_row < 3) {
    to_column = nearest_column(row, column, to_row);
  } else {
    to_row = row;
  }
  if (to_row == row && to_column == column) return false;
  row = to_row;
  column = to_column;
  return true;
}

}  // namespace lessons
