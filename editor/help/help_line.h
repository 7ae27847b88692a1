// SPDX-License-Identifier: GPL-2.0-or-later
// Drawing one line of the help file with its markup: \T, \K and \X change
// the colour from there on, \W draws the rest of the line as a title in the
// large stroked font, \H and \h embed a Hebrew segment (right-aligned, or in
// the running text), and a backslash with any other character is skipped.
#pragma once

#include <cstdint>
#include <string_view>

namespace editor {

// The most characters of a plain line, and of a Hebrew segment's text and
// of its vowel row.
constexpr int kHelpColumns = 55;

// The colour of the help text until its first colour code.
constexpr int kHelpStartColor = 10;

// The text area, with its left edge at x = 0 and its top at y = 0: the
// viewer sets the kit's viewport there, which also keeps what a line draws
// inside the area.
struct HelpTextArea {
  int width = 440;
  int line_height = 12;
  int rows = 19;
  int bottom() const { return rows * line_height; }
};

// A Hebrew segment in display codes: in the help encoding every character
// but the space is its display code less 63 ("A" is Aleph, "[" Tav, "]"
// qamats). Both strings end with a zero byte.
struct HebrewSegment {
  uint8_t text[kHelpColumns + 1] = {};
  char vowels[kHelpColumns + 1] = {};
};
// The segment at the start of rest (the part of a line after \H or \h): its
// text up to the next backslash or the line's end, and, when that backslash
// comes before an "n", the rest of the line after it as its vowel row.
HebrewSegment decode_hebrew_segment(std::string_view rest);

// Draws a line's content (the line without its line end) at y, starting in
// `color`, and leaves in `color` the colour in force at its end. Hebrew is
// drawn in the current program-font colours. Leaves the kit's default font.
void draw_help_line(std::string_view content, int y, const HelpTextArea& area, int& color);

}  // namespace editor
