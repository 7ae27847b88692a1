// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

namespace platform {

std::string folder_of(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string name_of(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

namespace {

constexpr int kMostLinksFollowed = 40;
constexpr time_t kStaleAfterSeconds = 60;

// Whether the kernel's protected-links rule lets the program's user follow
// the link described by link_st, which lies in folder: a link in a sticky
// folder that everyone may write is followed only when it belongs to the
// user or to the folder's owner.
bool may_follow_link(const struct stat& link_st, const std::string& folder) {
  struct stat folder_st;
  if (::stat(folder.c_str(), &folder_st) != 0) return false;
  const bool shared = (folder_st.st_mode & S_ISVTX) && (folder_st.st_mode & S_IWOTH);
  return !shared || link_st.st_uid == ::geteuid() || link_st.st_uid == folder_st.st_uid;
}

// What a write of path finds there.
struct OldFile {
  int mode = -1;  // the permissions of a file that exists, -1 for a new one
  uid_t owner = 0;
  gid_t group = 0;
  long links = 0;  // its names; 0 for a new file
};

// The file a write of path goes to: path itself, or the end of the chain of
// links that starts there. Fills old with what is there; false when the
// target is not a regular file or a link may not be followed.
bool resolve_target(const std::string& path, std::string& target, OldFile& old, std::string& why) {
  target = path;
  old = OldFile{};
  for (int links = 0; links <= kMostLinksFollowed; ++links) {
    struct stat st;
    if (::lstat(target.c_str(), &st) != 0) {
      if (errno == ENOENT) return true;  // a new file
      why = std::strerror(errno);
      return false;
    }
    if (S_ISREG(st.st_mode)) {
      old.mode = static_cast<int>(st.st_mode & 07777);
      old.owner = st.st_uid;
      old.group = st.st_gid;
      old.links = static_cast<long>(st.st_nlink);
      return true;
    }
    if (!S_ISLNK(st.st_mode)) {
      why = S_ISDIR(st.st_mode) ? "it is a folder" : "it is not a regular file";
      return false;
    }
    if (!may_follow_link(st, folder_of(target))) {
      why = "it is a link of another user in a shared folder";
      return false;
    }
    char buffer[4096];
    const ssize_t n = ::readlink(target.c_str(), buffer, sizeof buffer - 1);
    if (n <= 0) {
      why = "the link cannot be read";
      return false;
    }
    buffer[n] = '\0';
    target = buffer[0] == '/' ? std::string(buffer) : folder_of(target) + "/" + buffer;
  }
  why = "too many links";
  return false;
}

// Removes the temporary files a killed run left in folder.
void remove_stale_temporaries(const std::string& folder) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  const size_t prefix_length = std::strlen(kTemporaryPrefix);
  const time_t now = ::time(nullptr);
  while (const dirent* entry = ::readdir(dir)) {
    if (std::strncmp(entry->d_name, kTemporaryPrefix, prefix_length) != 0) continue;
    const std::string path = folder + "/" + entry->d_name;
    struct stat st;
    // Another user's file of the same name is not the program's to remove.
    if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
        now - st.st_mtime > kStaleAfterSeconds) {
      ::unlink(path.c_str());
    }
  }
  ::closedir(dir);
}

// A name that no file has yet, made from the process, the time and a count.
std::string temporary_name(const std::string& target, unsigned attempt) {
  static unsigned counter = 0;
  struct timespec now;
  ::clock_gettime(CLOCK_REALTIME, &now);
  const unsigned long mix = static_cast<unsigned long>(now.tv_nsec) ^
                            (static_cast<unsigned long>(::getpid()) << 20) ^
                            (static_cast<unsigned long>(++counter) << 8) ^ attempt;
  char suffix[24];
  std::snprintf(suffix, sizeof suffix, "%08lx", mix & 0xFFFFFFFFul);
  return folder_of(target) + "/" + kTemporaryPrefix + name_of(target) + "-" + suffix;
}

}  // namespace

std::unique_ptr<AtomicFile> AtomicFile::create(const std::string& path, std::string* error) {
  std::string target, why;
  OldFile old;
  if (!resolve_target(path, target, old, why)) {
    if (error) *error = path + " cannot be written: " + why;
    return nullptr;
  }
  remove_stale_temporaries(folder_of(target));
  // The clean-up may have taken away a stale hidden name of the file, a
  // link a killed save left: its names are counted after it.
  struct stat now;
  if (old.mode >= 0 && ::stat(target.c_str(), &now) == 0)
    old.links = static_cast<long>(now.st_nlink);
  for (unsigned attempt = 0; attempt < 100; ++attempt) {
    const std::string temp = temporary_name(target, attempt);
    // A new file has 0644 less the umask; one that replaces a file is
    // private until it has that file's permissions.
    const mode_t create_mode = old.mode >= 0 ? 0600 : 0644;
    const int fd =
        ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, create_mode);
    if (fd < 0) {
      if (errno == EEXIST || errno == EINTR) continue;
      if (File::retry_open_after(errno, temp)) continue;
      if (error) *error = path + " cannot be written: " + std::strerror(errno);
      return nullptr;
    }
    if (old.mode >= 0) {
      // The replaced file's owner and group where the program may give
      // them (else the group alone), then its permissions.
      if (::fchown(fd, old.owner, old.group) != 0) {
        [[maybe_unused]] const int ignored = ::fchown(fd, static_cast<uid_t>(-1), old.group);
      }
      ::fchmod(fd, static_cast<mode_t>(old.mode));
    }
    return std::unique_ptr<AtomicFile>(
        new AtomicFile(File::adopt(fd, temp), temp, target, old.links));
  }
  if (error) *error = path + " cannot be written: no temporary name is free";
  return nullptr;
}

AtomicFile::AtomicFile(std::unique_ptr<File> file, std::string temp, std::string target,
                       long old_links)
    : file_(std::move(file)),
      temp_(std::move(temp)),
      target_(std::move(target)),
      old_links_(old_links) {}

AtomicFile::~AtomicFile() {
  if (committed_) return;
  file_.reset();
  ::unlink(temp_.c_str());
}

bool AtomicFile::write(const void* data, long bytes) {
  if (failed_ || finished_ || committed_ || !file_->write(data, bytes)) failed_ = true;
  return !failed_;
}

bool AtomicFile::finish() {
  if (finished_) return !failed_;
  finished_ = true;
  const bool flushed = !failed_ && file_->flush();
  const bool closed = file_->close();
  if (!flushed || !closed) failed_ = true;
  return !failed_;
}

bool AtomicFile::commit() {
  if (committed_) return true;
  if (!finish() || ::rename(temp_.c_str(), target_.c_str()) != 0) {
    failed_ = true;
    return false;
  }
  committed_ = true;
  // The rename itself reaches the disk with the folder.
  const int dir = ::open(folder_of(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

bool write_file_atomic(const std::string& path, const void* data, long bytes, std::string* error) {
  auto file = AtomicFile::create(path, error);
  if (!file) return false;
  if (file->write(data, bytes) && file->commit()) return true;
  if (error) *error = path + " could not be written";
  return false;
}

}  // namespace platform
