// SPDX-License-Identifier: GPL-2.0-or-later
// The operations that change the text of the buffer: typing with word wrap,
// deleting, joining and splitting lines, cutting and pasting pieces of lines,
// inserting and deleting whole lines. They all work at the cursor, redraw
// only the part of the screen that changed, and leave the caret shown if it
// was shown.
#pragma once

#include <cstdint>

#include "document/text_line.h"

namespace editor {

// How cut_tail treats the line end: soft gives the piece the line's own
// line-end byte and leaves the line a soft one; keep leaves the line its own
// and the piece none.
enum class CutMode { kSoft, kKeep };

// Inserts one display code with its vowel-row byte at the cursor. A digit
// does not move the cursor, so a number typed digit by digit reads left to
// right.
void insert_char(uint8_t code, uint8_t vowel);
// Makes room for code on a line that would grow too wide; false when code
// cannot be placed.
bool wrap_line(uint8_t code);
// Deletes the character at the cursor, or joins the next line at a line end.
void delete_char();
// Joins the next line, or its leading whole words that fit, to this one.
void join_next_line();
// The largest space position p of the line (the characters before that
// space) whose text is narrower than room, at most max_chars; 0 if none.
int fitting_prefix(const doc::TextLine& line, int room, int max_chars = doc::kMaxLineLength);
void cut_tail(doc::TextLine& dest, CutMode mode);
void cut_head(doc::TextLine& dest);
// Inserts src at the cursor; a whole line (with a line end) goes in as a new
// line above the cursor's line. False when it was refused.
bool paste_line(const doc::TextLine& src);
// An empty line after the current one, with the cursor at its start. False
// when it was refused (1000 lines, or no memory); nothing has changed then.
bool insert_line_after();
// Removes the current line into cut_line.
void delete_line();
// Enter.
void split_line();
void mark_hard_end(int index);
void drop_trailing_space(doc::TextLine& line);
void add_trailing_space(doc::TextLine& line);

}  // namespace editor
