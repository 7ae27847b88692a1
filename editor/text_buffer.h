// SPDX-License-Identifier: GPL-2.0-or-later
// The one document buffer of the editor and passage practice: its lines, the
// cursor and the view (which lines stand on the text rows of the screen),
// and the operations that move the cursor and the view. Every operation keeps
// the text area of the screen in step by itself.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "document/text_line.h"

namespace editor {

constexpr int kImageBufferBytes = 15000;
// A document path as the file commands take it: 79 characters at most.
constexpr int kMaxPathLength = 79;

// Entries 1 to line_count are used, entry 0 never.
extern doc::TextLine* line_table[doc::kMaxLines + 1];
extern int line_count;    // 1 to 1000 while a document is held; 0 when emptied
extern int current_line;  // the line with the cursor
extern int top_line;      // the line on the first text row
extern int bottom_line;   // the line on the last used text row
extern int cursor_row;    // 1-based text row of the cursor
extern int cursor_col;    // characters of the current line before the cursor
extern int cursor_x;      // text_right less the width of those characters
extern int cursor_y;      // top of the cursor's text row
extern bool at_line_end;  // while set, Up and Down go to the ends of lines
extern bool cursor_shown;
extern bool caret_centred;  // the caret stands under the next character (practice)
extern bool practice_mode;
extern bool buffer_modified;
extern std::string document_name;  // empty when the document has no name

extern doc::TextLine cut_line;    // what the last cut took, inserted again by Ins
extern doc::TextLine work_line;   // text on its way between lines
extern doc::TextLine empty_line;  // a new line: no text, a soft line end

// Screen geometry, set by init_text_area.
extern int line_height;        // pixels per text row
extern int visible_rows;       // text rows on the screen
extern int text_right;         // every line is drawn with its right end here
extern int max_line_width;     // the widest a line may grow before it wraps
extern uint8_t* image_buffer;  // holds a full-width text row while it moves

inline doc::TextLine& line_at(int index) {
  return *line_table[index];
}
inline doc::TextLine& current_text_line() {
  return *line_table[current_line];
}
// Lines 1 to line_count, for the document formats.
inline std::span<const doc::TextLine* const> buffer_lines() {
  return {line_table + 1, static_cast<size_t>(line_count)};
}

// Set-up and the whole buffer.
void init_text_area();
void clear_buffer(bool keep_first);
void new_document();
void redraw_text_area();

// The caret.
void show_cursor();
void hide_cursor();

// Cursor and view; none of these changes the text.
void place_cursor(int row, int col);
void cursor_home();
void cursor_end();
void cursor_up();
void cursor_down();
void cursor_forward();
void cursor_back();
void next_word();
void previous_word();
void page_up();
void page_down();
void scroll_view_up();
void scroll_view_down();
// Moves the text rows first to last up by n rows (n above 0) or down by -n.
void scroll_rows(int first, int last, int n);

// Empties the buffer and forgets every flag, the cut line and the text area
// included (tests).
void reset_text_buffer();

}  // namespace editor
