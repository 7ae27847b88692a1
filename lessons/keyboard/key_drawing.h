// SPDX-License-Identifier: GPL-2.0-or-later
// Drawing single keys of the on-screen keyboard. Mode 2 draws the bevel,
// the face and the labels; mode 1 the face and the labels; mode 0 only the
// ring (the outline and an inner ring in the face colour).
#pragma once

#include <cstdint>

#include "display/kit.h"
#include "lessons/keyboard/key_caps.h"
#include "lessons/keyboard/keyboard_style.h"

namespace lessons {

enum KeyDrawMode : int { kRingOnly = 0, kFaceAndLabels = 1, kWholeKey = 2 };

// The key whose lookup entry character has; nothing if it has none.
void draw_key(uint8_t character, int mode, const KeyboardStyle& style = keyboard_style());
// A key as its record says, wherever the record stands (a picture put back
// at another top has its keys elsewhere than the table). The Hebrew label is
// the letter, or, while the picture shows the marks, the key's mark (none
// for a key without one), in the program-font colours.
void draw_key_cap(const KeyCap& cap, int mode, const KeyboardStyle& style = keyboard_style());
// Where a key's Hebrew label stands: the pen it is drawn at, and the box
// every label (letter or mark) stays inside.
struct LabelBox {
  int pen_x, pen_y;
  int left, top, right, bottom;
};
LabelBox label_box(const KeyCap& cap, const KeyboardStyle& style = keyboard_style());
// The Hebrew label alone (letter or mark), drawn over what is there.
void draw_key_label(const KeyCap& cap, const KeyboardStyle& style = keyboard_style());
// A key-shaped box without labels: the space bar and the timer and speed
// boxes, each with its own width.
void draw_key_box(const KeyCap& cap, int width, int mode,
                  const KeyboardStyle& style = keyboard_style());
void draw_space_bar(int mode, const KeyboardStyle& style = keyboard_style());
// The L-shaped Enter key, whole.
void draw_enter_key();

// One four-sided piece of a key's skirt, filled and outlined in one colour.
void fill_bevel_quad(int color, kit::Point a, kit::Point b, kit::Point c, kit::Point d);

// Widths of the boxes in the bottom rows, in pixels.
int space_bar_width();
int timer_box_width();
int speed_box_width();

}  // namespace lessons
