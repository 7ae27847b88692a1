// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/user_data_dir.h"

#include <cstdlib>

#include "platform/files.h"
#include "platform/platform.h"

namespace platform {

std::string user_data_dir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  std::string base;
  // A relative path there is to be ignored, as for XDG_CONFIG_HOME.
  if (xdg && xdg[0] == '/') {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    base = std::string(home && home[0] ? home : "/tmp") + "/.local/share";
  }
  return base + "/kaviron/";
}

std::string practice_record_path() {
  // A --dir that cannot be written leaves the record in the user's data
  // folder, as the settings go to the user's configuration folder then.
  const std::string& dir = program_dir_option();
  if (!dir.empty() && is_writable_directory(dir)) return dir + "progress.sqlite";
  return user_data_dir() + "progress.sqlite";
}

}  // namespace platform
