// SPDX-License-Identifier: GPL-2.0-or-later
#include "document/cursor_moves.h"

#include <algorithm>

namespace doc {

void cursor_home(Cursor& cursor) {
  cursor.col = 0;
  cursor.at_line_end = false;
}

void cursor_end(const Document& document, Cursor& cursor) {
  cursor.col = document.line(cursor.line).length;
  cursor.at_line_end = true;
}

void cursor_up(const Document& document, Cursor& cursor) {
  if (cursor.line <= 1) return;
  --cursor.line;
  if (cursor.at_line_end) cursor_end(document, cursor);
}

void cursor_down(const Document& document, Cursor& cursor) {
  if (cursor.line >= document.line_count()) return;
  ++cursor.line;
  if (cursor.at_line_end) cursor_end(document, cursor);
}

void cursor_forward(const Document& document, Cursor& cursor) {
  const int length = document.line(cursor.line).length;
  if (cursor.col < length) {
    ++cursor.col;
    cursor.at_line_end = cursor.col == length;
  } else if (cursor.line < document.line_count()) {
    cursor_home(cursor);
    cursor_down(document, cursor);
  }
}

void cursor_back(const Document& document, Cursor& cursor, EditRules rules) {
  if (cursor.col > 0) {
    cursor.col = std::min(cursor.col, int{document.line(cursor.line).length}) - 1;
    cursor.at_line_end = false;
  } else if (cursor.line > 1 && !rules.practice) {
    cursor_up(document, cursor);
    cursor_end(document, cursor);
  }
}

void next_word(const Document& document, Cursor& cursor) {
  const TextLine& line = document.line(cursor.line);
  if (cursor.col >= line.length && cursor.line < document.line_count()) {
    cursor_down(document, cursor);
    cursor_home(cursor);
    return;
  }
  int col = std::min(cursor.col, int{line.length});
  while (col < line.length && line.text[col] != kSpace) ++col;
  if (col < line.length) ++col;
  cursor.col = col;
  cursor.at_line_end = col == line.length;
}

void previous_word(const Document& document, Cursor& cursor) {
  if (cursor.col == 0) {
    if (cursor.line > 1) {
      cursor_up(document, cursor);
      cursor_end(document, cursor);
    }
    return;
  }
  const TextLine& line = document.line(cursor.line);
  int col = std::min(cursor.col, int{line.length}) - 1;
  while (col > 0 && line.text[col] != kSpace) --col;
  cursor.col = std::max(col, 0);
  cursor.at_line_end = false;
}

}  // namespace doc
