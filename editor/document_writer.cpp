// SPDX-License-Identifier: GPL-2.0-or-later
// Writing a document to its document file, or to a UTF-8 text file by its
// name. The file it replaces becomes the backup; the new one is written
// whole under a temporary name and renamed into place, so a failed write
// leaves the old file and reports the error.
#include <vector>

#include "document/kav_format.h"
#include "document/text_file.h"
#include "editor/document_file.h"
#include "editor/notice.h"
#include "platform/atomic_file.h"
#include "platform/directory.h"
#include "platform/files.h"
#include "toolkit/error_report.h"

namespace editor {
namespace {

constexpr int kWriteError = 3;

}  // namespace

std::string backup_name_of(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  const size_t name_start = slash == std::string::npos ? 0 : slash + 1;
  const size_t dot = path.find_last_of('.');
  // Only a dot inside the file's own name starts an extension; a leading one
  // belongs to a hidden name.
  const bool has_extension = dot != std::string::npos && dot > name_start;
  return (has_extension ? path.substr(0, dot) : path) + ".BAK";
}

bool write_document(doc::Document& document) {
  if (document.practised()) {
    tell("Cannot save file after practice typing. OK? ");
    return false;
  }
  const std::string name = document.name();
  const std::string backup = backup_name_of(name);
  bool backed_up = false;
  if (platform::is_regular_file(name) && backup != name) {
    platform::remove_file(backup);
    backed_up = platform::move_file(name, backup);
    if (!backed_up) toolkit::report_error(kWriteError, backup.c_str());
  }
  // A text file is written as UTF-8 text, any other as a document file.
  std::vector<uint8_t> bytes;
  if (doc::is_text_file_name(name)) {
    const std::string text = doc::encode_text_document(document.lines());
    bytes.assign(text.begin(), text.end());
  } else {
    bytes = doc::encode_document(document.lines());
  }
  if (!platform::write_file_atomic(name, bytes.data(), static_cast<long>(bytes.size()))) {
    // The old version goes back under its own name.
    if (backed_up) platform::move_file(backup, name);
    toolkit::report_error(kWriteError, name.c_str());
    return false;
  }
  document.set_modified(false);
  return true;
}

}  // namespace editor
