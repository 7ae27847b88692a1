// SPDX-License-Identifier: GPL-2.0-or-later
// The program's file operations. Every read and write the program makes goes
// through here, so an error the user can fix at the device (a read-only
// medium, a device that is absent, an input/output error) can be offered for
// retry by the handler the program installs.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// Device error codes, numbered as the PC's critical errors are.
enum DeviceError : int {
  kWriteProtect = 0,
  kDriveNotReady = 2,
  kPrinterOutOfPaper = 9,
  kWriteFault = 10,
  kReadFault = 11,
  kGeneralFailure = 12,
};

// Asked about a device error; returns true to retry the operation, false to
// fail it. `path` names the file or device; `character_device` is true for a
// printer or other character device.
using DeviceErrorHandler = bool (*)(int device_error, const std::string& path,
                                    bool character_device);
void set_device_error_handler(DeviceErrorHandler handler);
// Asks the installed handler about a device error (false when none is
// installed): the printer channel's serial lines report theirs here.
bool ask_device_error_handler(int device_error, const std::string& path, bool character_device);
// The device error an operating-system error number stands for, or -1 when the
// user cannot fix it at the device (a missing file, a full disk).
int device_error_for(int os_error, bool writing);
// Asks the installed handler about os_error when it is a device error the
// user can fix; true to retry the operation.
bool retry_device_error(int os_error, bool writing, const std::string& path);

bool path_exists(const std::string& path);      // a file or a directory
bool is_regular_file(const std::string& path);  // not a folder, device, pipe or link
bool is_directory(const std::string& path);
bool is_writable_directory(const std::string& path);
bool make_directories(const std::string& path);
bool replace_file(const std::string& from, const std::string& to);
// Removes a regular file (never a device, a pipe or a folder).
bool remove_file(const std::string& path);
std::string current_directory();
// $XDG_CONFIG_HOME/kaviron/ (or ~/.config/kaviron/), with the trailing slash.
std::string user_config_dir();
// The user's home folder ($HOME), without a trailing slash; empty if unknown.
std::string home_dir();
// Free bytes on the file system that holds path, 0 if it cannot be told.
uint64_t disk_free_bytes(const std::string& path);
// The mount point of the file system that holds path ("/" if unknown).
std::string mount_point_of(const std::string& path);

// A binary file, closed when destroyed. Only regular files are opened: a
// device, a pipe or a folder at the path counts as a file that cannot be
// opened, and opening never waits on one.
class File {
 public:
  enum class Mode { kRead, kWrite };
  static std::unique_ptr<File> open(const std::string& path, Mode mode);
  // Takes over an open descriptor (for the platform's own writers).
  static std::unique_ptr<File> adopt(int fd, const std::string& path);
  // Asks the device-error handler whether to try an open again after
  // os_error.
  static bool retry_open_after(int os_error, const std::string& path);
  ~File();
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  long read(void* buffer, long bytes);  // bytes read; 0 at the end; -1 on error
  // Reads exactly bytes bytes; false when the file ends first or fails.
  bool read_exact(void* buffer, long bytes);
  long size() const;  // the file's length now; -1 if it cannot be told
  bool write(const void* buffer, long bytes);
  bool flush();  // to the disk
  bool close();  // false if anything written was lost
  const std::string& path() const { return path_; }

 private:
  File(int fd, std::string path, Mode mode);
  int fd_ = -1;
  std::string path_;
  Mode mode_;
  bool failed_ = false;
};

// Reads a whole file of at most max_bytes (a longer one is cut there, and
// *cut, when given, is set).
bool read_whole_file(const std::string& path, std::vector<uint8_t>& contents, long max_bytes,
                     bool* cut = nullptr);
// The same from a file already open, from where it stands to its end. The
// buffer is sized from the file's length, not from max_bytes, which only
// limits what is read.
bool read_rest_of_file(File& file, std::vector<uint8_t>& contents, long max_bytes,
                       bool* cut = nullptr);

}  // namespace platform
