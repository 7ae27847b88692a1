// SPDX-License-Identifier: GPL-2.0-or-later
// The one way the program writes a file that must be whole or not there:
// the bytes go to a new temporary file, created exclusively beside the
// target (never through a link planted at its name), which is flushed to the
// disk and renamed over the target only when everything was written. On any
// failure, or when the writer is dropped without committing, the temporary
// file is removed and the target is left as it was.
//
// A file that is replaced keeps its permissions and, where the program may
// set them, its owner and group.
//
// A target that is a symbolic link keeps being one: the file it points to is
// written, by the same method, in that file's folder. Links are followed as
// the kernel's protected-links rule would: a link in a shared sticky folder
// (such as /tmp) that belongs neither to the program's user nor to the
// folder's owner is refused. A target that is not a regular file (a device,
// a pipe, a folder) is refused and nothing is touched.
#pragma once

#include <memory>
#include <string>

#include "platform/files.h"

namespace platform {

class AtomicFile {
 public:
  // A writer for path, or null with a message in *error (when given) saying
  // why the file cannot be written.
  static std::unique_ptr<AtomicFile> create(const std::string& path, std::string* error = nullptr);
  ~AtomicFile();  // without a commit the temporary file goes
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  bool write(const void* data, long bytes);
  // Flushes the new file to the disk and closes it, without putting it in
  // place yet; false when anything written was lost.
  bool finish();
  // Finishes the file and puts it in place of the target. False when
  // anything failed; the target is then as it was before.
  bool commit();

  // The file that is written: the target, or the file a link names.
  const std::string& target() const { return target_; }
  // Whether a file is there to be replaced, and how many names it has.
  bool replaces_a_file() const { return old_links_ > 0; }
  long old_links() const { return old_links_; }

 private:
  AtomicFile(std::unique_ptr<File> file, std::string temp, std::string target, long old_links);
  std::unique_ptr<File> file_;
  std::string temp_;
  std::string target_;
  long old_links_ = 0;
  bool failed_ = false;
  bool finished_ = false;
  bool committed_ = false;
};

// The folder of a path ("." for a bare name, "/" for the root's files) and
// the name in it.
std::string folder_of(const std::string& path);
std::string name_of(const std::string& path);

// The whole of data as the file at path, by the method above.
bool write_file_atomic(const std::string& path, const void* data, long bytes,
                       std::string* error = nullptr);

// Temporary files of this method are hidden and named with this prefix; any
// older than a minute in a folder were left by a run that was killed, and
// the next write in that folder removes those that belong to the program's
// user.
constexpr const char* kTemporaryPrefix = ".kaviron-tmp-";

}  // namespace platform
