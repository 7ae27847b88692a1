// SPDX-License-Identifier: GPL-2.0-or-later
// The columns of Letter invaders: the 22 letters without the final forms
// side by side across the top, Aleph at the right edge, each at the head of
// a column as wide as the letter in whole bytes of 8 pixels.
#pragma once

#include <cstdint>

namespace game {

constexpr int kLetterCount = 27;  // display codes 128 to 154, final forms included

// Whether letter k (display code 128 + k) is a final form, which has no column.
bool is_final_form(int k);

struct LetterColumns {
  // Letter k's column runs from right[k + 1] + 1 to right[k]; a final form's
  // column is empty (its two edges are equal).
  int right[kLetterCount + 1] = {};
};

// Lays out the columns from the right edge leftwards in alphabetical order,
// with the glyph widths at the current text scale, and draws each letter at
// the head of its column in the current program-font colours.
LetterColumns lay_out_columns();
// Draws letter k at the head of its column.
void draw_column_letter(const LetterColumns& columns, int k);

}  // namespace game
