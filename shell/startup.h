// SPDX-License-Identifier: GPL-2.0-or-later
// The program's entry: switches, directories, the keystroke journal, the
// graphics mode and the keyboard map, then the start-up stages in their
// fixed order, the main menu loop, and shutdown.
#pragma once

#include <string>
#include <vector>

namespace shell {

// Set by "/AT": the keyboard has the enhanced services even on EGA.
extern bool at_keyboard;

// Runs the program with its own arguments (the first is the program's name);
// returns the exit code.
int program_entry(const std::vector<std::string>& args);

// Opens the graphics mode, or ends the program through report_no_display_card.
void open_graphics_mode();
// Prints the display-card message and ends the program with exit code 1.
[[noreturn]] void report_no_display_card();

// Thrown to end the program from deep inside start-up with an exit code.
struct ProgramExit {
  int code = 0;
};

void reset_startup();

}  // namespace shell
