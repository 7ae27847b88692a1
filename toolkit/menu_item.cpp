// SPDX-License-Identifier: GPL-2.0-or-later
// A menu button in the raised look: bevels in light and dark shade, the
// rounded face, its number, the English label on the left and the Hebrew
// label with its vowel marks on the right.
#include <algorithm>
#include <string>
#include <vector>

#include "display/kit.h"
#include "display/kit_state_saver.h"
#include "display/text_draw.h"
#include "toolkit/boxes.h"
#include "toolkit/button_position.h"
#include "toolkit/menu.h"
#include "toolkit/menu_button.h"

namespace toolkit {
namespace {

void fill_polygon(int color, std::initializer_list<kit::Point> points) {
  kit::setfillstyle(kit::kSolidFill, color);
  kit::setcolor(color);
  kit::fillpoly(static_cast<int>(points.size()), points.begin());
}

// The bevels that make the button stand out of the box: light on the left and
// below, dark on the right, with an edge-coloured line along the lower fold.
void draw_raised_bevels(int x, int y, int w, int h) {
  const ToolkitGeometry& g = geometry;
  const int r = g.corner_radius, p = g.side_pad, s = g.shadow_depth;
  const int q = r / 2;
  fill_polygon(colors.light_shade,
               {{x + r, y}, {x + q, y + h - r}, {x - p, y + h + s}, {x - p, y + p}, {x + r, y}});
  fill_polygon(colors.light_shade, {{x + w - q, y + h - r},
                                    {x + q, y + h - r},
                                    {x - p, y + h + s},
                                    {x + w + p, y + h + s},
                                    {x + w - q, y + h - r}});
  kit::setcolor(colors.edge);
  kit::line(x + q, y + h - r, x - p, y + h + s);
  fill_polygon(colors.dark_shade, {{x + w - q, y + h - r},
                                   {x + w - r, y},
                                   {x + w + p, y + p},
                                   {x + w + p, y + h + s},
                                   {x + w - q, y + h - r}});
}

}  // namespace

std::string MenuItem::hebrew_label() const {
  std::string label = hebrew ? hebrew : "";
  for (const PrecomposedLetter& letter : precomposed) {
    if (letter.position >= 0 && letter.position < static_cast<int>(label.size())) {
      label[static_cast<size_t>(letter.position)] = static_cast<char>(letter.code);
    }
  }
  return label;
}

int button_line_step() {
  return 2 * kit::textheight("x");
}

int button_height(int lines) {
  return geometry.item_height + std::max(lines - 1, 0) * button_line_step();
}

void draw_menu_item(int row, int width, const ButtonLabel& label, const ColorSet& c) {
  draw_menu_item_lines(row, width, {label.english ? label.english : ""}, label, c);
}

void draw_menu_item_lines(int row, int width, const std::vector<std::string>& lines,
                          const ButtonLabel& label, const ColorSet& c) {
  const ToolkitGeometry& g = geometry;
  const ButtonPosition at = button_position(row);
  const int lines_count = static_cast<int>(lines.size());
  const int x = at.x, y = at.y, w = width, h = button_height(lines_count), r = g.corner_radius;
  const int q = r / 2;
  draw_raised_bevels(x, y, w, h);

  kit::setcolor(c.frame);
  kit::setfillstyle(kit::kSolidFill, c.fill);
  draw_rounded_box({x, y, x + w, y + h}, r, true);

  kit::settextjustify(kit::kLeftText, kit::kTopText);
  if (label.numbered) {
    kit::setcolor(colors.number);
    kit::outtextxy(x + q, y + q, std::to_string(row + 1).c_str());
  }
  kit::setcolor(c.label);
  {
    const kit::StateSaver keep;
    kit::settextjustify(kit::kLeftText, kit::kCenterText);
    for (int i = 0; i < lines_count; ++i) {
      kit::outtextxy(x + r + q, y + g.item_height / 2 + i * button_line_step(),
                     lines[static_cast<size_t>(i)].c_str());
    }
  }

  const int right = x + w - r;
  const int top = y + r - (kit::ega_mode() ? 2 : 0);
  hebrew::draw_key_text_at(right, top, label.hebrew.c_str());
  kit::moveto(right, top);
  hebrew::draw_key_vowel_row(label.hebrew.c_str(), label.vowel_row ? label.vowel_row : "");
}

void frame_menu_item(int row, const ColorSet& c) {
  const ToolkitGeometry& g = geometry;
  const ButtonPosition at = button_position(row);
  const int x = at.x, y = at.y, w = g.item_width, h = g.item_height, r = g.corner_radius;
  kit::setcolor(c.frame);
  draw_rounded_box({x, y, x + w, y + h}, r, false);
  kit::setcolor(c.fill);
  draw_rounded_box({x + 1, y + 1, x + w - 1, y + h - 1}, r - 1, false);
}

void highlight_menu_item(int row, bool on, const ColorSet& c) {
  if (!on) {
    frame_menu_item(row, c);
    return;
  }
  // Both outlines in the highlight colour make a two-pixel ring.
  ColorSet ring = c;
  ring.frame = c.highlight;
  ring.fill = c.highlight;
  frame_menu_item(row, ring);
}

}  // namespace toolkit
