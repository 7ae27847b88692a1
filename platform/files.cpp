// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform {
namespace {

// Null until a handler is installed, and then every device error fails its operation at once. All
// File objects and the retrying functions share this one pointer.
DeviceErrorHandler g_device_error_handler = nullptr;

// The least a whole-file read grows its buffer by when the file turns out
// longer than it said.
constexpr long kFirstGrowthBytes = 8192;

// Asks the installed handler whether to retry after os_error.
bool retry_after(int os_error, bool writing, const std::string& path) {
  const int code = device_error_for(os_error, writing);
  // An error without a device code, such as ENOENT or ENOSPC, ends here and never reaches the
  // handler.
  if (code < 0 || !g_device_error_handler) return false;
  return g_device_error_handler(code, path, false);
}

}  // namespace

void set_device_error_handler(DeviceErrorHandler handler) {
  g_device_error_handler = handler;
}

// For callers that already hold a DeviceError code, so there is no errno to map and the
// character_device flag is theirs to give.
bool ask_device_error_handler(int device_error, const std::string& path, bool character_device) {
  return g_device_error_handler && g_device_error_handler(device_error, path, character_device);
}

int device_error_for(int os_error, bool writing) {
  switch (os_error) {
    case EROFS:
      return kWriteProtect;
    case ENXIO:
    case ENODEV:
    case ENOMEDIUM:
    case EMEDIUMTYPE:
      return kDriveNotReady;
    // EIO alone depends on the direction: it gives 10 when writing and 11 when reading.
    case EIO:
      return writing ? kWriteFault : kReadFault;
    default:
      return -1;
  }
}

bool retry_device_error(int os_error, bool writing, const std::string& path) {
  return retry_after(os_error, writing, path);
}

bool path_exists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

bool is_regular_file(const std::string& path) {
  struct stat st;
  // lstat looks at the link itself, so a link to a regular file is false here, though File::open
  // accepts one. remove_file relies on this to leave links alone.
  return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool is_directory(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool is_writable_directory(const std::string& path) {
  // Creating or renaming entries in a directory takes search permission as well as write
  // permission.
  return is_directory(path) && ::access(path.c_str(), W_OK | X_OK) == 0;
}

bool make_directories(const std::string& path) {
  std::string partial;
  for (size_t i = 0; i < path.size(); ++i) {
    partial += path[i];
    // Makes each level in turn: "a/b/c" tries "a/", "a/b/" and "a/b/c". The i > 0 test skips a
    // leading slash, since the root needs no making.
    if ((path[i] == '/' && i > 0) || i + 1 == path.size()) {
      // EEXIST is passed over even if a plain file has the name; the is_directory check at the end
      // turns that into false. An empty path makes nothing and also ends as false there.
      if (::mkdir(partial.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
  }
  return is_directory(path);
}

bool replace_file(const std::string& from, const std::string& to) {
  // rename swaps the new file in as one step, so a reader of the target sees the old contents or
  // the new. Both names must be on one file system.
  return std::rename(from.c_str(), to.c_str()) == 0;
}

bool remove_file(const std::string& path) {
  return is_regular_file(path) && ::unlink(path.c_str()) == 0;
}

std::string current_directory() {
  char buffer[PATH_MAX];
  if (!::getcwd(buffer, sizeof buffer)) return "/";
  return buffer;
}

std::string user_config_dir() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  std::string base;
  // A relative XDG_CONFIG_HOME is ignored, as it would move with the current directory. An unset
  // or empty HOME falls back to /tmp.
  if (xdg && xdg[0] == '/') {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    base = std::string(home && home[0] ? home : "/tmp") + "/.config";
  }
  return base + "/kaviron/";
}

std::string home_dir() {
  const char* home = std::getenv("HOME");
  std::string dir = home && home[0] == '/' ? home : "";
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return dir;
}

uint64_t disk_free_bytes(const std::string& path) {
  struct statvfs vfs;
  if (::statvfs(path.c_str(), &vfs) != 0) return 0;
  // f_bavail counts the blocks open to ordinary users, in units of f_frsize. The cast comes before
  // the product so that it is formed in 64 bits.
  return static_cast<uint64_t>(vfs.f_bavail) * vfs.f_frsize;
}

std::string mount_point_of(const std::string& path) {
  char resolved[PATH_MAX];
  // Resolving links first makes the climb below follow the real parents. A path that does not
  // resolve is judged by the current directory instead.
  std::string current = ::realpath(path.c_str(), resolved) ? resolved : current_directory();
  struct stat st;
  if (::stat(current.c_str(), &st) != 0) return "/";
  const dev_t device = st.st_dev;
  while (current != "/") {
    const size_t slash = current.find_last_of('/');
    // "/mnt/usb" gives "/mnt"; for "/mnt" the slash is at 0 and substr would give an empty string,
    // so "/" is named outright.
    const std::string parent = slash == 0 ? "/" : current.substr(0, slash);
    struct stat parent_st;
    // A parent on another device means current is the top of its mount, so the climb stops before
    // moving up.
    if (::stat(parent.c_str(), &parent_st) != 0 || parent_st.st_dev != device) break;
    current = parent;
  }
  return current;
}

std::unique_ptr<File> File::open(const std::string& path, Mode mode) {
  const bool writing = mode == Mode::kWrite;
  // Nothing but a regular file is truncated or written: something else at
  // the path is left alone.
  struct stat st;
  // A path that does not exist passes this test, and the open below creates it.
  if (writing && ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return nullptr;
  // Without waiting: opening a pipe or a device would otherwise block until
  // the other end comes.
  const int flags = (writing ? O_WRONLY | O_CREAT | O_TRUNC : O_RDONLY) | O_NONBLOCK | O_CLOEXEC;
  for (;;) {
    const int fd = ::open(path.c_str(), flags, 0644);
    if (fd >= 0) {
      // Checks the file actually opened, which for reading is the first check of its kind.
      if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return nullptr;
      }
      ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
      return std::unique_ptr<File>(new File(fd, path, mode));
    }
    if (errno == EINTR) continue;
    if (!retry_after(errno, writing, path)) return nullptr;
  }
}

// The mode is kWrite so that write() accepts the descriptor; the path serves to name the file to
// the error handler.
std::unique_ptr<File> File::adopt(int fd, const std::string& path) {
  return std::unique_ptr<File>(new File(fd, path, Mode::kWrite));
}

bool File::retry_open_after(int os_error, const std::string& path) {
  return retry_after(os_error, true, path);
}

File::File(int fd, std::string path, Mode mode) : fd_(fd), path_(std::move(path)), mode_(mode) {}

File::~File() {
  close();
}

long File::read(void* buffer, long bytes) {
  // A negative count, taken as a huge unsigned one, would let the system
  // write past the buffer.
  if (fd_ < 0 || bytes < 0) return -1;
  for (;;) {
    const ssize_t got = ::read(fd_, buffer, static_cast<size_t>(bytes));
    // A short read is returned as it is, so a caller that wants a full buffer must call again
    // until it gets 0.
    if (got >= 0) return static_cast<long>(got);
    if (errno == EINTR) continue;
    if (!retry_after(errno, false, path_)) return -1;
  }
}

bool File::read_exact(void* buffer, long bytes) {
  auto* out = static_cast<uint8_t*>(buffer);
  while (bytes > 0) {
    const long got = read(out, bytes);
    if (got <= 0) return false;
    out += got;
    bytes -= got;
  }
  return true;
}

bool File::write(const void* buffer, long bytes) {
  if (fd_ < 0 || mode_ != Mode::kWrite) return false;
  if (bytes < 0) {
    // failed_ is never cleared: one failed write makes every later close() return false, so a
    // caller may check just once at the end.
    failed_ = true;
    return false;
  }
  const char* at = static_cast<const char*>(buffer);
  while (bytes > 0) {
    const ssize_t put = ::write(fd_, at, static_cast<size_t>(bytes));
    // The system may take part of the data: if 300 of 1000 bytes go, the next turn offers the
    // other 700. A retry also resumes from there, so nothing is written twice.
    if (put > 0) {
      at += put;
      bytes -= put;
      continue;
    }
    if (put < 0 && errno == EINTR) continue;
    // errno has meaning only for a negative result; a write that takes 0 bytes falls through to
    // failure instead of looping forever.
    if (put < 0 && retry_after(errno, true, path_)) continue;
    failed_ = true;
    return false;
  }
  return true;
}

bool File::flush() {
  if (fd_ < 0) return false;
  // fsync gives EINVAL for a descriptor that cannot be synced, which counts as success.
  return ::fsync(fd_) == 0 || errno == EINVAL;
}

bool File::close() {
  if (fd_ < 0) return !failed_;
  const bool ok = ::close(fd_) == 0;
  // Cleared even when close fails, since Linux frees the descriptor anyway and a second close
  // could hit a number reused elsewhere. The destructor's call then does nothing.
  fd_ = -1;
  return ok && !failed_;
}

long File::size() const {
  struct stat st;
  if (fd_ < 0 || ::fstat(fd_, &st) != 0) return -1;
  return static_cast<long>(st.st_size);
}

bool read_whole_file(const std::string& path, std::vector<uint8_t>& contents, long max_bytes,
                     bool* cut) {
  contents.clear();
  if (cut) *cut = false;
  auto file = File::open(path, File::Mode::kRead);
  return file && read_rest_of_file(*file, contents, max_bytes, cut);
}

bool read_rest_of_file(File& file, std::vector<uint8_t>& contents, long max_bytes, bool* cut) {
  contents.clear();
  if (cut) *cut = false;
  if (max_bytes < 0) max_bytes = 0;
  // One byte more than is kept tells whether the file goes on past
  // max_bytes. The room is what the file holds now (and that byte); a file
  // that says it is empty but is not (as the kernel's own files do), or
  // that grows while it is read, gets more room as it fills, never more
  // than max_bytes and that byte.
  const long limit = max_bytes + 1;
  const long length = file.size();
  long room = std::min(limit, std::max(length, 0L) + 1);
  contents.resize(static_cast<size_t>(room));
  long used = 0;
  for (;;) {
    if (used == room) {
      if (room == limit) break;
      room = std::min(limit, std::max(2 * room, kFirstGrowthBytes));
      contents.resize(static_cast<size_t>(room));
    }
    const long got = file.read(contents.data() + used, room - used);
    if (got < 0) {
      contents.clear();
      return false;
    }
    if (got == 0) break;
    used += got;
  }
  if (cut) *cut = used > max_bytes;
  contents.resize(static_cast<size_t>(std::min(used, max_bytes)));
  return true;
}

}  // namespace platform
