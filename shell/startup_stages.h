// SPDX-License-Identifier: GPL-2.0-or-later
// The start-up stages that run after the graphics mode is open, in order: the
// critical-error handler, the first half of the title screen, the toolkit
// geometry, the settings file, the Esc landing point with the colour set and
// the second half of the title screen, and the main menu loop.
#pragma once

#include "shell/session.h"

namespace shell {

// The stages from the critical-error handler to the end of the main menu loop.
void run_startup_stages(Session& session);
// After the graphics mode and the journals are closed: the settings are written.
void shutdown_stage(const Session& session);

}  // namespace shell
