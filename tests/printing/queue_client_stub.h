// SPDX-License-Identifier: GPL-2.0-or-later
// A stand-in for the CUPS client programs (lp, lpr) first on PATH while it
// lives: a shell script that keeps its arguments, one a line, and what it
// read, and notes when it has read the whole job.
#pragma once

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/files.h"
#include "tests/harness/program_run.h"

namespace printing_test {

class QueueClientStub {
 public:
  explicit QueueClientStub(const std::string& dir, int exit_code = 0)
      : bin_(dir + "bin/"), dir_(dir) {
    std::filesystem::create_directories(bin_);
    for (const char* name : {"lp", "lpr"}) {
      harness::write_text_file(
          bin_ + name, "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > " + dir +
                           "client.args\n/bin/cat > " + dir + "client.input && echo done > " + dir +
                           "client.done\nexit " + std::to_string(exit_code) + "\n");
      ::chmod((bin_ + name).c_str(), 0755);
    }
    const char* path = std::getenv("PATH");
    old_path_ = path ? path : "";
    ::setenv("PATH", (bin_ + ":" + old_path_).c_str(), 1);
  }
  ~QueueClientStub() { ::setenv("PATH", old_path_.c_str(), 1); }
  QueueClientStub(const QueueClientStub&) = delete;
  QueueClientStub& operator=(const QueueClientStub&) = delete;

  std::string args() const { return harness::read_text_file(dir_ + "client.args"); }
  std::string input() const { return harness::read_text_file(dir_ + "client.input"); }
  bool done() const { return platform::path_exists(dir_ + "client.done"); }

 private:
  std::string bin_, dir_, old_path_;
};

}  // namespace printing_test
