// SPDX-License-Identifier: GPL-2.0-or-later
// Inserting and deleting whole lines.
#include <algorithm>

#include "document/line_edit.h"

namespace doc {

bool LineEdit::insert_line_after() {
  if (line_count() >= kMaxLines) {
    refuse(Refusal::kLineLimit);
    return false;
  }
  // The line after the cursor's comes into view before its record is had.
  passed(cur_.line + 1);
  TextLine* record = doc_.new_record(false);
  if (!record) {
    refuse(Refusal::kNoMemory);
    return false;
  }
  const auto at = doc_.lines_.begin() + cur_.line;
  doc_.lines_.insert(at, record);
  change_.moved(cur_.line + 1, 1);
  changed(cur_.line + 1);
  home();
  down();
  return true;
}

void LineEdit::delete_line(TextLine& dest) {
  if (line_count() == 1) {
    home();
    cut_tail(dest, CutMode::kKeep);
    return;
  }
  dest = here();
  doc_.remove_record(cur_.line);
  change_.moved(cur_.line, -1);
  go(cur_.line, cur_.col);
}

}  // namespace doc
