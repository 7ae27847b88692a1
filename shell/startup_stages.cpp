// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/startup_stages.h"

#include "display/kit.h"
#include "platform/files.h"
#include "shell/activity_slots.h"
#include "shell/color_sets.h"
#include "shell/main_menu.h"
#include "shell/settings_file.h"
#include "shell/title_screen.h"
#include "toolkit/error_report.h"
#include "toolkit/key_input.h"
#include "toolkit/toolkit_style.h"

namespace shell {

void run_startup_stages(Session& session) {
  toolkit::install_critical_error_handler();
  draw_title_first_half();
  toolkit::init_toolkit_geometry();
  // Only a lesson lets Esc unwind, back to its own landing point.
  const toolkit::EscUnwindScope no_unwind(false);
  session.main_menu_item = 0;
  session.color_set = 0;
  load_settings(session);
  // The Esc landing point: an Esc unwind from an activity comes back here and
  // the program resumes with the main menu on a clean screen.
  bool first_pass = true;
  for (;;) {
    try {
      if (first_pass) {
        first_pass = false;
        session.color_set = apply_color_set(session.color_set);
        draw_title_second_half();
      }
      kit::clearviewport();
      run_main_menu_loop(session);
      return;
    } catch (const toolkit::EscUnwind&) {
      // Whoever enabled the unwind has been left, and its scope with it.
    }
  }
}

void shutdown_stage(const Session& session) {
  // The screen is back in text mode, so a device error while writing cannot
  // be offered for retry: the settings are then simply not written.
  platform::set_device_error_handler(nullptr);
  save_settings(session);
}

}  // namespace shell
