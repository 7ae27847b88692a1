// SPDX-License-Identifier: GPL-2.0-or-later
// The program-wide text state: the scale shift and the text and background
// colours that every Hebrew drawing operation uses.
#include "display/screen_font.h"
#include "display/text_draw.h"

namespace hebrew {
namespace {

constexpr int kInitialTextColor = 14;
constexpr int kInitialBackgroundColor = 0;

int g_scale_shift = 0;
int g_text_color = kInitialTextColor;
int g_background_color = kInitialBackgroundColor;

}  // namespace

void set_text_scale(int shift) {
  // Only the three sizes exist; anything else would shift by nonsense amounts.
  if (shift < 0) shift = 0;
  if (shift > 2) shift = 2;
  g_scale_shift = shift;
}

int text_scale() {
  return g_scale_shift;
}

void set_text_colors(int text_color, int background_color) {
  g_text_color = text_color & 15;
  g_background_color = background_color & 15;
}

void get_text_colors(int& text_color, int& background_color) {
  text_color = g_text_color;
  background_color = g_background_color;
}

int text_height() {
  return current_screen_font()->height << g_scale_shift;
}

int text_baseline() {
  // Both fonts' letters reach down to line 16 of their grid: the baseline
  // is the row under it.
  constexpr int kBaselineUnits = 17;
  return kBaselineUnits << g_scale_shift;
}

void reset_text_state() {
  g_scale_shift = 0;
  g_text_color = kInitialTextColor;
  g_background_color = kInitialBackgroundColor;
}

}  // namespace hebrew
