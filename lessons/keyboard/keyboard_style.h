// SPDX-License-Identifier: GPL-2.0-or-later
// The look of the on-screen keyboard: key size and colours, and the sizes
// derived from them that every drawing of the picture uses. Four of the
// colours are the colour set's; the others never change.
#pragma once

#include <cstdint>

namespace lessons {

// Ten 16-bit words; the same twenty bytes, little-endian, open the picture
// cache file, so any change here makes an old cache invalid.
struct KeyboardStyle {
  int16_t key_width = 32;
  int16_t key_height = 36;  // 30 on the EGA screen, set at every drawing
  int16_t face_color = 2;
  int16_t outline_color = 10;
  int16_t highlight_color = 12;
  int16_t latin_label_color = 0;
  int16_t hebrew_label_color = 14;
  int16_t dark_bevel_color = 8;
  int16_t light_bevel_color = 7;
  int16_t bevel_edge_color = 15;
};

// The size of the keys; the height is set at every drawing (30 on EGA).
struct KeySize {
  int16_t width = 32;
  int16_t height = 36;
};
extern KeySize key_size;

// The look of the picture now: the key size, the colour set's fill, frame,
// highlight and label colours for face, outline, highlight and Hebrew label,
// and the fixed Latin label and bevel colours.
KeyboardStyle keyboard_style();

constexpr int kKeyboardStyleBytes = 20;
// The style as it is stored in the cache file.
void keyboard_style_bytes(const KeyboardStyle& style, uint8_t bytes[kKeyboardStyleBytes]);

// Sizes in pixels, computed from the key width and height.
struct KeyboardMetrics {
  int corner_radius = 8;        // R
  int horizontal_gap = 12;      // G
  int side_bevel_depth = 5;     // D
  int row_gap = 8;              // VG
  int bottom_bevel_depth = 16;  // DY
  int picture_width = 611;      // PW
  int picture_height = 200;     // PH
};

KeyboardMetrics compute_keyboard_metrics(const KeyboardStyle& style, bool ega);
// The metrics of the latest drawing, used by the key drawing operations.
extern KeyboardMetrics keyboard_metrics;

void reset_keyboard_style();

}  // namespace lessons
