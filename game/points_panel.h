// SPDX-License-Identifier: GPL-2.0-or-later
// The points panel left of the letters: a rounded box with the Hebrew word
// for points, the score and "Points".
#pragma once

#include <cstdint>

namespace game {

// Where the score stands on a drawn panel.
struct PointsPanel {
  int inner_left = 0, inner_right = 0;
  int center_x = 0;
  int score_y = 0;
};

// Draws the panel in the current kit text style (centred).
PointsPanel draw_points_panel(int x1, int y1, int x2, int y2);
// Writes the score, with its sign when it is negative, over the last one.
void show_points(const PointsPanel& panel, int32_t score);

}  // namespace game
