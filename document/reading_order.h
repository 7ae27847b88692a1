// SPDX-License-Identifier: GPL-2.0-or-later
// The one reordering between a line in logical order and a document line in
// visual order: within a right-to-left line only numbers read left to right,
// and round brackets show mirrored.
#pragma once

#include "document/document_line.h"

namespace doc {

// Reverses each number of the line (digits, a single separator . , : / + -
// between two digits, and "%" or "$" beside them) together with its vowel
// row, and swaps "(" and ")" outside numbers. What makes a number reads the
// same in both directions, so the step is its own inverse: it turns logical
// order into visual order and back. The vowel row must be as long as the
// text.
void swap_reading_order(DocumentLine& line);

}  // namespace doc
