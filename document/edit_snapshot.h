// SPDX-License-Identifier: GPL-2.0-or-later
// The document as an edit at the cursor found it: the cursor's line, the one
// after it and the number of lines. An edit that has to be given up (a new
// line it needs is refused, or the window is closed while it says why) is
// undone by putting them back, so the text is as it was instead of landing
// in some other line.
#pragma once

#include "document/document.h"

namespace doc {

class EditSnapshot {
 public:
  EditSnapshot(Document& document, const Cursor& cursor);
  // Puts back the lines and the cursor and drops any line the edit added
  // after the cursor's line.
  void restore(Cursor& cursor);

 private:
  Document& document_;
  int line_count_;
  Cursor cursor_;
  bool has_next_;
  TextLine current_;
  TextLine next_ = {};
};

}  // namespace doc
