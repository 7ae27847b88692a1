// SPDX-License-Identifier: GPL-2.0-or-later
// The heat map's state while it is shown, and the parts drawn above the
// keyboard picture: the legend of the scale and the figures of the chosen
// key.
#pragma once

#include <cstdint>

#include "display/mark_keys.h"
#include "lessons/keyboard/key_caps.h"
#include "lessons/keyboard/keyboard_marks.h"
#include "lessons/keyboard/shaded_key.h"
#include "platform/practice_store.h"

namespace lessons {

// A key never asked for in the span shows a black face and a grey Latin label.
constexpr int kNotTypedFace = kUnshadedFace;

// Where the parts above the picture stand: the legend under the title, the
// figures of the chosen key under it, and the hint line over the picture.
struct HeatLayout {
  int legend_caption = 0;
  int swatch_top = 0;
  int swatch_height = 0;
  int figures_top = 0;
  int figures_step = 0;
  int hint = 0;
};
// Measured in the text style of the views, which it leaves selected.
HeatLayout heat_layout(int title_bottom, int keyboard_top);

// The figures of every display code and mark, the key chosen, and which of
// the picture's two faces is shown: the letters, or the marks (with the
// backslash key, qubuts's, before Z).
struct HeatMap {
  platform::KeyFigures by_code[256] = {};
  HeatLayout layout = {};
  KeyChoice choice = {};

  bool marks() const { return choice.backslash; }
  // The mark AltGr types with a key, 0 for none.
  static uint8_t mark_of(uint8_t key) { return keymap::mark_of_altgr_key(us_key_of(key)); }
  // What the key asks for on the face shown: its letter or its mark (no
  // figures for a key without a mark).
  const platform::KeyFigures& of(uint8_t key) const {
    static const platform::KeyFigures kNone{};
    if (!marks()) return by_code[key_of(key)->label];
    const uint8_t mark = mark_of(key);
    return mark ? by_code[mark] : kNone;
  }
  uint8_t chosen() const { return choice.key(); }
};

// The caption (of the letters' face or of the marks'), the shades of the
// scale with their lowest rates, and the face of the keys not typed.
void draw_heat_legend(const HeatLayout& layout, bool marks = false);
// The figures of the chosen key, in the band between the legend and the
// hint line.
void draw_heat_figures(const HeatMap& map);

}  // namespace lessons
