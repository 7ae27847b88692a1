// SPDX-License-Identifier: GPL-2.0-or-later
// The text area as the editor and practice show it: lines right-aligned
// with their vowel marks, a wrapped paragraph, a number typed digit by digit,
// the caret under the text, and a view scrolled on the EGA screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/editor/buffer_fixture.h"

namespace {

using editor_test::BufferScreen;
using editor_test::GivenLine;

std::string full_line() {
  std::string text;
  for (int i = 0; i < 13; ++i) text += "abc ";
  return text + "ab";
}

TEST(TextAreaGolden, TypingWithMarksWrapAndANumber) {
  BufferScreen screen;
  // Shalom olam with qamats and holam marks; then a line about to wrap.
  screen.fill({{"akuo guko", true, "\x9C \xA8   \xA8\x9C "}, {full_line()}});
  screen.go_to(2, static_cast<int>(full_line().size()));
  screen.type("c 2024");
  const std::string shot =
      screen.screen().save_png(harness::scratch_dir("editor-golden") + "a.png");
  EXPECT_EQ(harness::compare_with_golden(shot, "editor_text_vga"), "");
}

TEST(TextAreaGolden, ScrolledViewOnEgaWithThePracticeCaret) {
  BufferScreen screen(true);
  std::vector<GivenLine> lines;
  for (int i = 1; i <= 10; ++i) lines.push_back({"abc " + std::to_string(i)});
  screen.fill(lines);
  screen.view().set_caret_centred(true);
  screen.go_to(6, 1);
  screen.view().down();
  screen.view().down();
  const std::string shot =
      screen.screen().save_png(harness::scratch_dir("editor-golden") + "b.png");
  EXPECT_EQ(harness::compare_with_golden(shot, "editor_scroll_ega"), "");
}

}  // namespace
