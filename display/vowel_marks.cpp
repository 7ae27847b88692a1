// SPDX-License-Identifier: GPL-2.0-or-later
// Placing the dagesh and the vowel mark of a letter, and drawing whole vowel
// rows under key strings and display strings.
#include "display/display_codes.h"
#include "display/keyboard_map.h"
#include "display/kit.h"
#include "display/screen_font.h"
#include "display/text_draw.h"

namespace hebrew {
namespace {

using display_code::kHolam;
using display_code::kNoMark;
using display_code::kVav;
constexpr uint8_t kDagesh = display_code::kDageshBit;
constexpr uint8_t kFirstLetter = 128;

// Advance width in font units, 0 without a glyph.
int units(uint8_t code) {
  const Glyph* glyph = glyph_of(code);
  return glyph == nullptr ? 0 : glyph->advance;
}

// Halving is an arithmetic shift, rounding toward minus infinity.
int half(int value) {
  return value >> 1;
}

// Where the mark m (no dagesh bit) of letter goes: its pen position left of
// the letter's right end, and how far above the letter's top it is raised.
struct MarkPlace {
  int offset = 0;
  int raise = 0;
};

MarkPlace place_mark(uint8_t letter, uint8_t mark) {
  const int shift = text_scale();
  const Glyph* letter_glyph = glyph_of(letter);
  const int vowel_class = letter_glyph == nullptr ? 0 : letter_glyph->vowel_class;
  MarkPlace place;
  if (mark == kHolam) {
    if (letter == kVav) {
      const int difference = units(kVav) - units(kHolam);
      place.offset = difference > 0 ? half(difference << shift) : 0;
    } else {
      place.offset = (units(letter) - 4) << shift;
    }
  } else if (vowel_class == 1) {
    place.offset = 0;  // Right-aligned under the letter's stem.
  } else if (vowel_class == 2) {
    place.offset = (3 - half(units(mark))) << shift;  // Under the right stem.
    if (place.offset < 0) place.offset = 0;
  } else if (vowel_class == 3) {
    // Raised into the letter; the 2 pixels stay 2 at every scale.
    const int excess = (units(letter) - units(mark)) << shift;
    place.offset = excess > 0 ? half(excess) + 2 : 0;
    place.raise = 7 << shift;
  } else {
    const int excess = (units(letter) - units(mark)) << shift;
    place.offset = excess > 1 ? half(excess) : 0;
  }
  return place;
}

// The vowel mark of a vowel-row byte without its dagesh bit; 0 for none.
uint8_t mark_of(uint8_t vowel_byte) {
  const uint8_t mark = static_cast<uint8_t>(vowel_byte & ~kDagesh);
  return mark == kNoMark ? 0 : mark;
}

}  // namespace

void draw_vowel_marks(int x, int y, uint8_t letter, uint8_t vowel_byte) {
  if (letter < kFirstLetter) return;
  if (vowel_byte & kDagesh) {
    kit::moveto(x, y);
    draw_dagesh(letter);
  }
  // Nothing more for a dagesh alone, or for "no mark" (with or without the
  // dagesh bit): drawing the space glyph there would wipe a band of the letter.
  const uint8_t mark = mark_of(vowel_byte);
  if (mark == 0) return;
  const MarkPlace place = place_mark(letter, mark);
  kit::moveto(x - place.offset, y - place.raise);
  draw_glyph(mark);
}

int vowel_mark_reach(uint8_t letter, uint8_t vowel_byte) {
  const uint8_t mark = mark_of(vowel_byte);
  if (letter < kFirstLetter || mark == 0 || glyph_of(mark) == nullptr) return 0;
  return place_mark(letter, mark).offset + glyph_width(mark);
}

void draw_key_vowel_row(const char* key_string, const char* vowel_row) {
  if (key_string == nullptr || vowel_row == nullptr) return;
  int x = kit::getx();
  const int y = kit::gety();
  // The row drives the loop; it also stops at the end of the string, so a
  // row longer than its string never reads past the string.
  for (int i = 0; vowel_row[i] != '\0' && key_string[i] != '\0'; ++i) {
    const uint8_t letter = keymap::display_code_of(static_cast<uint8_t>(key_string[i]));
    const uint8_t mark = static_cast<uint8_t>(vowel_row[i]);
    if (mark != kNoMark) draw_vowel_marks(x, y, letter, mark);
    x -= glyph_width(letter);
  }
}

void draw_display_vowel_row(const uint8_t* display_string, const char* vowel_row) {
  if (display_string == nullptr || vowel_row == nullptr) return;
  int x = kit::getx();
  const int y = kit::gety();
  for (int i = 0; vowel_row[i] != '\0' && display_string[i] != 0; ++i) {
    const uint8_t mark = static_cast<uint8_t>(vowel_row[i]);
    if (mark != kNoMark) draw_vowel_marks(x, y, display_string[i], mark);
    x -= glyph_width(display_string[i]);
  }
}

}  // namespace hebrew
