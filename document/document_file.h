// SPDX-License-Identifier: GPL-2.0-or-later
// Loading a document file into a document, telling what went wrong or could
// not be held. The editor and passage practice read documents this way;
// only the editor writes them (editor/document_file.h).
#pragma once

#include <functional>
#include <string>

#include "document/document.h"

namespace doc {

// What reading tells the user, through whoever reads: the numbered error of
// a file not found (1) or that could not be read (2), with its path; the
// question when there is no memory for the lines, asked before what was
// taken is given back; a note of what the document could not hold.
struct ReadReports {
  std::function<void(int code, const std::string& path)> error;
  std::function<void()> no_memory;
  std::function<void(const std::string& text)> note;
};

// Loads the file into the document, which takes its name and is unchanged
// (the caller puts its view at the start and draws it again). On failure the
// document holds what it held before. A file whose name ends in ".txt" (any
// case) is read as UTF-8 text: its characters the document cannot hold are
// counted in a note after it is in.
bool read_document(Document& document, const std::string& path, const ReadReports& reports);

}  // namespace doc
