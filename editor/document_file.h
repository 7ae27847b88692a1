// SPDX-License-Identifier: GPL-2.0-or-later
// Loading a document file and storing a document in one, with the messages
// about what went wrong.
#pragma once

#include <string>

#include "document/document.h"

namespace editor {

// A document path as the file commands take it: 79 characters at most.
constexpr int kMaxPathLength = 79;

// Loads the file into the document, which takes its name and is unchanged
// (the caller puts its view at the start and draws it again). On failure the
// document holds what it held before. A file whose name ends in ".txt" (any
// case) is read as UTF-8 text: its characters the document cannot hold are
// counted in a message after it is in.
bool read_document(doc::Document& document, const std::string& path);
// Stores the document in the file of its name, keeping the file it replaces
// as NAME.BAK; a ".txt" name is written as UTF-8 text. On failure the
// document stays modified as it was. A document practice typing has been
// over is never stored.
bool write_document(doc::Document& document);

// The backup name of a document file: its extension, if any, replaced by
// ".BAK" ("notes.v2/LETTER" gives "notes.v2/LETTER.BAK").
std::string backup_name_of(const std::string& path);

}  // namespace editor
