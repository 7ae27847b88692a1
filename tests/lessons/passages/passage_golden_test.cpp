// SPDX-License-Identifier: GPL-2.0-or-later
// A shipped passage drawn as the text area draws a document: each line
// right-aligned at the text area's right end, 32 pixels apart, with its
// vowel row; Psalm 23 in the block font above, in the script font below.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/kit.h"
#include "display/screen_font.h"
#include "display/text_draw.h"
#include "platform/files.h"
#include "tests/harness/golden.h"
#include "tests/harness/headless_screen.h"

namespace {

struct Entry {
  std::string text, vowels;
};

// The line entries of a document file (well-formed; checked elsewhere).
std::vector<Entry> read_entries(const std::string& path) {
  std::vector<uint8_t> bytes;
  EXPECT_TRUE(platform::read_whole_file(path, bytes, 1 << 20));
  const std::string file(bytes.begin(), bytes.end());
  std::vector<Entry> entries;
  for (size_t at = 0; at < file.size();) {
    const size_t text_end = file.find('\n', at), row_end = file.find('\n', text_end + 1);
    const bool hard = text_end > at && file[text_end - 1] == '\r';
    entries.push_back({file.substr(at, text_end - at - (hard ? 1 : 0)),
                       file.substr(text_end + 1, row_end - text_end - 1)});
    at = row_end + 1;
  }
  return entries;
}

void draw_lines(const std::vector<Entry>& entries, int first_row) {
  constexpr int kTextRight = 632, kLineHeight = 32;
  for (size_t i = 0; i < entries.size(); ++i) {
    const int y = (first_row + static_cast<int>(i)) * kLineHeight;
    const auto* text = reinterpret_cast<const uint8_t*>(entries[i].text.c_str());
    kit::moveto(kTextRight, y);
    hebrew::draw_display_text(text);
    kit::moveto(kTextRight, y);
    hebrew::draw_display_vowel_row(text, entries[i].vowels.c_str());
  }
}

TEST(PassageGolden, Psalm23InBothFonts) {
  harness::HeadlessScreen screen;
  hebrew::reset_text_state();
  const std::vector<Entry> psalm =
      read_entries(std::string(KAVIRON_SOURCE_DIR) + "/data/PSALM23.KAV");
  ASSERT_EQ(psalm.size(), 7u);
  draw_lines(psalm, 0);
  hebrew::select_screen_font(&hebrew::script_font);
  draw_lines(psalm, 7);
  hebrew::reset_screen_font();
  const std::string path = screen.save_png(::testing::TempDir() + "passage_psalm23.png");
  EXPECT_EQ(harness::compare_with_golden(path, "passage_psalm23"), "");
}

}  // namespace
