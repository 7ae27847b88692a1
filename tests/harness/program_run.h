// SPDX-License-Identifier: GPL-2.0-or-later
// Runs the real kaviron binary on the headless backend from a key script and
// reads back what it did: exit code, standard output, screenshots, events.
#pragma once

#include <string>
#include <vector>

namespace harness {

struct RunResult {
  int exit_code = -1;
  std::string output;               // standard output
  std::string errors;               // standard error
  std::vector<std::string> events;  // the headless event log, one event a line
};

// A fresh scratch directory for one test, removed by the next call with the
// same name. Returned with a trailing slash.
std::string scratch_dir(const std::string& name);
// The same with a short path (/tmp/kvPID/NAME/), for paths typed into the
// program's prompts, whose fields show fewer characters than the usual
// scratch paths have.
std::string short_scratch_dir(const std::string& name);

// Starts a program with standard input from /dev/null and its output going
// to files, in the environment env (NAME=VALUE words; the test's own when
// null). Returns its process id, or -1.
int spawn_process(const std::vector<std::string>& args, const std::vector<std::string>* env,
                  const std::string& out_path, const std::string& err_path);

// Runs kaviron with the arguments (platform options such as --headless are
// added by the caller) and waits for it.
RunResult run_kaviron(const std::vector<std::string>& args);
// Runs a whole command line (the program first) and waits for it.
RunResult run_command(const std::vector<std::string>& words);

// Runs kaviron --headless --dir DIR --keys SCRIPT --events LOG [extra...],
// with the script text written to DIR/script.keys.
RunResult run_script(const std::string& dir, const std::string& script,
                     const std::vector<std::string>& extra = {});

// For tests where permissions matter: makes args (a command line) run as a
// user who is not root, giving that user the folder dir. Nothing changes
// when the tests do not run as root; false when they do and cannot change
// user.
bool run_unprivileged(std::vector<std::string>& args, const std::string& dir);

std::string read_text_file(const std::string& path);
void write_text_file(const std::string& path, const std::string& text);

}  // namespace harness
