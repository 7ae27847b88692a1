// SPDX-License-Identifier: GPL-2.0-or-later
// The toolkit's geometry, worked out from the screen height, and its colours.
#include "toolkit/toolkit_style.h"

#include "display/kit.h"

namespace toolkit {

ToolkitGeometry geometry;

void init_toolkit_geometry() {
  ToolkitGeometry& g = geometry;
  const bool ega = kit::ega_mode();
  g.item_height = ega ? 32 : 36;
  g.corner_radius = g.item_height / 4;
  g.side_pad = (32 * 5) / 32;
  g.gap = ega ? (g.item_height * 3) / 18 : (g.item_height * 2) / 9;
  g.shadow_depth = ega ? (g.item_height * 5) / 18 : (g.item_height * 10) / 32;
  g.cascade_dx = 45;
  g.cascade_dy = ega ? 32 : 45;
  // The first menu or prompt to open adds one step and stands at (0, 0).
  g.origin_x = -g.cascade_dx;
  g.origin_y = -g.cascade_dy;
  g.item_width = 0;
}

void reset_toolkit_style() {
  geometry = ToolkitGeometry{};
}

}  // namespace toolkit
