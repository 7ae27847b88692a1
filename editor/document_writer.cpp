// SPDX-License-Identifier: GPL-2.0-or-later
// Writing a document to its document file, or to a UTF-8 text file by its
// name. The new text is written whole under a temporary name and put in
// place only then, with the old file kept as the backup
// (platform/backed_up_save.h), so a failed write leaves the old file and its
// old backup and reports the error.
#include <vector>

#include "document/kav_format.h"
#include "document/text_file.h"
#include "editor/document_file.h"
#include "platform/atomic_file.h"
#include "platform/backed_up_save.h"
#include "platform/files.h"
#include "toolkit/error_report.h"
#include "toolkit/prompt.h"

namespace editor {

namespace {

constexpr int kWriteError = 3;

}  // namespace

std::string backup_name_of(const std::string& path) {
  // A text file keeps its whole name in its backup's, so that NAME.txt and
  // NAME.KAV beside it have backups of their own.
  if (doc::is_text_file_name(path)) return path + ".bak";
  const size_t slash = path.find_last_of('/');
  const size_t name_start = slash == std::string::npos ? 0 : slash + 1;
  const size_t dot = path.find_last_of('.');
  // Only a dot inside the file's own name starts an extension; a leading one
  // belongs to a hidden name.
  const bool has_extension = dot != std::string::npos && dot > name_start;
  return (has_extension ? path.substr(0, dot) : path) + ".BAK";
}

bool write_document(doc::Document& document, std::string* note) {
  if (document.practised()) {
    toolkit::show_note("Cannot save file after practice typing. OK? ");
    return false;
  }
  const std::string name = document.name();
  if (platform::is_read_only_file(name)) {
    // Asked with No offered: Enter alone leaves the file as it is.
    char answer[2] = "N";
    toolkit::prompt_answer((platform::name_of(name) + " is read-only. Save anyway? (Y/N) ").c_str(),
                           answer, 2);
    if (answer[0] != 'Y' && answer[0] != 'y') return false;
  }
  // A text file is written as UTF-8 text, any other as a document file.
  std::vector<uint8_t> bytes;
  if (doc::is_text_file_name(name)) {
    const std::string text = doc::encode_text_document(document.lines());
    bytes.assign(text.begin(), text.end());
  } else {
    bytes = doc::encode_document(document.lines());
  }
  platform::SaveOutcome outcome;
  if (!platform::save_with_backup(name, bytes.data(), static_cast<long>(bytes.size()),
                                  backup_name_of, outcome)) {
    toolkit::report_error(kWriteError, name.c_str());
    return false;
  }
  document.set_modified(false);
  if (note) {
    *note = "Saved " + platform::name_of(name);
    if (!outcome.backup_error.empty()) {
      *note += " (no backup: " + platform::name_of(backup_name_of(outcome.written)) +
               " cannot be written)";
    }
  }
  return true;
}

}  // namespace editor
