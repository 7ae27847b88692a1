// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/program_paths.h"

#include "platform/files.h"
#include "platform/platform.h"
#include "platform/program_dirs.h"

namespace shell {

namespace {

// Files whose presence marks a directory as holding the program's data.
constexpr const char* kDataMarkers[] = {"KAVIRON.HLP", "LESSON4.KAV", "FONTS"};

bool holds_data_files(const std::string& dir) {
  for (const char* name : kDataMarkers) {
    if (platform::path_exists(dir + name)) return true;
  }
  return false;
}

std::string directory_of(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

std::string resolve_program_path(const std::string& first_word) {
  std::string path = platform::executable_path();
  if (path.empty()) {
    path = first_word;
    if (path.find('/') == std::string::npos) path = platform::find_in_search_path(path);
    if (!path.empty() && path[0] != '/' && platform::path_exists(path)) {
      path = platform::current_directory() + "/" + path;
    }
  }
  const size_t dot = path.find("/./");
  if (dot != std::string::npos) path.erase(dot, 2);
  return path;
}

void set_program_dirs(const std::string& path) {
  std::string& program_dir = platform::program_dir;
  std::string& fonts_dir = platform::fonts_dir;
  platform::program_dir_installed = false;
  const std::string& chosen = platform::program_dir_option();
  if (!chosen.empty()) {
    program_dir = chosen;
  } else {
    program_dir = directory_of(path);
    // An installation's share directory serves even before it holds every
    // data file, so that an installed copy never keeps its files beside the
    // program itself.
    if (!holds_data_files(program_dir) && platform::is_directory(platform::installed_data_dir())) {
      program_dir = platform::installed_data_dir();
      platform::program_dir_installed = true;
    }
  }
  fonts_dir = program_dir + "FONTS";
  if (platform::is_directory(fonts_dir)) {
    fonts_dir += '/';
  } else {
    fonts_dir = program_dir;
  }
}

}  // namespace shell
