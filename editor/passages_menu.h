// SPDX-License-Identifier: GPL-2.0-or-later
// The main menu's "Full passages": the passages menu, whose "Practice
// typing" practises a passage of the program's directory.
#pragma once

#include "lessons/passages/passage_practice.h"
#include "toolkit/menu.h"

namespace editor {

// The choices are the session's, asked and kept by each run.
toolkit::MenuResult full_passages(lessons::PracticeChoices& choices);

}  // namespace editor
