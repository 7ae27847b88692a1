// SPDX-License-Identifier: GPL-2.0-or-later
// A tiny file system of a test's own (a tmpfs of a given size), for full
// disks and read-only media, when the test may mount one.
#pragma once

#include <sys/mount.h>

#include <string>

#include "tests/harness/program_run.h"

namespace harness {

class TinyFileSystem {
 public:
  explicit TinyFileSystem(const std::string& options, const std::string& name = "tinyfs")
      : dir_(scratch_dir(name)) {
    mounted_ = ::mount("tmpfs", dir_.c_str(), "tmpfs", 0, options.c_str()) == 0;
  }
  ~TinyFileSystem() {
    if (mounted_) ::umount2(dir_.c_str(), MNT_DETACH);
  }
  TinyFileSystem(const TinyFileSystem&) = delete;
  TinyFileSystem& operator=(const TinyFileSystem&) = delete;
  bool mounted() const { return mounted_; }
  bool make_read_only() {
    return ::mount("tmpfs", dir_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
  }
  const std::string& dir() const { return dir_; }

 private:
  std::string dir_;
  bool mounted_ = false;
};

}  // namespace harness
