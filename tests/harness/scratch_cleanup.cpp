// SPDX-License-Identifier: GPL-2.0-or-later
// The scratch folders of a test run (under the system's temporary folder,
// one per test process) are removed when every test passed, and kept for a
// look when one failed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

class ScratchCleanup : public testing::Environment {
 public:
  void TearDown() override {
    const testing::UnitTest* run = testing::UnitTest::GetInstance();
    if (run->failed_test_count() > 0) return;
    std::error_code ignored;
    std::filesystem::remove_all(std::filesystem::temp_directory_path() /
                                    ("kaviron-test-" + std::to_string(::getpid())),
                                ignored);
  }
};

const testing::Environment* const kScratchCleanup =
    testing::AddGlobalTestEnvironment(new ScratchCleanup);

}  // namespace
