// SPDX-License-Identifier: GPL-2.0-or-later
// What reading a document tells the user, in the program's dialogs.
#pragma once

#include "document/document_file.h"

namespace lessons {

// The numbered errors as error messages, the lack of memory as its
// question, the notes as notes.
doc::ReadReports document_messages();

}  // namespace lessons
