// SPDX-License-Identifier: GPL-2.0-or-later
// The recovered copy of a document: when a signal asks the program to end
// (a logout, a shutdown) while the editor holds unsaved changes, nobody may
// be there to answer "Save changes?", so the text is written to a recovery
// file in the data folder instead, with the document's name and the time,
// and the program ends. The next start of the editor offers it.
#pragma once

#include <string>

#include "document/document.h"

namespace editor {

// Writes the document as its recovered copy; false when it could not be
// written (told on standard error, since the program ends).
bool write_recovery(const doc::Document& document);
// At the editor's start with a new document: a recovered copy, when there
// is one, is offered ("A recovered copy of NAME from DATE exists. Open it?
// (Y/N)"); Y puts it in the document, unsaved, under its document's name.
// Taken or refused, it is removed. True when it was taken.
bool offer_recovery(doc::Document& document);

// The recovery file and its note (the document's name and the time).
std::string recovery_path();
std::string recovery_note_path();

}  // namespace editor
