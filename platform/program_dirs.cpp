// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/program_dirs.h"

#include "platform/files.h"

namespace platform {

// Picks the directory for files kept between runs, using shared variables that must be set before
// either path function is called; names are appended directly, so program_dir needs its trailing
// slash.
std::string program_dir;
std::string fonts_dir;
bool program_dir_installed = false;

namespace {

bool kept_in_config_dir() {
  return program_dir_installed || !is_writable_directory(program_dir.empty() ? "." : program_dir);
}

}  // namespace

std::string kept_file_read_path(const std::string& name) {
  if (program_dir_installed) return user_config_dir() + name;
  if (kept_in_config_dir()) {
    const std::string kept = user_config_dir() + name;
    // With an unwritable program_dir, an earlier saved copy wins; until one exists, program_dir's
    // own file is read.
    if (path_exists(kept)) return kept;
  }
  return program_dir + name;
}

std::string kept_file_write_path(const std::string& name) {
  if (!kept_in_config_dir()) return program_dir + name;
  const std::string dir = user_config_dir();
  make_directories(dir);
  return dir + name;
}

void reset_program_dirs() {
  program_dir.clear();
  fonts_dir.clear();
  program_dir_installed = false;
}

}  // namespace platform
