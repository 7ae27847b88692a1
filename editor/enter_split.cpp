// SPDX-License-Identifier: GPL-2.0-or-later
// Enter: ends the paragraph at the cursor.
#include "editor/buffer_screen.h"
#include "editor/edit_snapshot.h"
#include "editor/line_edit.h"
#include "toolkit/key_input.h"

namespace editor {
namespace {

// A line that is to end a paragraph must fit the shorter limit of such lines.
bool can_end_paragraph(const doc::TextLine& line) {
  return doc::is_hard_ended(line) || line.length <= doc::kMaxHardLineLength;
}

// Enter at the start of a line that is not the first.
void split_at_line_start(EditSnapshot& before) {
  if (!can_end_paragraph(line_at(current_line - 1))) {
    toolkit::error_flash();
    return;
  }
  cursor_up();
  if (doc::is_hard_ended(current_text_line()) && !insert_line_after()) {
    before.restore();
    return;
  }
  mark_hard_end(current_line);
  cursor_down();
}

// Enter at the start of the first line: its text moves to a new second line.
void split_first_line() {
  const uint8_t end = doc::line_end_of(line_at(1));
  if (!insert_line_after()) return;
  cursor_up();
  cut_tail(work_line, CutMode::kKeep);
  mark_hard_end(1);
  cursor_down();
  paste_line(work_line);
  doc::TextLine& moved = current_text_line();
  moved.text[moved.length] = end;
}

void split_at_line_end(EditSnapshot& before) {
  const int here = current_line;
  if (doc::is_hard_ended(current_text_line())) {
    if (insert_line_after()) mark_hard_end(current_line);
    return;
  }
  if (!can_end_paragraph(current_text_line())) {
    toolkit::error_flash();
    return;
  }
  mark_hard_end(here);
  if (here < line_count) {
    cursor_home();
    cursor_down();
  } else if (!insert_line_after()) {
    before.restore();
  }
}

void split_inside_line(EditSnapshot& before) {
  const int here = current_line;
  cut_tail(work_line, CutMode::kSoft);
  mark_hard_end(here);
  if (here == line_count) {
    if (!insert_line_after()) {
      before.restore();
      return;
    }
    paste_line(work_line);
    // The tail keeps the line end it had, so a paragraph's end stays one.
    doc::TextLine& tail = current_text_line();
    tail.text[tail.length] = doc::line_end_of(work_line);
    return;
  }
  cursor_home();
  cursor_down();
  if (!paste_line(work_line)) before.restore();
}

}  // namespace

void split_line() {
  CaretHidden caret;
  settle_cursor();
  EditSnapshot before;
  const int col = cursor_col;
  if (col == 0 && current_line != 1) {
    split_at_line_start(before);
  } else if (col == 0) {
    split_first_line();
  } else if (col >= current_text_line().length) {
    split_at_line_end(before);
  } else {
    split_inside_line(before);
  }
}

}  // namespace editor
