// SPDX-License-Identifier: GPL-2.0-or-later
// A document file (*.KAV) from UTF-8 source text: each source line is a
// paragraph, written as document lines of the right length joined by soft
// line ends and closed by a hard one; an empty source line is an empty
// paragraph.
#pragma once

#include <string>
#include <string_view>

#include "tools/kav_text/source_lines.h"

namespace kavtext {

// The bytes of the document file; false with messages when the source holds
// a character a document cannot show or makes more lines than a document has.
bool compile_document(std::string_view source, std::string& file, Messages& messages);

}  // namespace kavtext
