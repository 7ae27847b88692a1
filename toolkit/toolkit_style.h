// SPDX-License-Identifier: GPL-2.0-or-later
// The toolkit's geometry and colours, shared by menus, prompts, message boxes
// and the other parts that draw in the toolkit's look.
#pragma once

namespace toolkit {

// Computed once after the graphics mode is open; pixels.
struct ToolkitGeometry {
  int item_height = 36;   // h
  int corner_radius = 9;  // r
  int side_pad = 5;       // p
  int gap = 8;            // g
  int shadow_depth = 11;  // s
  int cascade_dx = 45;
  int cascade_dy = 45;
  int origin_x = -45;  // X0: top-left corner of the innermost open menu or prompt
  int origin_y = -45;  // Y0
  int item_width = 0;  // w of the innermost open menu or prompt
};
extern ToolkitGeometry geometry;
void init_toolkit_geometry();

// The colours of the toolkit's look that no colour set changes; the four
// that it does are the colour set's (toolkit/color_set.h).
struct ToolkitColors {
  int number = 0;
  int light_shade = 7;
  int dark_shade = 8;
  int edge = 15;
};
constexpr ToolkitColors colors;

void reset_toolkit_style();

}  // namespace toolkit
