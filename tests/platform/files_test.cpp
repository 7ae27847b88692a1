// SPDX-License-Identifier: GPL-2.0-or-later
// The file layer: counts that cannot be right are refused, not passed on.
#include "platform/files.h"

#include <gtest/gtest.h>

#include <cstring>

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

}  // namespace
