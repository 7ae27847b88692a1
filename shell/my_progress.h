// SPDX-License-Identifier: GPL-2.0-or-later
// "My progress" in "Fun and games": a submenu of the three views of the
// practice record.
#pragma once

#include "shell/session.h"
#include "toolkit/menu.h"

namespace shell {

// The submenu; a handler of "Fun and games". After a view, which leaves the
// screen cleared, the menus are drawn again. progress_shown is set when a
// view took the screen; "Fun and games" clears it each time it opens, and
// while it stays set this submenu asks for a redraw when it closes.
toolkit::MenuResult my_progress(Session& session, bool& progress_shown);

}  // namespace shell
