// SPDX-License-Identifier: GPL-2.0-or-later
#include "lessons/progress/progress_screen.h"

#include <cmath>

#include "display/kit.h"
#include "display/text_draw.h"
#include "lessons/lesson_screen.h"

namespace lessons {

void select_view_font() {
  kit::settextstyle(kit::kSmallFont, 0, kit::ega_mode() ? 6 : 7);
}

int begin_progress_screen(const char* title) {
  kit::cleardevice();
  hebrew::set_text_scale(0);
  kit::setcolor(kLessonTextColor);
  kit::settextstyle(kit::kTriplexFont, 0, kit::ega_mode() ? 3 : 4);
  kit::settextjustify(kit::kCenterText, kit::kTopText);
  kit::outtextxy(kit::getmaxx() / 2, 0, title);
  const int below = kit::textheight("A") + (kit::ega_mode() ? 6 : 12);
  select_view_font();
  kit::settextjustify(kit::kLeftText, kit::kTopText);
  return below;
}

void end_progress_screen() {
  kit::cleardevice();
  hebrew::set_text_scale(0);
  kit::settextstyle(kit::kDefaultFont, 0, 0);
  kit::settextjustify(kit::kLeftText, kit::kTopText);
}

namespace {

std::string with_decimals(double value, int decimals) {
  const long scale = decimals == 1 ? 10 : 100;
  const long scaled = std::lround(value * scale);
  const long magnitude = scaled < 0 ? -scaled : scaled;
  const std::string fraction = std::to_string(magnitude % scale);
  std::string text = scaled < 0 ? "-" : "";
  text += std::to_string(magnitude / scale);
  text += '.';
  if (decimals == 2 && fraction.size() < 2) text += '0';
  text += fraction;
  return text;
}

}  // namespace

std::string one_decimal(double value) {
  return with_decimals(value, 1);
}

std::string two_decimals(double value) {
  return with_decimals(value, 2);
}

}  // namespace lessons
