// SPDX-License-Identifier: GPL-2.0-or-later
// The main menu's "Full passages": the passages menu, whose "Practice
// typing" practises a passage of the program's directory.
#pragma once

#include "toolkit/menu.h"

namespace editor {

toolkit::MenuResult full_passages();

}  // namespace editor
