// SPDX-License-Identifier: GPL-2.0-or-later
// One raised button of the innermost open menu or prompt, and its ring.
#pragma once

#include <string>

#include "toolkit/color_set.h"

namespace toolkit {

struct ButtonLabel {
  const char* english = "";
  std::string hebrew;  // a key string, precomposed letters in place
  const char* vowel_row = "";
  bool numbered = true;
};

// The button of window row k in the raised look, in the colours given.
void draw_menu_item(int row, int width, const ButtonLabel& label, const ColorSet& colors);
// The button's outline and the inner ring in its fill colour.
void frame_menu_item(int row, const ColorSet& colors);
// The two-pixel ring in the highlight colour, or the plain outline again.
void highlight_menu_item(int row, bool on, const ColorSet& colors);
// Rings the button on and off every 300 ms until a key waits.
void blink_menu_item(int row, const ColorSet& colors);

}  // namespace toolkit
