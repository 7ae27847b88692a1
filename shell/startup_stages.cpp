// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/startup_stages.h"

#include "display/kit.h"
#include "toolkit/key_input.h"

namespace shell {

void before_everything_stage() {}

void run_startup_stages() {
  toolkit::esc_unwind_enabled = false;
  // Until the title screen and the main menu exist: wait for one key.
  kit::clearviewport();
  toolkit::pause_for_key(-1);
}

void shutdown_stage() {}

}  // namespace shell
