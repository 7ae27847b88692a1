// SPDX-License-Identifier: GPL-2.0-or-later
// Joining the next line to the current one: all of it when it fits, else
// its leading whole words that fit. No space is put between the two texts.
// A whole join removes the emptied next line the way Ctrl+Y removes a line,
// into the cut line.
#include "document/line_edit.h"

namespace doc {

void LineEdit::join_next_line(TextLine& cut) {
  if (cur_.line >= line_count()) return;
  settle();
  const bool end_flag = cur_.at_line_end;
  const TextLine& here_line = here();
  const TextLine& next = at(cur_.line + 1);
  const int line = cur_.line;
  const int col = cur_.col;
  TextLine work = {};

  if (here_line.width + next.width <= kMaxLineWidth &&
      here_line.length + next.length <= length_limit_for(line_end_of(next))) {
    down();
    home();
    cut_tail(work, CutMode::kKeep);
    const uint8_t next_end = line_end_of(here());
    go(line, col);
    // The joined line ends as the next line did; its limit is the one the
    // paste is measured against.
    TextLine& joined = here();
    joined.text[joined.length] = next_end;
    changed(line);
    paste_line(work);
    down();
    delete_line(cut);
    go(line, col);
  } else {
    const int room = kMaxLineWidth - here_line.width;
    const int h =
        fitting_prefix(next, room, length_limit_for(line_end_of(here_line)) - here_line.length);
    if (h > 0) {
      down();
      go(cur_.line, h + 1);
      cut_head(work);
      drop_trailing_space(work);
      go(line, col);
      paste_line(work);
    }
  }
  cur_.at_line_end = end_flag;
}

}  // namespace doc
