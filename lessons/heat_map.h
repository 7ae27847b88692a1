// SPDX-License-Identifier: GPL-2.0-or-later
// The heat map's state while it is shown, and the parts drawn above the
// keyboard picture: the legend of the scale and the figures of the chosen
// key.
#pragma once

#include <cstdint>

#include "display/mark_keys.h"
#include "lessons/key_caps.h"
#include "lessons/keyboard_marks.h"
#include "platform/practice_store.h"

namespace lessons {

// The letter rows of the picture, left to right; with the marks the bottom
// row begins with the backslash key, which types qubuts.
constexpr char kHeatRowKeys[3][13] = {"QWERTYUIOP{}", "ASDFGHJKL:\"", "ZXCVBNM<>?"};
constexpr int kHeatRowLength[3] = {12, 11, 10};
constexpr char kHeatMarkRow2[] = "\\ZXCVBNM<>?";
// A key never asked for in the span shows a black face and a grey Latin label.
constexpr int kNotTypedFace = 0;
constexpr int kNotTypedLatin = 7;

// Where the parts above the picture stand.
struct HeatLayout {
  int legend_caption = 0;
  int swatch_top = 0;
  int swatch_height = 0;
  int figures_top = 0;
  int figures_step = 0;
  int hint = 0;
};

// The figures of every display code and mark, the key chosen, and which of
// the two faces is shown: the letters, or the marks.
struct HeatMap {
  platform::KeyFigures by_code[256] = {};
  HeatLayout layout = {};
  int row = 1, column = 0;  // the key chosen
  bool marks = false;

  const char* row_keys(int r) const { return marks && r == 2 ? kHeatMarkRow2 : kHeatRowKeys[r]; }
  int row_length(int r) const { return kHeatRowLength[r] + (marks && r == 2 ? 1 : 0); }
  // The mark AltGr types with a key, 0 for none.
  static uint8_t mark_of(uint8_t key) { return keymap::mark_of_altgr_key(us_key_of(key)); }
  // What the key asks for on the face shown: its letter or its mark (no
  // figures for a key without a mark).
  const platform::KeyFigures& of(uint8_t key) const {
    static const platform::KeyFigures kNone{};
    if (!marks) return by_code[key_of(key)->label];
    const uint8_t mark = mark_of(key);
    return mark ? by_code[mark] : kNone;
  }
  uint8_t chosen() const { return static_cast<uint8_t>(row_keys(row)[column]); }
};

// The record of a key of the heat map, the backslash key's where it stands
// with the marks.
KeyCap heat_key_cap(uint8_t key);

// The caption (of the letters' face or of the marks'), the shades of the
// scale with their lowest rates, and the face of the keys not typed.
void draw_heat_legend(const HeatLayout& layout, bool marks = false);
// The figures of the chosen key, in the band between the legend and the
// hint line.
void draw_heat_figures(const HeatMap& map);

}  // namespace lessons
