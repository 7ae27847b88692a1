// SPDX-License-Identifier: GPL-2.0-or-later
// Moving the cursor through a document as the cursor keys do; none of these
// changes the text. Forward is one character on in the text, which is
// leftward on the screen. Each goes at most one line up or down.
#pragma once

#include "document/document.h"

namespace doc {

// Column 0, leaving the line ends; the line's end, keeping to line ends.
void cursor_home(Cursor& cursor);
void cursor_end(const Document& document, Cursor& cursor);
// A line up or down, at the same column (at the end while at_line_end is
// set); nothing on the first or the last line.
void cursor_up(const Document& document, Cursor& cursor);
void cursor_down(const Document& document, Cursor& cursor);
// One character on, or from a line's end to the start of the next line.
void cursor_forward(const Document& document, Cursor& cursor);
// One character back, or from a line's start to the end of the line before
// (not in practice).
void cursor_back(const Document& document, Cursor& cursor, EditRules rules = {});
// Just past the next space, or to the line's end; from a line's end to the
// start of the next line.
void next_word(const Document& document, Cursor& cursor);
// Back to the space before the word, or to column 0; from column 0 to the
// end of the line before.
void previous_word(const Document& document, Cursor& cursor);

}  // namespace doc
