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
// as its backup; a ".txt" name is written as UTF-8 text. A read-only file is
// written only when the user says so. On failure the document stays
// modified as it was; on success *note, when given, says what was saved. A
// document practice typing has been over is never stored.
bool write_document(doc::Document& document, std::string* note = nullptr);

// The backup name of a document file: its extension, if any, replaced by
// ".BAK" ("notes.v2/LETTER" gives "notes.v2/LETTER.BAK"); a text file's
// whole name with ".bak" added ("notes.txt" gives "notes.txt.bak").
std::string backup_name_of(const std::string& path);

}  // namespace editor
