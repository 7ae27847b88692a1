// SPDX-License-Identifier: GPL-2.0-or-later
// Storing a document in its file, with the messages about what went wrong
// (reading one is document/document_file.h).
#pragma once

#include <string>

#include "document/document.h"

namespace editor {

// A document path as the file commands take it: 79 characters at most.
constexpr int kMaxPathLength = 79;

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
