// SPDX-License-Identifier: GPL-2.0-or-later
// The main menu's "Full passages": the passages menu, whose "Practice
// typing" practises a passage of the program's directory.
#pragma once

#include "editor/help/help_viewer.h"
#include "lessons/passages/passage_practice.h"
#include "toolkit/menu.h"

namespace editor {

// `help` is what the help viewer keeps between its openings; the choices
// are the session's, asked and kept by each run of practice.
toolkit::MenuResult full_passages(HelpMemory& help, lessons::PracticeChoices& choices);

}  // namespace editor
