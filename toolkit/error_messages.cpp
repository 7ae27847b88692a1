// SPDX-License-Identifier: GPL-2.0-or-later
// The numbered error messages. Each ends with a space, which keeps it apart
// from the message box's one-cell answer field.
#include <cstring>
#include <string>

#include "platform/files.h"
#include "toolkit/error_report.h"
#include "toolkit/message_fit.h"
#include "toolkit/message_format.h"
#include "toolkit/prompt.h"
#include "toolkit/system_services.h"

namespace toolkit {

bool printing_in_progress = false;

namespace {

constexpr int kWriteErrorCode = 3;
constexpr int kInternalErrorCode = 15;

constexpr const char* kMessages[16] = {
    "File \"%s\" not found ",
    "Read error from \"%s\" ",
    "Write error to \"%s\" ",
    "Seek error in \"%s\" ",
    "Drive %s: is not ready ",
    "Path \"%s\" does not exist ",
    "Insufficient disk space for swap file on drive '%s' ",
    "File \"%s\" is of incorrect format ",
    "File \"%s\" is of wrong format ",
    "Not enough memory to %s ",
    "Unknown name in .ESC file: \"%s\" ",
    "Error during printing to \"%s\" ",
    "Error in color file: Unknown color name \"%s\" ",
    "Color of \"%s\" not set ",
    "Internal error: %s ",
    "Numeric value %s is out of range ",
};

// Linux has no drive letters: a full disk is named by the mount point of the
// file system that holds the file.
constexpr const char* kDiskFull = "Insufficient disk space on '%s' ";

// The folder a file name lies in ("." for a bare name).
std::string folder_of(const std::string& file) {
  const size_t slash = file.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : file.substr(0, slash);
}

// The message with its argument, as much as `bytes` holds.
void format_whole_message(int code, const char* argument, char* message, size_t bytes) {
  const char* text = argument ? argument : "";
  if (code == kWriteErrorCode) {
    // A write that failed on a full file system says so; any other failure
    // (a folder that is gone included) is a write error.
    const std::string folder = folder_of(text);
    if (path_exists(folder) && disk_free_bytes(folder) == 0) {
      format_message(message, bytes, kDiskFull, {platform::mount_point_of(folder).c_str()});
    } else {
      format_message(message, bytes, kMessages[code - 1], {text});
    }
  } else {
    // A code outside the table is the program's own mistake: say so rather than show nothing.
    const int index = code >= 1 && code <= 16 ? code - 1 : kInternalErrorCode - 1;
    format_message(message, bytes, kMessages[index], {text});
  }
}

}  // namespace

void format_error_message(int code, const char* argument, char* message) {
  // Formatted in full first: a path that makes the message too long for its
  // buffer is shortened in its middle, so that the words after it stay.
  std::string whole(std::strlen(argument ? argument : "") + kErrorMessageBytes, '\0');
  format_whole_message(code, argument, whole.data(), whole.size());
  whole.resize(std::strlen(whole.c_str()));
  whole = shorten_path_in_text(whole,
                               [](const std::string& t) { return t.size() < kErrorMessageBytes; });
  format_message(message, kErrorMessageBytes, "%s", {whole.c_str()});
}

MessageAnswer report_error(int code, const char* argument) {
  char message[kErrorMessageBytes];
  format_error_message(code, argument, message);
  return show_message(message);
}

void reset_error_reports() {
  printing_in_progress = false;
}

}  // namespace toolkit
