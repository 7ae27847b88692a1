// SPDX-License-Identifier: GPL-2.0-or-later
// The main menu's "Full passages": the passages menu, whose "Practice
// typing" practises a passage of the program's directory.
#pragma once

#include "editor/help/help_viewer.h"
#include "toolkit/menu.h"

namespace editor {

// `help` is what the help viewer keeps between its openings.
toolkit::MenuResult full_passages(HelpMemory& help);

}  // namespace editor
