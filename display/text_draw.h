// SPDX-License-Identifier: GPL-2.0-or-later
// Drawing and measuring Hebrew text, right to left, with the current screen
// font. The pen (the kit's current position) marks the right end of the text;
// each glyph is drawn against the pen's left side and the pen moves left.
// A key string holds the Latin characters of the keys that type it and goes
// through the keyboard map; a display string holds display codes. A vowel row
// has one byte per character: 0x20 no mark, an even code 156 to 176 a mark,
// bit 0 a dagesh, the byte 1 a dagesh alone. All strings end with a zero byte;
// a null string is empty.
#pragma once

#include <cstdint>

namespace hebrew {

// Text state: scale (a shift of 0, 1 or 2), text colour and background colour.
void set_text_scale(int shift);
int text_scale();
void set_text_colors(int text_color, int background_color);
void get_text_colors(int& text_color, int& background_color);
int text_height();  // 22, 44 or 88 pixels
// How far below the top of a line its letters stand, the first row under
// their ink: 17, 34 or 68 pixels (the vowel marks go below).
int text_baseline();

// Measuring, in pixels at the current scale; no drawing.
int glyph_width(uint8_t code);
int key_text_width(const char* key_string);
int display_text_width(const uint8_t* display_string);
int display_text_width_n(const uint8_t* display_string, int n);

// Drawing at the pen.
void draw_glyph(uint8_t code);
void draw_key_char(char key);
void draw_key_text(const char* key_string);
void draw_display_text(const uint8_t* display_string);
void draw_key_text_at(int x, int y, const char* key_string);
void draw_dagesh(uint8_t letter);
void draw_vowel_marks(int x, int y, uint8_t letter, uint8_t vowel_byte);
// How far left of the letter's right end its vowel mark reaches, in pixels
// (0 when the byte holds no mark); a mark that reaches past the letter's
// width stands partly under the next letter.
int vowel_mark_reach(uint8_t letter, uint8_t vowel_byte);
void draw_key_vowel_row(const char* key_string, const char* vowel_row);
void draw_display_vowel_row(const uint8_t* display_string, const char* vowel_row);

// Clearing.
void redraw_glyph_alone(int x, int y, uint8_t code);
void clear_key_text(int x, int y, const char* key_string);

// Back to scale 0 and yellow on black (tests).
void reset_text_state();

}  // namespace hebrew
