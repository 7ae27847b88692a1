// SPDX-License-Identifier: GPL-2.0-or-later
// What the views that colour the keyboard picture by a figure of each key
// share: a key's face in a shade of the heat scale, the white ring of the
// key chosen, and moving that choice over the letter rows with the arrows.
#pragma once

#include <cstdint>

#include "lessons/keyboard/key_caps.h"
#include "lessons/progress/heat_scale.h"
#include "toolkit/key_input.h"

namespace lessons {

// The letter rows of the picture, left to right.
constexpr char kShadedRowKeys[3][13] = {"QWERTYUIOP{}", "ASDFGHJKL:\"", "ZXCVBNM<>?"};
constexpr int kShadedRowLength[3] = {12, 11, 10};
// The rows with the backslash key, which the marks' face of the picture has
// before Z (lessons/keyboard/keyboard_marks.h).
const char* shaded_row_keys(int row, bool backslash);
int shaded_row_length(int row, bool backslash);
// The record of a key of the rows, the backslash key's where it stands.
KeyCap shaded_key_cap(uint8_t key);
// A key with nothing to show has a black face and a grey Latin label.
constexpr int kUnshadedFace = 0;
constexpr int kUnshadedLatin = 7;

// The key's face in the shade; the checkerboard covers the face between the
// key's outline on each row, leaving the labels as they are. A dim key's
// Latin label is grey.
void draw_shaded_key(uint8_t key, const HeatShade& shade, bool dim);
// Rings the key in white, which no step of the scale is.
void ring_chosen_key(uint8_t key);

// A key chosen on the letter rows (with the backslash key, on the marks'
// face).
struct KeyChoice {
  int row = 1, column = 0;
  bool backslash = false;

  uint8_t key() const { return static_cast<uint8_t>(shaded_row_keys(row, backslash)[column]); }
  // Moves the choice by an arrow key, up and down to the nearest key of the
  // row; false when the key moves nothing.
  bool move(const toolkit::Key& key);
};

}  // namespace lessons
