// SPDX-License-Identifier: GPL-2.0-or-later
// Line records come from the program's memory budget, one per line.
#pragma once

#include "document/text_line.h"

namespace editor {

// A record holding a copy of empty_line, or null when memory is short.
doc::TextLine* allocate_line();
// Like allocate_line, but falls back on one record kept in reserve, so that
// a buffer can always hold its one line.
doc::TextLine* allocate_first_line();
void release_line(doc::TextLine* line);
// Releases lines 1 to line_count and empties their entries.
void release_all_lines();

}  // namespace editor
