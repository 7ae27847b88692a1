// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/backed_up_save.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/atomic_file.h"
#include "platform/files.h"

namespace platform {
namespace {

constexpr long kLargestBackupCopy = 64L << 20;

// How the hidden names that backup's links are made under begin.
std::string link_name_start(const std::string& backup) {
  return kTemporaryPrefix + name_of(backup) + "-link";
}

// A hidden name beside backup for its link, free at the moment.
std::string link_name_for(const std::string& backup, int attempt) {
  return folder_of(backup) + "/" + link_name_start(backup) + std::to_string(::getpid()) + "-" +
         std::to_string(attempt);
}

// A save killed between making the backup's hidden link and renaming it
// over the backup leaves the link: a second name of the file that is the
// program's, not another name of the document. Removes those of the user's
// own that name file; how many were removed.
long remove_leftover_links(const std::string& file, const std::string& backup) {
  struct stat target;
  if (::stat(file.c_str(), &target) != 0) return 0;
  const std::string folder = folder_of(backup);
  const std::string start = link_name_start(backup);
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return 0;
  long removed = 0;
  while (const dirent* entry = ::readdir(dir)) {
    if (std::strncmp(entry->d_name, start.c_str(), start.size()) != 0) continue;
    const std::string path = folder + "/" + entry->d_name;
    struct stat st;
    if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
        st.st_dev == target.st_dev && st.st_ino == target.st_ino && ::unlink(path.c_str()) == 0) {
      ++removed;
    }
  }
  ::closedir(dir);
  return removed;
}

bool same_file(const std::string& a, const std::string& b) {
  struct stat sa, sb;
  return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

// The backup as a copy of the old file's bytes, written as any file is.
bool copy_to_backup(const std::string& file, const std::string& backup, std::string& why) {
  std::vector<uint8_t> bytes;
  bool cut = false;
  if (!read_whole_file(file, bytes, kLargestBackupCopy, &cut) || cut) {
    why = file + " cannot be read for its backup";
    return false;
  }
  return write_file_atomic(backup, bytes.data(), static_cast<long>(bytes.size()), &why);
}

// The backup as a second name of the old file, put over the old backup in
// one step; a copy where the file system has no such names.
bool make_backup(const std::string& file, const std::string& backup, bool by_copy,
                 std::string& why) {
  struct stat st;
  if (::lstat(backup.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    why = backup + " cannot be written: " +
          (S_ISDIR(st.st_mode) ? "it is a folder" : "it is not a regular file");
    return false;
  }
  if (by_copy) return copy_to_backup(file, backup, why);
  // Already its backup's name (a save that was killed after making it).
  if (same_file(file, backup)) return true;
  for (int attempt = 0; attempt < 10; ++attempt) {
    const std::string link = link_name_for(backup, attempt);
    if (::link(file.c_str(), link.c_str()) != 0) {
      if (errno == EEXIST) continue;
      if (errno == EPERM || errno == EMLINK || errno == EOPNOTSUPP || errno == EXDEV) {
        return copy_to_backup(file, backup, why);
      }
      why = backup + " cannot be written: " + std::strerror(errno);
      return false;
    }
    if (::rename(link.c_str(), backup.c_str()) != 0) {
      why = backup + " cannot be written: " + std::strerror(errno);
      ::unlink(link.c_str());
      return false;
    }
    return true;
  }
  why = backup + " cannot be written: no temporary name is free";
  return false;
}

// The new text into the file itself, for a file with other names.
bool write_in_place(const std::string& file, const void* data, long bytes, std::string& why) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    why = file + " cannot be written: " + std::strerror(errno);
    return false;
  }
  auto out = File::adopt(fd, file);
  const bool written = out->write(data, bytes) && ::ftruncate(fd, bytes) == 0 && out->flush();
  if (!out->close() || !written) {
    why = file + " could not be written";
    return false;
  }
  return true;
}

}  // namespace

bool save_with_backup(const std::string& path, const void* data, long bytes, BackupName backup_name,
                      SaveOutcome& outcome) {
  outcome = SaveOutcome{};
  std::string why;
  auto file = AtomicFile::create(path, &why);
  if (!file) {
    outcome.error = why;
    return false;
  }
  outcome.written = file->target();
  const std::string backup = backup_name(file->target());
  const bool backed_up_file = file->replaces_a_file() && backup != file->target();
  // A save killed between making the backup and renaming leaves the backup
  // as a second name of the file: that name is the backup's, not another
  // name of the document's. So is a hidden link a save killed sooner left.
  long links = file->old_links();
  if (links > 1 && same_file(outcome.written, backup)) --links;
  if (links > 1) links -= remove_leftover_links(outcome.written, backup);
  if (links > 1) {
    // Other names share the file: its backup is a copy, and the new text
    // goes into the file itself, which they see.
    file.reset();
    if (backed_up_file) {
      if (!make_backup(outcome.written, backup, true, why)) {
        outcome.error = why;
        return false;
      }
      outcome.backup = backup;
    }
    if (!write_in_place(outcome.written, data, bytes, why)) {
      outcome.error = why;
      return false;
    }
    return true;
  }
  if (!file->write(data, bytes) || !file->finish()) {
    outcome.error = path + " could not be written";
    return false;
  }
  if (backed_up_file) {
    if (make_backup(outcome.written, backup, false, why)) {
      outcome.backup = backup;
    } else {
      outcome.backup_error = why;
    }
  }
  if (!file->commit()) {
    outcome.error = path + " could not be written";
    return false;
  }
  return true;
}

bool is_read_only_file(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  // A read-only medium is not the file's own setting: its write error is
  // offered for retry where the save meets it.
  return (st.st_mode & 0222) == 0 || (::access(path.c_str(), W_OK) != 0 && errno == EACCES);
}

}  // namespace platform
