// SPDX-License-Identifier: GPL-2.0-or-later
#include "document/edit_snapshot.h"

namespace doc {

EditSnapshot::EditSnapshot(Document& document, const Cursor& cursor)
    : document_(document),
      line_count_(document.line_count()),
      cursor_(cursor),
      has_next_(cursor.line < document.line_count()),
      current_(document.line(cursor.line)) {
  if (has_next_) next_ = document.line(cursor.line + 1);
}

void EditSnapshot::restore(Cursor& cursor) {
  while (document_.line_count() > line_count_) document_.remove_record(cursor_.line + 1);
  document_.line(cursor_.line) = current_;
  if (has_next_) document_.line(cursor_.line + 1) = next_;
  cursor = cursor_;
}

}  // namespace doc
