// SPDX-License-Identifier: GPL-2.0-or-later
// Lighting a key's ring and hiding a key's Hebrew label.
#include "display/kit.h"
#include "display/kit_state_saver.h"
#include "display/text_draw.h"
#include "lessons/keyboard/key_caps.h"
#include "lessons/keyboard/key_drawing.h"
#include "lessons/keyboard/keyboard_style.h"
#include "lessons/keyboard/on_screen_keyboard.h"

namespace lessons {
namespace {

// The space rings the space bar; every other key is an ordinary key.
void draw_ring(uint8_t character, const KeyboardStyle& style) {
  if (character == ' ') {
    draw_space_bar(kRingOnly, style);
  } else {
    draw_key(character, kRingOnly, style);
  }
}

}  // namespace

void highlight_key(uint8_t character, bool on) {
  if (character < 32 || character > 126 || !key_of(character)) return;
  const kit::StateSaver keep;
  if (on) {
    // Outline and inner ring both in the highlight colour: a ring two pixels wide.
    KeyboardStyle ring = keyboard_style();
    ring.outline_color = ring.highlight_color;
    ring.face_color = ring.highlight_color;
    draw_ring(character, ring);
  } else {
    draw_ring(character, keyboard_style());
  }
}

void hide_key_letter(uint8_t character) {
  if (!key_of(character)) return;
  const kit::StateSaver keep;
  const KeyboardStyle s = keyboard_style();
  hebrew::set_text_colors(s.face_color, s.face_color);
  draw_key(character, kFaceAndLabels);
  hebrew::set_text_colors(s.hebrew_label_color, s.face_color);
}

}  // namespace lessons
