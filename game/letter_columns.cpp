// SPDX-License-Identifier: GPL-2.0-or-later
#include "game/letter_columns.h"

#include <vector>

#include "display/keyboard_map.h"
#include "display/kit.h"
#include "display/text_draw.h"

namespace game {
namespace {

constexpr int kByteColumns = 80;  // of 8 pixels across the screen
constexpr int kLetterTop = 1;     // the row above the letters stays blank

uint8_t code_of(int k) {
  return static_cast<uint8_t>(keymap::kAleph + k);
}

}  // namespace

bool is_final_form(int k) {
  switch (code_of(k)) {
    case keymap::kKaphSofit:
    case keymap::kMemSofit:
    case keymap::kNunSofit:
    case keymap::kPeySofit:
    case keymap::kTsadikSofit:
      return true;
    default:
      return false;
  }
}

LetterColumns lay_out_columns() {
  LetterColumns columns;
  const int maxx = kit::getmaxx();
  int byte_column = kByteColumns;
  columns.right[0] = maxx;
  for (int k = 0; k < kLetterCount; ++k) {
    if (is_final_form(k)) {
      columns.right[k + 1] = columns.right[k];
      continue;
    }
    byte_column -= (hebrew::glyph_width(code_of(k)) + 2) / 8;
    columns.right[k + 1] = maxx - (kByteColumns - byte_column) * 8;
    draw_column_letter(columns, k);
  }
  return columns;
}

// The glyphs of the screen fonts may reach a pixel or two left of the column
// their width gives them, and a tail a row below the block that falls; what
// the letter would draw there is put back as it was, so that each letter
// stays whole inside its column, falls whole with its block and leaves
// nothing of itself in a neighbour's column.
void draw_column_letter(const LetterColumns& columns, int k) {
  const int left = columns.right[k + 1] + 1, right = columns.right[k];
  // The block of a falling letter spans the rows 0 to the letter height.
  const int below = hebrew::text_height() + 1, bottom = below + 1;
  const int reach = right - hebrew::glyph_width(code_of(k)) - 2;
  const bool spills_left = reach < left;
  std::vector<uint8_t> beside(kit::imagesize(reach, 0, left - 1, bottom));
  std::vector<uint8_t> under(kit::imagesize(left, below, right, bottom));
  if (spills_left) kit::getimage(reach, 0, left - 1, bottom, beside.data());
  kit::getimage(left, below, right, bottom, under.data());
  kit::moveto(right, kLetterTop);
  hebrew::draw_glyph(code_of(k));
  if (spills_left) kit::putimage(reach, 0, beside.data(), kit::kCopyPut);
  kit::putimage(left, below, under.data(), kit::kCopyPut);
}

}  // namespace game
