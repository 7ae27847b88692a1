// SPDX-License-Identifier: GPL-2.0-or-later
// Keyboard Kaviron: a Hebrew touch-typing tutor.
#include <string>
#include <vector>

#include "platform/platform.h"
#include "shell/startup.h"
#include "shell/usage.h"

// Reads the options, answers help and version requests at once, and otherwise runs the program
// between platform::start and platform::stop. Bad options or a failed start give exit code 2.
int main(int argc, char** argv) {
  platform::Options options;
  std::vector<std::string> args;
  std::string error;
  if (!platform::take_options(argc, argv, options, args, error)) {
    platform::write_stderr("kaviron: " + error + "\n");
    return 2;
  }
  // Both answer without a display.
  if (options.show_help || options.show_version) {
    // Help wins when both options are given.
    platform::write_stdout(options.show_help ? shell::usage_text() : shell::version_text());
    return 0;
  }
  if (!platform::start(options, error)) {
    platform::write_stderr("kaviron: " + error + "\n");
    return 2;
  }
  // The code is kept so that the platform is stopped before main returns it.
  const int exit_code = shell::program_entry(args);
  platform::stop();
  return exit_code;
}
