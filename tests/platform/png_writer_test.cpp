// SPDX-License-Identifier: GPL-2.0-or-later
// Screenshots: a write that fails leaves neither a picture nor its temporary file.
#include "platform/png_writer.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <memory>

#include "tests/harness/program_run.h"

namespace {

TEST(PngWriter, AFileTooLargeForTheDiskLeavesNothingBehind) {
  const std::string dir = harness::scratch_dir("png-full");
  const std::string path = dir + "shot.png";
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Files may grow to 100 bytes only, as on a disk that is nearly full.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{100, 100};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    auto frame = std::make_unique<platform::Frame>();
    ::_exit(platform::write_frame_png(*frame, path) ? 1 : 0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the failed write was reported as done";
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

}  // namespace
