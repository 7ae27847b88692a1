// SPDX-License-Identifier: GPL-2.0-or-later
// The program's entry: switches, directories, the keystroke journal, the
// graphics mode and the keyboard map, then the start-up stages in their
// fixed order, the main menu loop, and shutdown.
#pragma once

#include <string>
#include <vector>

namespace shell {

// Runs the program with its own arguments (the first is the program's name);
// returns the exit code.
int program_entry(const std::vector<std::string>& args);

// Thrown to end the program from deep inside start-up with an exit code.
struct ProgramExit {
  int code = 0;
};

}  // namespace shell
