// SPDX-License-Identifier: GPL-2.0-or-later
// What lessons 2 and 3 share around their texts and drills: the title, the
// line measures, lines of English one under the other, and the drill loop.
#pragma once

#include <functional>

#include <initializer_list>

namespace lessons {

// The title centred at the top in the triplex font; then the small font,
// left and top justified.
void show_lesson_title(const char* title);
// The big line height (at text scale 2, four fifths of it on EGA), the line
// height in the small font and the line step of twice that; leaves text
// scale 0 and Hebrew in the lesson's yellow on black.
void measure_lesson_lines();
// Writes lines at x = 0 from y on, spacing apart; returns the y of the last.
int write_text_lines(int y, const char* const* lines, int count, int spacing);
// Writes a line of English at (0, y) with Hebrew in its gaps: the pieces
// alternate English text and the key string of the Hebrew that follows it.
// Each gap is three spaces wide, or as wide as its Hebrew and two spaces
// when that is wider, so the Hebrew never runs into the words around it;
// the Hebrew ends one space before the next word.
void write_line_with_hebrew(int y, std::initializer_list<const char*> pieces);
// Clears the lesson area from y down and sets yellow and the small font for
// the English text on it.
void begin_text_screen(int y);
// A cleared screen below the title with lines, in yellow and the small font,
// one line height apart from
// the big line height on, and the continue prompt two line heights under
// them, pausing until a key or ms milliseconds.
void show_text_screen(const char* const* lines, int count, int ms = -1);

// One drill line at the big line height, typed again as long as the learner
// asks to after too many errors.
void drill_line(const char* text, const char* vowel_row);
// The same for any line: type_at shows it at a height and lets the learner
// type it, and gives the errors of the keystrokes it asks for.
void drill_until_kept(int keystrokes, const std::function<int(int y)>& type_at);

}  // namespace lessons
