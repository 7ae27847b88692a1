// SPDX-License-Identifier: GPL-2.0-or-later
// The handler of device errors the user can fix: a read-only medium, a
// device that is absent, an input/output error, a printer out of paper. The
// file layer asks it while the operation is still pending; it shows the
// problem in the low-memory message box and answers retry (Enter) or fail
// (Esc), as often as the user asks.
#include <string>

#include "platform/files.h"
#include "toolkit/error_report.h"
#include "toolkit/message_format.h"
#include "toolkit/prompt.h"

namespace toolkit {
namespace {

constexpr int kGeneralFailure = 12;

constexpr const char* kDeviceErrorTexts[16] = {
    "write protect",        "unknown unit",       "drive not ready",
    "unknown command",      "data error (CRC)",   "bad request",
    "seek error",           "unknown media type", "sector not found",
    "printer out of paper", "write fault",        "read fault",
    "general failure",      "reserved",           "reserved",
    "invalid disk change",
};

// Instead of a drive letter, the mount point of the file system the user knows.
constexpr const char* kDiskError = "Error: \"%s\" on %s";
constexpr const char* kOutOfPaper = "Printer is out of paper";
constexpr const char* kNotConnected = "Printer is not connected to port \"%s:\"";

// The nearest folder of path that exists: a file that could not be opened
// may not exist yet, but the file system it was going to is the one to name.
std::string existing_part_of(std::string path) {
  while (!path.empty() && !platform::path_exists(path)) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    path = slash == 0 ? "/" : path.substr(0, slash);
  }
  return path.empty() ? "." : path;
}

// A device's name as the user knows it: the last part of its path, trailing
// spaces removed ("/dev/lp0" gives "lp0", "LPT1" stays "LPT1").
std::string device_name_of(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}

}  // namespace

void format_device_error_message(int device_error, const std::string& path, bool character_device,
                                 char* message) {
  constexpr size_t kBytes = kDeviceErrorMessageBytes;
  const int code = device_error >= 0 && device_error <= 15 ? device_error : kGeneralFailure;
  const char* text = kDeviceErrorTexts[code];
  if (!character_device) {
    const std::string mount_point = platform::mount_point_of(existing_part_of(path));
    format_message(message, kBytes, kDiskError, {text, mount_point.c_str()});
  } else if (printing_in_progress && code == platform::kPrinterOutOfPaper) {
    format_message(message, kBytes, kOutOfPaper, {});
  } else if (printing_in_progress && code == platform::kWriteFault) {
    format_message(message, kBytes, kNotConnected, {device_name_of(path).c_str()});
  } else {
    format_message(message, kBytes, "%s", {text});
  }
}

bool critical_error_handler(int device_error, const std::string& path, bool character_device) {
  // The message goes into a fixed buffer: the message box allocates nothing.
  char message[kDeviceErrorMessageBytes];
  format_device_error_message(device_error, path, character_device, message);
  return show_message_low_memory(message) == MessageAnswer::kEnter;
}

void install_critical_error_handler() {
  platform::set_device_error_handler(critical_error_handler);
}

}  // namespace toolkit
