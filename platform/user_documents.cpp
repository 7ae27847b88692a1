// SPDX-License-Identifier: GPL-2.0-or-later
#include <cstdlib>

#include "platform/files.h"
#include "platform/pdf_writer.h"

namespace platform {

std::string user_documents_dir() {
  std::string dir;
  // Unset, empty and relative values fall through to HOME, which must be absolute too.
  if (const char* xdg = std::getenv("XDG_DOCUMENTS_DIR"); xdg && xdg[0] == '/') {
    dir = xdg;
  } else if (const char* home = std::getenv("HOME"); home && home[0] == '/') {
    dir = std::string(home) + "/Documents";
  } else {
    return {};
  }
  if (dir.back() != '/') dir += '/';
  // A missing folder is made; an empty result means there is none to use.
  if (!is_directory(dir) && !make_directories(dir)) return {};
  return dir;
}

}  // namespace platform
