// SPDX-License-Identifier: GPL-2.0-or-later
// Enter: ends the paragraph at the cursor.
#include "document/line_edit.h"

namespace doc {
namespace {

// A line that is to end a paragraph must fit the shorter limit of such lines.
bool can_end_paragraph(const TextLine& line) {
  return is_hard_ended(line) || line.length <= kMaxHardLineLength;
}

}  // namespace

void LineEdit::split_line() {
  settle();
  Snapshot before(*this);
  const int col = cur_.col;
  TextLine work = {};
  if (col == 0 && cur_.line != 1) {
    // At the start of a line that is not the first.
    if (!can_end_paragraph(at(cur_.line - 1))) {
      refuse(Refusal::kNoRoom);
      return;
    }
    up();
    if (is_hard_ended(here()) && !insert_line_after()) {
      before.restore();
      return;
    }
    mark_hard_end(cur_.line);
    down();
  } else if (col == 0) {
    // At the start of the first line: its text moves to a new second line.
    const uint8_t end_byte = line_end_of(at(1));
    if (!insert_line_after()) return;
    up();
    cut_tail(work, CutMode::kKeep);
    mark_hard_end(1);
    down();
    paste_line(work);
    TextLine& moved = here();
    moved.text[moved.length] = end_byte;
  } else if (col >= here().length) {
    const int line = cur_.line;
    if (is_hard_ended(here())) {
      if (insert_line_after()) mark_hard_end(cur_.line);
      return;
    }
    if (!can_end_paragraph(here())) {
      refuse(Refusal::kNoRoom);
      return;
    }
    mark_hard_end(line);
    if (line < line_count()) {
      home();
      down();
    } else if (!insert_line_after()) {
      before.restore();
    }
  } else {
    const int line = cur_.line;
    cut_tail(work, CutMode::kSoft);
    mark_hard_end(line);
    if (line == line_count()) {
      if (!insert_line_after()) {
        before.restore();
        return;
      }
      paste_line(work);
      // The tail keeps the line end it had, so a paragraph's end stays one.
      TextLine& tail = here();
      tail.text[tail.length] = line_end_of(work);
      return;
    }
    home();
    down();
    if (!paste_line(work)) before.restore();
  }
}

}  // namespace doc
