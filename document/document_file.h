// SPDX-License-Identifier: GPL-2.0-or-later
// Loading a document file into a document, with the messages about what
// went wrong or could not be held. The editor and passage practice read
// documents this way; only the editor writes them (editor/document_file.h).
#pragma once

#include <string>

#include "document/document.h"

namespace doc {

// Loads the file into the document, which takes its name and is unchanged
// (the caller puts its view at the start and draws it again). On failure the
// document holds what it held before. A file whose name ends in ".txt" (any
// case) is read as UTF-8 text: its characters the document cannot hold are
// counted in a message after it is in.
bool read_document(Document& document, const std::string& path);

}  // namespace doc
