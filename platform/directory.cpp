// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/directory.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/files.h"

namespace platform {
namespace {

// A regular file, or a link to one.
bool is_file_or_link_to_one(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

bool list_files(const std::string& dir, std::vector<std::string>& names) {
  names.clear();
  // Keeps folder from ever being empty, which folder.back() below depends on.
  const std::string folder = dir.empty() ? "." : dir;
  DIR* stream = nullptr;
  for (;;) {
    stream = ::opendir(folder.c_str());
    if (stream) break;
    if (errno == EINTR) continue;
    // A device error goes to the handler as a read (EIO becomes kReadFault); a missing directory
    // returns false unasked, with names already emptied.
    if (!retry_device_error(errno, false, folder)) return false;
  }
  // stat resolves relative names against the current directory, so each entry needs its folder in
  // front: "a" and "b" give "a/b", while "/" gains no second slash.
  const std::string prefix = folder.back() == '/' ? folder : folder + "/";
  while (const dirent* entry = ::readdir(stream)) {
    const std::string name = entry->d_name;
    if (name.empty() || name[0] == '.') continue;
    if (is_file_or_link_to_one(prefix + name)) names.push_back(name);
  }
  ::closedir(stream);
  return true;
}

bool change_directory(const std::string& path) {
  for (;;) {
    if (::chdir(path.c_str()) == 0) return true;
    if (errno == EINTR) continue;
    if (!retry_device_error(errno, false, path)) return false;
  }
}

bool move_file(const std::string& from, const std::string& to) {
  for (;;) {
    if (std::rename(from.c_str(), to.c_str()) == 0) return true;
    if (errno == EINTR) continue;
    // The handler is told of a write on the new name. EXDEV is no device error, so a rename across
    // file systems fails without a question.
    if (!retry_device_error(errno, true, to)) return false;
  }
}

bool is_readable_file(const std::string& path) {
  return is_file_or_link_to_one(path) && ::access(path.c_str(), R_OK) == 0;
}

}  // namespace platform
