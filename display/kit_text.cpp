// SPDX-License-Identifier: GPL-2.0-or-later
// Kit text. (Placeholder metrics until the fonts are in.)
#include <cstring>

#include "display/kit_state.h"

namespace kit {

using detail::state;

void settextstyle(int font, int direction, int size) {
  state().text.font = font;
  state().text.direction = direction;
  state().text.size = size;
}

void settextjustify(int horizontal, int vertical) {
  state().text.horizontal = horizontal;
  state().text.vertical = vertical;
}

TextSettings gettextsettings() {
  return state().text;
}

int textwidth(const char* text) {
  return text ? 8 * static_cast<int>(std::strlen(text)) : 0;
}
int textheight(const char*) {
  return 8;
}

void outtextxy(int, int, const char*) {}

void outtext(const char* text) {
  if (state().text.horizontal == kLeftText) state().x += textwidth(text);
}

}  // namespace kit
