// SPDX-License-Identifier: GPL-2.0-or-later
// "My progress" in "Fun and games": a submenu of the three views of the
// practice record.
#pragma once

#include "toolkit/menu.h"

namespace shell {

// Set when a view took the screen; cleared each time "Fun and games" opens.
extern bool progress_shown;

// The submenu; a handler of "Fun and games". After a view, which leaves the
// screen cleared, the menus are drawn again.
toolkit::MenuResult my_progress();

void reset_my_progress();

}  // namespace shell
