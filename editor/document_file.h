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
// as its backup; a ".txt" name is written as UTF-8 text. A read-only file is
// written only when the user says so. On failure buffer_modified stays as
// it was; on success the editor's hint_note says what was saved.
bool write_document();

// The backup name of a document file: its extension, if any, replaced by
// ".BAK" ("notes.v2/LETTER" gives "notes.v2/LETTER.BAK"); a text file's
// whole name with ".bak" added ("notes.txt" gives "notes.txt.bak").
std::string backup_name_of(const std::string& path);

}  // namespace editor
