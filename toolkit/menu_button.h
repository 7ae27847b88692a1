// SPDX-License-Identifier: GPL-2.0-or-later
// One raised button of the innermost open menu or prompt, and its ring.
#pragma once

#include <string>
#include <vector>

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
// The same button made taller for English on more than one line: the
// lines stand a line step apart, the first where a label's English stands,
// and take the place of the label's.
void draw_menu_item_lines(int row, int width, const std::vector<std::string>& lines,
                          const ButtonLabel& label, const ColorSet& colors);
// How far apart the lines of such a button stand, and how tall it is.
int button_line_step();
int button_height(int lines);
// The button's outline and the inner ring in its fill colour.
void frame_menu_item(int row, const ColorSet& colors);
// The two-pixel ring in the highlight colour, or the plain outline again.
void highlight_menu_item(int row, bool on, const ColorSet& colors);
// Rings the button on and off every 300 ms until a key waits.
void blink_menu_item(int row, const ColorSet& colors);

}  // namespace toolkit
