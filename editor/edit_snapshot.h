// SPDX-License-Identifier: GPL-2.0-or-later
// The buffer as an edit found it, for an edit that has to be given up when a
// new line it needs is refused: the text goes back to what it was instead of
// landing in some other line.
#pragma once

#include "document/text_line.h"

namespace editor {

class EditSnapshot {
 public:
  // Keeps the current line, the one after it, the cursor and the view.
  EditSnapshot();
  // Puts them back, drops any line the edit added after the current line,
  // and draws the text area again.
  void restore();

 private:
  int line_ = 0;
  int line_count_ = 0;
  int top_line_ = 0;
  int bottom_line_ = 0;
  int cursor_row_ = 0;
  int cursor_col_ = 0;
  bool at_line_end_ = false;
  bool has_next_ = false;
  doc::TextLine current_ = {};
  doc::TextLine next_ = {};
  doc::TextLine work_ = {};
};

}  // namespace editor
