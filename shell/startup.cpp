// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/startup.h"

#include <cctype>

#include "display/keyboard_map.h"
#include "display/kit.h"
#include "lessons/practice_record.h"
#include "platform/platform.h"
#include "platform/user_data_dir.h"
#include "shell/program_paths.h"
#include "shell/session.h"
#include "shell/startup_stages.h"
#include "toolkit/journal.h"
#include "toolkit/key_input.h"

namespace shell {

namespace {

// The switches that choose the screen and the keyboard.
struct Switches {
  // "/EGA": the 640 x 350 screen is opened instead of detecting VGA.
  bool ega = false;
  // "/AT": the keyboard has the enhanced services even on EGA.
  bool at_keyboard = false;
};

// Whether text begins with prefix, letters compared in any mix of case.
bool starts_with_any_case(const std::string& text, const char* prefix) {
  for (size_t i = 0; prefix[i]; ++i) {
    if (i >= text.size() || std::toupper(static_cast<unsigned char>(text[i])) != prefix[i])
      return false;
  }
  return true;
}

// The switches that end the program before anything else happens; false to go on.
bool handle_switches(const std::vector<std::string>& args, Switches& switches, int& exit_code) {
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "__WhichCommands") {
      platform::write_stdout("__WhichCommands\n");
      platform::write_stdout("__WhenCompiled\n");
      exit_code = 0;
      return true;
    }
    if (arg == "__WhenCompiled") {
      platform::write_stdout("OCT 22 1992");
      exit_code = 0;
      return true;
    }
    if (starts_with_any_case(arg, "/EGA")) switches.ega = true;
    if (starts_with_any_case(arg, "/AT")) switches.at_keyboard = true;
  }
  return false;
}

void open_journal(const std::vector<std::string>& args) {
  if (args.size() != 3) return;
  if (args[1].rfind('w', 0) == 0) {
    toolkit::open_record_journal(args[2]);
  } else if (args[1].rfind('r', 0) == 0) {
    toolkit::open_playback_journal(args[2]);
  }
}

void shutdown(const Session& session) {
  lessons::close_practice_record();
  kit::closegraph();
  toolkit::close_journals();
  shutdown_stage(session);
}

// Prints the display-card message and ends the program with exit code 1.
[[noreturn]] void report_no_display_card() {
  kit::closegraph();
  platform::write_stdout("\n*** Failed to detect EGA or VGA card ***\n\n");
  platform::write_stdout("This software supports EGA (640x350) or VGA (640x480) only.\n");
  platform::write_stdout("If you have EGA card, try running \"KAVIRON /EGA\"\n");
  throw ProgramExit{1};
}

// Opens the graphics mode, or ends the program through report_no_display_card.
void open_graphics_mode(const Switches& switches) {
  if (kit::register_linked_fonts() < 0) {
    platform::write_stdout("ERROR: Cannot register driver/font.\n");
    throw ProgramExit{1};
  }
  int driver = switches.ega ? kit::kEga : kit::kDetect;
  int mode = switches.ega ? kit::kEgaHi : kit::kVgaHi;
  kit::initgraph(driver, mode);
  if (kit::graphresult() != kit::kOk) report_no_display_card();
  const bool accepted =
      (driver == kit::kEga && mode == kit::kEgaHi) || (driver == kit::kVga && mode == kit::kVgaHi);
  if (!accepted) report_no_display_card();
  if (kit::ega_mode() && !switches.at_keyboard) toolkit::keep_standard_keyboard();
}

}  // namespace

int program_entry(const std::vector<std::string>& args) {
  Session session;
  try {
    int exit_code = 0;
    Switches switches;
    if (handle_switches(args, switches, exit_code)) return exit_code;
    set_program_dirs(resolve_program_path(args.empty() ? std::string() : args[0]));
    lessons::set_practice_record_path(platform::practice_record_path());
    open_journal(args);
    open_graphics_mode(switches);
    run_startup_stages(session);
  } catch (const ProgramExit& exit) {
    toolkit::close_journals();
    return exit.code;
  } catch (const platform::QuitRequest& quit) {
    shutdown(session);
    return quit.exit_code;
  }
  shutdown(session);
  return 0;
}

}  // namespace shell
