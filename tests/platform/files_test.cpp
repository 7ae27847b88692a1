// SPDX-License-Identifier: GPL-2.0-or-later
// The file layer: counts that cannot be right are refused, not passed on;
// whole files read up to a limit without taking the limit's room.
#include "platform/files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "tests/harness/program_run.h"

namespace {

TEST(Files, ANegativeCountIsAnErrorAndTouchesNoBuffer) {
  const std::string dir = harness::scratch_dir("files-negative");
  harness::write_text_file(dir + "sixteen", "0123456789abcdef");
  auto in = platform::File::open(dir + "sixteen", platform::File::Mode::kRead);
  ASSERT_TRUE(in);
  char buffer[32];
  std::memset(buffer, 'x', sizeof buffer);
  EXPECT_EQ(in->read(buffer + 28, -1), -1);
  EXPECT_EQ(std::string(buffer, sizeof buffer), std::string(32, 'x'));
  EXPECT_EQ(in->read(buffer, 4), 4);  // the file is still read from its start

  auto out = platform::File::open(dir + "written", platform::File::Mode::kWrite);
  ASSERT_TRUE(out);
  EXPECT_FALSE(out->write("abc", -3));
  EXPECT_FALSE(out->close());
}

TEST(Files, AWholeFileIsReadUpToItsLimitInRoomSizedFromTheFile) {
  const std::string dir = harness::scratch_dir("files-whole");
  struct Case {
    size_t bytes;
    long max_bytes;
  };
  for (const Case c : {Case{0, 16}, Case{15, 16}, Case{16, 16}, Case{17, 16}, Case{100, 16},
                       Case{20000, 32L << 20}, Case{5, 0}}) {
    std::string text;
    for (size_t i = 0; i < c.bytes; ++i) text += static_cast<char>('a' + i % 26);
    harness::write_text_file(dir + "f", text);
    std::vector<uint8_t> contents{'x'};  // what a read replaces
    bool cut = true;
    const std::string what =
        std::to_string(c.bytes) + " bytes, at most " + std::to_string(c.max_bytes);
    ASSERT_TRUE(platform::read_whole_file(dir + "f", contents, c.max_bytes, &cut)) << what;
    const size_t kept = std::min(c.bytes, static_cast<size_t>(c.max_bytes));
    EXPECT_EQ(std::string(contents.begin(), contents.end()), text.substr(0, kept)) << what;
    EXPECT_EQ(cut, c.bytes > kept) << what;
    EXPECT_LE(contents.capacity(), c.bytes + 1) << what << ": room for the file, not the limit";
  }
  std::vector<uint8_t> contents{1};
  EXPECT_FALSE(platform::read_whole_file(dir + "missing", contents, 16));
  EXPECT_TRUE(contents.empty());
  EXPECT_FALSE(platform::read_whole_file(dir, contents, 16)) << "a folder is no file";
}

TEST(Files, AFileLongerThanItSaysIsReadWholeAndStillStopsAtTheLimit) {
  // The kernel's files give their length as 0 and hold more.
  const std::string path = "/proc/self/maps";
  ASSERT_EQ(platform::File::open(path, platform::File::Mode::kRead)->size(), 0);
  std::vector<uint8_t> contents;
  bool cut = true;
  ASSERT_TRUE(platform::read_whole_file(path, contents, 1L << 24, &cut));
  EXPECT_FALSE(cut);
  ASSERT_GT(contents.size(), 8192u) << "more than the least growth of the buffer";
  EXPECT_EQ(contents.back(), '\n');
  ASSERT_TRUE(platform::read_whole_file(path, contents, 9000, &cut));
  EXPECT_TRUE(cut);
  EXPECT_EQ(contents.size(), 9000u);
}

}  // namespace
