// SPDX-License-Identifier: GPL-2.0-or-later
// Where the program looks for its files.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>

#include "platform/platform.h"
#include "platform/program_dirs.h"
#include "shell/program_paths.h"
#include "tests/harness/headless_screen.h"
#include "tests/harness/program_run.h"

namespace {

// Checks which folders set_program_dirs picks for the program's data, its fonts and the files it
// keeps. A test first calls start_with_dir, which gives a fresh headless screen the wanted program
// folder, and then set_program_dirs with the path of the executable. The results are read from the
// globals in platform, so the order of these two calls matters.
class ProgramDirs : public ::testing::Test {
 protected:
  void start_with_dir(const std::string& dir) {
    // The old screen must go first: assigning directly would build the new one while the old one
    // was still alive.
    screen_.reset();
    screen_ =
        std::make_unique<harness::HeadlessScreen>(harness::HeadlessOptions{.program_dir = dir});
  }
  void TearDown() override { screen_.reset(); }

 private:
  std::unique_ptr<harness::HeadlessScreen> screen_;
};

TEST_F(ProgramDirs, FontsDirIsTheFontsFolderWhenItExistsElseProgramDir) {
  const std::string dir = harness::scratch_dir("dirs-plain");
  start_with_dir(dir);
  shell::set_program_dirs("/somewhere/kaviron");
  EXPECT_EQ(platform::program_dir, dir);
  EXPECT_EQ(platform::fonts_dir, dir);

  std::filesystem::create_directory(dir + "FONTS");
  // The folders are worked out during the call, so a new FONTS folder counts only after calling
  // again.
  shell::set_program_dirs("/somewhere/kaviron");
  EXPECT_EQ(platform::fonts_dir, dir + "FONTS/");
}

TEST_F(ProgramDirs, WithoutDirTheProgramsOwnDirectoryServesWhenItHoldsTheData) {
  const std::string dir = harness::scratch_dir("dirs-exe");
  harness::write_text_file(dir + "KAVIRON.HLP", "");
  start_with_dir("");
  shell::set_program_dirs(dir + "kaviron");
  EXPECT_EQ(platform::program_dir, dir);
}

TEST_F(ProgramDirs, KeptFilesGoToTheConfigDirectoryWhenProgramDirIsReadOnly) {
  if (::geteuid() == 0) GTEST_SKIP() << "root can write anywhere";
  const std::string dir = harness::scratch_dir("dirs-readonly");
  std::filesystem::permissions(
      dir, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  start_with_dir(dir);
  shell::set_program_dirs(dir + "kaviron");
  // rfind with position 0 gives 0 only when the path begins with dir, so any other value means
  // another folder.
  EXPECT_NE(platform::kept_file_write_path("KAVIRON.INI").rfind(dir, 0), 0u);
  std::filesystem::permissions(dir, std::filesystem::perms::owner_all);
}

TEST(ProgramPath, TheRunningExecutableIsFoundWithADotStepRemoved) {
  const std::string path = shell::resolve_program_path("kaviron_tests");
  EXPECT_TRUE(std::filesystem::exists(path)) << path;
  EXPECT_EQ(path.find("/./"), std::string::npos);
}

}  // namespace
