// SPDX-License-Identifier: GPL-2.0-or-later
#include "game/points_panel.h"

#include <string>

#include "display/kit.h"
#include "display/text_draw.h"
#include "game/game_colors.h"
#include "toolkit/boxes.h"

namespace game {
namespace {

// Draws a rounded score box and later repaints just the number in it. draw_points_panel works out
// the geometry and leaves it in g_panel, which show_points reads, so the panel must be drawn
// before a score is shown.
constexpr int kPanelFill = 8;
constexpr int kPanelRadius = 8;
// "Points" in Hebrew, with its vowel row.
constexpr char kHebrewPoints[] = "beusu,";
constexpr char kHebrewPointsVowels[] = "\xA4 \x01 \xA8";

}  // namespace

PointsPanel draw_points_panel(int x1, int y1, int x2, int y2) {
  PointsPanel p;
  p.inner_left = x1 + 1;
  p.inner_right = x2 - 1;
  p.center_x = (x1 + x2) / 2;
  kit::setcolor(game_panel_color());
  kit::setfillstyle(kit::kSolidFill, kPanelFill);
  toolkit::draw_rounded_box({x1, y1, x2, y2}, kPanelRadius, true);
  int y = y1 + kit::textwidth("y") / 2;
  hebrew::set_text_colors(game_panel_color(), kPanelFill);
  const int pen_x = p.center_x + hebrew::key_text_width(kHebrewPoints) / 2;
  kit::moveto(pen_x, y);
  hebrew::draw_key_text(kHebrewPoints);
  kit::moveto(pen_x, y);
  hebrew::draw_key_vowel_row(kHebrewPoints, kHebrewPointsVowels);
  p.score_y = y + hebrew::text_height() + kit::textheight("x") / 4;
  kit::setcolor(game_panel_color());
  kit::outtextxy(p.center_x, p.score_y, "0");
  kit::outtextxy(p.center_x, y2 - kit::textheight("x") * 3 / 2, "Points");
  return p;
}

void show_points(const PointsPanel& p, int32_t score) {
  kit::setfillstyle(kit::kSolidFill, kPanelFill);
  kit::bar(p.inner_left, p.score_y, p.inner_right, p.score_y + kit::textheight("x"));
  kit::setcolor(game_panel_color());
  kit::outtextxy(p.center_x, p.score_y, std::to_string(score).c_str());
}

}  // namespace game
