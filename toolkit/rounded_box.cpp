// SPDX-License-Identifier: GPL-2.0-or-later
// The rounded box every menu, dialog and panel is drawn with.
#include "display/kit.h"
#include "toolkit/boxes.h"
#include "toolkit/color_set.h"
#include "toolkit/toolkit_style.h"

namespace toolkit {

void draw_rounded_box(const kit::Rect& box, int radius, bool filled) {
  auto [x0, y0, x1, y1] = box;
  const int rr = radius;
  struct Corner {
    int x, y, from_deg, to_deg;
  };
  const Corner corners[4] = {{x0 + rr, y0 + rr, 90, 180},
                             {x0 + rr, y1 - rr, 180, 270},
                             {x1 - rr, y1 - rr, 270, 360},
                             {x1 - rr, y0 + rr, 0, 90}};
  if (filled) {
    for (const Corner& c : corners) kit::pieslice(c.x, c.y, c.from_deg, c.to_deg, rr);
  }
  for (const Corner& c : corners) kit::arc(c.x, c.y, c.from_deg, c.to_deg, rr);
  // On the EGA screen the arcs are flattened, so the straight edges sit one
  // pixel inside the arcs' ends.
  if (kit::ega_mode()) {
    ++y0;
    --y1;
  }
  kit::line(x0, y0 + rr, x0, y1 - rr);
  kit::line(x0 + rr, y1, x1 - rr, y1);
  kit::line(x1, y1 - rr, x1, y0 + rr);
  kit::line(x0 + rr, y0, x1 - rr, y0);
  if (filled) {
    kit::bar(x0 + 1, y0 + rr, x1 - 1, y1 - rr);
    kit::bar(x0 + rr, y0 + 1, x1 - rr, y1 - 1);
  }
}

void draw_panel(const kit::Rect& box) {
  kit::setcolor(color_set().frame);
  draw_rounded_box(box, geometry.corner_radius, true);
}

}  // namespace toolkit
