// SPDX-License-Identifier: GPL-2.0-or-later
// Loading a document file into the buffer and storing the buffer in one.
#pragma once

#include <string>

namespace editor {

// Loads the file into the buffer (the caller draws the screen again). On
// failure the buffer holds what it held before. A file whose name ends in
// ".txt" (any case) is read as UTF-8 text: its characters the document
// cannot hold are counted in a message after it is in.
bool read_document(const std::string& path);
// Stores the buffer in the file document_name, keeping the file it replaces
// as NAME.BAK; a ".txt" name is written as UTF-8 text. On failure
// buffer_modified stays as it was.
bool write_document();

// The backup name of a document file: its extension, if any, replaced by
// ".BAK" ("notes.v2/LETTER" gives "notes.v2/LETTER.BAK").
std::string backup_name_of(const std::string& path);

}  // namespace editor
