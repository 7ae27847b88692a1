// SPDX-License-Identifier: GPL-2.0-or-later
// The grey two-line help box shown under a menu or dialog.
#include <algorithm>

#include "display/kit.h"
#include "display/kit_state_saver.h"
#include "toolkit/boxes.h"
#include "toolkit/color_set.h"
#include "toolkit/toolkit_style.h"

namespace toolkit {

void* show_help_box(int& x, int width, int y, const char* line1, const char* line2) {
  const int t = kit::textheight(line1);
  const int bw = std::max(kit::textwidth(line1), kit::textwidth(line2)) + kit::textwidth("xx");
  x = std::max(x + (width - bw) / 2, 0);
  const int bottom = y + 5 * t;
  if (bottom > kit::getmaxy()) return nullptr;
  uint32_t size = 0;
  void* saved = save_screen_area({x, y, x + bw, bottom}, SaveMode::kAlways, size);
  if (!saved) return nullptr;

  const kit::StateSaver keep;
  kit::setfillstyle(kit::kSolidFill, 8);
  kit::bar(x, y, x + bw, bottom);
  kit::setcolor(color_set().frame);
  kit::settextjustify(kit::kLeftText, kit::kTopText);
  const int indent = kit::textwidth("x");
  kit::outtextxy(x + indent, y + t, line1);
  kit::outtextxy(x + indent, y + 3 * t, line2);
  return saved;
}

}  // namespace toolkit
