// SPDX-License-Identifier: GPL-2.0-or-later
#include "lessons/keyboard/keyboard_style.h"

#include "toolkit/color_set.h"

namespace lessons {

KeySize key_size;
KeyboardMetrics keyboard_metrics;

KeyboardStyle keyboard_style() {
  const toolkit::ColorSet& colors = toolkit::color_set();
  KeyboardStyle style;
  style.key_width = key_size.width;
  style.key_height = key_size.height;
  style.face_color = colors.fill;
  style.outline_color = colors.frame;
  style.highlight_color = colors.highlight;
  style.hebrew_label_color = colors.label;
  return style;
}

void keyboard_style_bytes(const KeyboardStyle& style, uint8_t bytes[kKeyboardStyleBytes]) {
  const int16_t words[10] = {style.key_width,          style.key_height,
                             style.face_color,         style.outline_color,
                             style.highlight_color,    style.latin_label_color,
                             style.hebrew_label_color, style.dark_bevel_color,
                             style.light_bevel_color,  style.bevel_edge_color};
  for (int i = 0; i < 10; ++i) {
    const uint16_t word = static_cast<uint16_t>(words[i]);
    bytes[2 * i] = static_cast<uint8_t>(word & 0xFF);
    bytes[2 * i + 1] = static_cast<uint8_t>(word >> 8);
  }
}

KeyboardMetrics compute_keyboard_metrics(const KeyboardStyle& style, bool ega) {
  const int w = style.key_width, h = style.key_height;
  KeyboardMetrics m;
  m.corner_radius = w >> 2;
  m.horizontal_gap = (3 * w) >> 3;
  m.side_bevel_depth = (5 * w) >> 5;
  // The EGA rows sit closer: half the gap and half the bevel of the VGA rule.
  m.row_gap = ega ? 2 * h / 18 : 2 * h / 9;
  m.bottom_bevel_depth = ega ? 4 * h / 18 : 4 * h / 9;
  m.picture_width = 14 * (w + m.horizontal_gap) - m.side_bevel_depth;
  m.picture_height = 4 * h + 5 * m.row_gap + m.bottom_bevel_depth;
  return m;
}

void reset_keyboard_style() {
  key_size = KeySize{};
  keyboard_metrics = KeyboardMetrics{};
}

}  // namespace lessons
