// SPDX-License-Identifier: GPL-2.0-or-later
// The columns of Letter invaders: whole bytes wide from the glyph widths,
// none for the final forms, the letters ending where the screen fonts make
// them end, and every letter drawn inside its own column.
#include <gtest/gtest.h>

#include "display/kit.h"
#include "display/screen_font.h"
#include "display/text_draw.h"
#include "game/letter_columns.h"
#include "tests/harness/headless_screen.h"

namespace {

struct FontCase {
  const hebrew::ScreenFont* font;
  int letters_left;  // the left edge of the letter area
};

TEST(LetterColumns, WholeBytesFromTheRightEdgeAndEachLetterInsideItsColumn) {
  const FontCase cases[] = {{&hebrew::block_font, 144}, {&hebrew::script_font, 120}};
  for (const FontCase& c : cases) {
    harness::HeadlessScreen screen;
    hebrew::select_screen_font(c.font);
    hebrew::set_text_scale(1);
    hebrew::set_text_colors(14, 0);
    const game::LetterColumns columns = game::lay_out_columns();
    EXPECT_EQ(columns.right[0], 639);
    EXPECT_EQ(columns.right[game::kLetterCount] + 1, c.letters_left);
    const int h = hebrew::text_height();
    for (int k = 0; k < game::kLetterCount; ++k) {
      const int width = columns.right[k] - columns.right[k + 1];
      EXPECT_EQ(width % 8, 0) << k;
      EXPECT_EQ(width == 0, game::is_final_form(k)) << k;
      if (width == 0) continue;
      // Alone on the screen, the letter lies within its column and within
      // the rows its falling block takes along.
      kit::cleardevice();
      game::draw_column_letter(columns, k);
      int inside = 0, outside = 0;
      for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 640; ++x) {
          if (screen.pixel(x, y) == 0) continue;
          const bool in = x > columns.right[k + 1] && x <= columns.right[k] && y <= h;
          (in ? inside : outside) += 1;
        }
      }
      EXPECT_GT(inside, 40) << k;
      EXPECT_EQ(outside, 0) << k;
    }
  }
}

}  // namespace
