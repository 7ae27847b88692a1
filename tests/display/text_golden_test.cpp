// SPDX-License-Identifier: GPL-2.0-or-later
// Golden screens of drawn Hebrew text on the EGA screen: display strings
// with line breaks and vowel rows in both fonts, holes over a coloured
// ground, a space drawn over ink, a letter redrawn without its marks and a
// key string cleared away.
#include <gtest/gtest.h>

#include <string>

#include "display/keyboard_map.h"
#include "display/kit.h"
#include "display/screen_font.h"
#include "display/text_draw.h"
#include "tests/harness/golden.h"
#include "tests/harness/headless_screen.h"

namespace {

// "shalom olam" and "boker tov" as display codes with a line break (Shin
// with its dot precomposed), and the vowel row of the first line.
const uint8_t kText[] = {181, 140, 133, 141, 32, 146, 133, 140, 141, 13,
                         129, 133, 151, 152, 32, 136, 133, 129, 0};
const char kFirstRow[] = "\x9C\x20\xA8\x20\x20\x20\xA8\x9C\x20";

void draw_scene(int top) {
  kit::setfillstyle(kit::kSolidFill, 1);
  kit::bar(0, top, 639, top + 160);
  hebrew::set_text_colors(14, 1);
  kit::moveto(630, top + 4);
  hebrew::draw_display_text(kText);
  kit::moveto(630, top + 4);
  hebrew::draw_display_vowel_row(kText, kFirstRow);
  // Large letters with holes over a red block, and a space over them.
  kit::setfillstyle(kit::kSolidFill, 4);
  kit::bar(330, top + 60, 600, top + 150);
  hebrew::set_text_colors(15, 4);
  hebrew::set_text_scale(2);
  hebrew::draw_key_text_at(590, top + 60, "xo8");
  kit::moveto(590 - 56, top + 60);
  hebrew::draw_glyph(32);
  hebrew::set_text_scale(1);
  hebrew::set_text_colors(10, 1);
  kit::moveto(300, top + 60);
  hebrew::draw_key_text("jcr cgmnl");
  kit::moveto(300, top + 60);
  hebrew::draw_key_vowel_row("jcr cgmnl", "\x9E\xA1\x20\x20\xA5\x9E\xA4\xA4");
  // A pointed Bet redrawn bare, and a word cleared away.
  hebrew::set_text_scale(0);
  kit::moveto(120, top + 120);
  hebrew::draw_key_text("cv");
  hebrew::draw_vowel_marks(120, top + 120, 129, 0xA1);
  hebrew::redraw_glyph_alone(120, top + 120, 129);
  hebrew::draw_key_text_at(60, top + 120, "agur");
  hebrew::clear_key_text(60, top + 120, "ag");
}

TEST(TextGolden, PointedLinesHolesSpacesAndClearing) {
  harness::HeadlessScreen screen(/*ega=*/true);
  hebrew::reset_text_state();
  draw_scene(0);
  hebrew::select_screen_font(&hebrew::script_font);
  draw_scene(175);
  hebrew::reset_screen_font();
  hebrew::reset_text_state();
  const std::string path = screen.save_png(::testing::TempDir() + "text_drawing_ega.png");
  EXPECT_EQ(harness::compare_with_golden(path, "text_drawing_ega"), "");
}

}  // namespace
