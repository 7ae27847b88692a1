// SPDX-License-Identifier: GPL-2.0-or-later
// Breaking a paragraph that is too long for one document line into lines
// that fit, at word boundaries, as a writer of document files needs it.
#pragma once

#include <string_view>
#include <vector>

#include "document/text_line.h"
#include "document/unicode_text.h"

namespace doc {

// The most characters a document line holds (a hard-ended one; a soft-ended
// line could hold one more).
constexpr int kDocumentLineChars = 87;
// The widest a line may be, in pixels at scale 0.
constexpr int kDocumentLineWidth = kMaxLineWidth;

// The width of a display string at scale 0 in whichever screen font draws it
// wider, so that the line fits whatever font the user chooses.
int widest_text_width(std::string_view text);

// The paragraph as lines of at most max_chars characters and max_width
// pixels (widest_text_width). Lines break at a space, which the break takes
// (a soft line end stands for it), so joining the lines with one space gives
// the paragraph back. A word too long for a line of its own is cut where it
// must be. An empty paragraph gives one empty line.
std::vector<DocumentLine> split_document_line(const DocumentLine& paragraph,
                                              int max_chars = kDocumentLineChars,
                                              int max_width = kDocumentLineWidth);

}  // namespace doc
