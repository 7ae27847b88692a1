// SPDX-License-Identifier: GPL-2.0-or-later
// The L-shaped Enter key: a lower part in the row of A to L and an upper
// part that reaches into the row above, joined by a concave fillet at the
// inner corner.
#include "display/kit.h"
#include "display/kit_state_saver.h"
#include "lessons/keyboard/key_drawing.h"
#include "lessons/keyboard/keyboard_style.h"

namespace lessons {
namespace {

// The six corners of the key, P0 at the top left of the lower part and
// P5 at the inner corner.
struct EnterCorners {
  kit::Point p[6];
};

EnterCorners enter_corners(int x, int y) {
  const int w = key_size.width, h = key_size.height;
  const int g = keyboard_metrics.horizontal_gap, vg = keyboard_metrics.row_gap;
  return {{{x, y},
           {x, y + h},
           {x + 2 * w + g, y + h},
           {x + 2 * w + g, y - h - vg},
           {x + w / 2 + g, y - h - vg},
           {x + w / 2 + g, y}}};
}

void draw_enter_bevel(const EnterCorners& c, const KeyboardStyle& s) {
  const int r = keyboard_metrics.corner_radius, d = keyboard_metrics.side_bevel_depth;
  const int dy = keyboard_metrics.bottom_bevel_depth, h = s.key_height;
  const kit::Point* p = c.p;
  fill_bevel_quad(s.light_bevel_color, {p[4].x + r, p[4].y}, {p[5].x + r / 2, p[5].y - r},
                  {p[5].x - d, p[5].y + r}, {p[5].x - d, p[4].y + d});
  fill_bevel_quad(s.light_bevel_color, {p[0].x + r, p[0].y}, {p[0].x + r / 2, p[0].y + h - r},
                  {p[0].x - d, p[0].y + h + dy}, {p[0].x - d, p[0].y + d});
  fill_bevel_quad(s.light_bevel_color, {p[2].x - r / 2, p[2].y - r},
                  {p[0].x + r / 2, p[0].y + h - r}, {p[0].x - d, p[1].y + dy},
                  {p[2].x + d, p[2].y + dy});
  kit::setcolor(s.bevel_edge_color);
  kit::line(p[0].x + r / 2, p[0].y + h - r, p[0].x - d, p[1].y + dy);
  fill_bevel_quad(s.dark_bevel_color, {p[2].x - r / 2, p[2].y - r}, {p[3].x - r, p[3].y},
                  {p[3].x + d, p[3].y + d}, {p[2].x + d, p[2].y + dy});
}

// The centres and start angles of the five outer corners' quarter circles.
struct CornerArc {
  int cx, cy, start;
};

void outer_arcs(const EnterCorners& c, CornerArc arcs[5]) {
  const int r = keyboard_metrics.corner_radius;
  const kit::Point* p = c.p;
  arcs[0] = {p[0].x + r, p[0].y + r, 90};
  arcs[1] = {p[1].x + r, p[1].y - r, 180};
  arcs[2] = {p[2].x - r, p[2].y - r, 270};
  arcs[3] = {p[3].x - r, p[3].y + r, 0};
  arcs[4] = {p[4].x + r, p[4].y + r, 90};
}

void draw_enter_outline(const EnterCorners& c, const CornerArc arcs[5], int e,
                        const KeyboardStyle& s) {
  const int r = keyboard_metrics.corner_radius;
  const kit::Point* p = c.p;
  kit::setcolor(s.outline_color);
  for (int i = 0; i < 5; ++i)
    kit::arc(arcs[i].cx, arcs[i].cy, arcs[i].start, arcs[i].start + 90, r);
  kit::arc(p[5].x - r, p[5].y - r + 2 * e, 270, 360, r);
  // The horizontal edges stand e pixels inward, where the arcs of the
  // flattened EGA circles end.
  kit::line(p[4].x + r, p[4].y + e, p[3].x - r, p[3].y + e);  // top of the upper part
  kit::line(p[3].x, p[3].y + r, p[2].x, p[2].y - r);          // right side
  kit::line(p[2].x - r, p[2].y - e, p[1].x + r, p[1].y - e);  // bottom
  kit::line(p[1].x, p[1].y - r, p[0].x, p[0].y + r);          // left side
  kit::line(p[0].x + r, p[0].y + e, p[5].x - r, p[5].y + e);  // top of the lower part
  kit::line(p[5].x, p[5].y - r + 2 * e, p[4].x, p[4].y + r);  // left side of the upper part
}

void fill_enter_face(const EnterCorners& c, const CornerArc arcs[5], int e,
                     const KeyboardStyle& s) {
  const int r = keyboard_metrics.corner_radius;
  const kit::Point* p = c.p;
  // The pie slices keep the outline colour for their edges, which the bars
  // then cover inside the key.
  kit::setcolor(s.outline_color);
  kit::setfillstyle(kit::kSolidFill, s.face_color);
  for (int i = 0; i < 5; ++i) {
    kit::pieslice(arcs[i].cx, arcs[i].cy, arcs[i].start, arcs[i].start + 90, r);
  }
  kit::bar(p[0].x + 1, p[0].y + r, p[2].x - 1, p[2].y - r);
  kit::bar(p[0].x + r, p[0].y + e + 1, p[2].x - r, p[2].y - e - 1);
  kit::bar(p[4].x + 1, p[4].y + r, p[2].x - 1, p[2].y - r);
  kit::bar(p[4].x + r, p[4].y + e + 1, p[2].x - r, p[2].y - e - 1);
  // The fillet of the inner corner. The fill is held to the key's own
  // rectangle, so a gap in the outline cannot let it run over the screen.
  const int pen_x = kit::getx(), pen_y = kit::gety();
  {
    const kit::StateSaver keep;
    const kit::ViewSettings view = kit::getviewsettings();
    kit::setviewport(view.left + p[0].x, view.top + p[4].y, view.left + p[2].x, view.top + p[2].y,
                     true);
    const kit::ViewSettings key_view = kit::getviewsettings();
    kit::floodfill(view.left + p[5].x - key_view.left, view.top + p[5].y - key_view.top,
                   s.outline_color);
  }
  kit::moveto(pen_x, pen_y);
}

}  // namespace

void draw_enter_key() {
  const KeyCap* cap = key_of('\r');
  if (!cap) return;
  const int e = kit::ega_mode() ? 1 : 0;
  const EnterCorners corners = enter_corners(cap->x, cap->y);
  CornerArc arcs[5];
  outer_arcs(corners, arcs);
  const KeyboardStyle style = keyboard_style();
  draw_enter_bevel(corners, style);
  draw_enter_outline(corners, arcs, e, style);
  fill_enter_face(corners, arcs, e, style);
  kit::setcolor(style.latin_label_color);
  kit::settextstyle(kit::kDefaultFont, 0, 0);
  const int w = key_size.width, h = key_size.height;
  kit::outtextxy(cap->x + w / 2, cap->y + h / 2, "Enter");
}

}  // namespace lessons
