// SPDX-License-Identifier: GPL-2.0-or-later
// A headless screen with the text buffer set up on it as the editor sets it
// up, and helpers that fill the buffer, type into it and describe it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "display/keyboard_map.h"
#include "display/screen_font.h"
#include "display/text_draw.h"
#include "editor/line_edit.h"
#include "editor/line_records.h"
#include "editor/text_area.h"
#include "editor/text_buffer.h"
#include "platform/platform.h"
#include "tests/harness/golden.h"
#include "tests/harness/headless_screen.h"
#include "tests/harness/program_run.h"
#include "tests/toolkit/toolkit_fixture.h"
#include "toolkit/toolkit_style.h"

namespace editor_test {

// A line as a test writes it: its key string (Hebrew letters by the keys
// that type them, digits, space and '!' as themselves) and whether it ends a
// paragraph.
struct GivenLine {
  std::string keys;
  bool hard = false;
  std::string vowels = {};  // one byte per key; empty: no marks
};

inline std::vector<uint8_t> codes_of(const std::string& keys) {
  std::vector<uint8_t> codes;
  for (char c : keys) codes.push_back(keymap::display_code_of(static_cast<uint8_t>(c)));
  return codes;
}

// The buffer as text: each line's keys and "|h" or "|s" for its line end,
// lines separated by " / ".
inline std::string describe_line(const doc::TextLine& line) {
  std::string out;
  for (int i = 0; i < line.length; ++i) {
    const uint8_t code = line.text[i];
    char key = static_cast<char>(code);
    if (code >= 128) {
      // The letter keys in lower case, as tests type them.
      key = static_cast<char>(keymap::key_for_display_code(code));
      if (key >= 'A' && key <= 'Z') key = static_cast<char>(key - 'A' + 'a');
    }
    out += key;
  }
  const uint8_t end = doc::line_end_of(line);
  out += end == doc::kHardLineEnd ? "|h" : end == doc::kSoftLineEnd ? "|s" : "|-";
  return out;
}
inline std::string describe_buffer() {
  std::string out;
  for (int i = 1; i <= editor::line_count; ++i) {
    if (i > 1) out += " / ";
    out += describe_line(editor::line_at(i));
  }
  return out;
}
inline std::string describe_cursor() {
  return std::to_string(editor::current_line) + ":" + std::to_string(editor::cursor_col);
}

// What every line must satisfy after any operation.
inline void expect_invariants() {
  using namespace editor;
  using namespace doc;
  ASSERT_GE(line_count, 1);
  ASSERT_LE(line_count, kMaxLines);
  EXPECT_GE(current_line, 1);
  EXPECT_LE(current_line, line_count);
  EXPECT_EQ(current_line, top_line + cursor_row - 1);
  EXPECT_GE(cursor_row, 1);
  EXPECT_LE(bottom_line - top_line + 1, visible_rows);
  EXPECT_LE(bottom_line, line_count);
  EXPECT_GE(bottom_line, top_line);
  for (int i = 1; i <= line_count; ++i) {
    ASSERT_NE(line_table[i], nullptr) << "line " << i;
    const TextLine& line = line_at(i);
    EXPECT_EQ(line.vowel_length, line.length) << "line " << i;
    EXPECT_LE(line.length, length_limit_for(line_end_of(line))) << "line " << i;
    EXPECT_TRUE(carries_line_end(line)) << "line " << i;
    EXPECT_EQ(line.text[line.length + 1], 0) << "line " << i;
    EXPECT_EQ(line.width, hebrew::display_text_width(line.text)) << "line " << i;
  }
}

class BufferScreen {
 public:
  explicit BufferScreen(bool ega = false, const std::string& script = "")
      : script_(make_script(script)), screen_(ega, script_) {
    toolkit::init_toolkit_geometry();
    keymap::build_keyboard_map();
    editor::text_area_bottom = ega ? 207 : 278;
    editor::init_text_area();
    editor::new_document();
  }
  BufferScreen(const BufferScreen&) = delete;
  BufferScreen& operator=(const BufferScreen&) = delete;

  harness::HeadlessScreen& screen() { return screen_; }
  const std::string& dir() const { return dir_; }

 private:
  std::string make_script(const std::string& text) {
    if (text.empty()) return "";
    dir_ = harness::scratch_dir("editor-" + std::to_string(++serial_));
    std::string t = text;
    for (size_t at = t.find("$DIR/"); at != std::string::npos; at = t.find("$DIR/")) {
      t.replace(at, 5, dir_);
    }
    harness::write_text_file(dir_ + "script.keys", t);
    return dir_ + "script.keys";
  }

  static inline int serial_ = 0;
  std::string dir_;
  std::string script_;
  harness::HeadlessScreen screen_;
};

// Replaces the buffer with these lines, the cursor at (line 1, column 0),
// and draws the text area.
inline void fill_buffer(const std::vector<GivenLine>& lines) {
  using namespace editor;
  using namespace doc;
  hide_cursor();
  release_all_lines();
  line_count = 0;
  for (const GivenLine& given : lines) {
    TextLine* line = allocate_line();
    ASSERT_NE(line, nullptr);
    const std::vector<uint8_t> codes = codes_of(given.keys);
    ASSERT_LE(codes.size(), size_t{kMaxLineLength});
    std::copy(codes.begin(), codes.end(), line->text);
    line->length = static_cast<int16_t>(codes.size());
    line->text[line->length] = given.hard ? kHardLineEnd : kSoftLineEnd;
    line->text[line->length + 1] = 0;
    std::memset(line->vowels, kNoMark, codes.size());
    if (!given.vowels.empty()) {
      ASSERT_EQ(given.vowels.size(), codes.size());
      std::copy(given.vowels.begin(), given.vowels.end(), line->vowels);
    }
    line->vowels[codes.size()] = 0;
    line->vowel_length = line->length;
    measure_line(*line);
    line_table[++line_count] = line;
  }
  top_line = 1;
  bottom_line = std::min(line_count, visible_rows);
  cursor_row = 1;
  cursor_col = 0;
  redraw_text_area();
}

// Puts the cursor on a line of the document at a column; with row given,
// the view is moved so that the line stands on that text row.
inline void go_to(int line, int col, int row = 0) {
  using namespace editor;
  using namespace doc;
  if (row > 0 || line < top_line || line > top_line + visible_rows - 1) {
    top_line = std::max(1, line - (row > 0 ? row : visible_rows) + 1);
    bottom_line = std::min(top_line + visible_rows - 1, line_count);
    cursor_row = 1;
    cursor_col = 0;
    redraw_text_area();
  }
  place_cursor(line - top_line + 1, col);
}

inline void type_keys(const std::string& keys) {
  for (uint8_t code : codes_of(keys)) editor::insert_char(code, doc::kNoMark);
}

// Repeats a key string until the line of that text would pass width.
inline std::string keys_up_to_width(const std::string& unit, int width) {
  std::string out;
  for (;;) {
    const std::vector<uint8_t> codes = codes_of(out + unit);
    int w = 0;
    for (uint8_t c : codes) w += hebrew::glyph_width(c);
    if (w > width) return out;
    out += unit;
  }
}

// The screen must look exactly as a full redraw of the text area draws it:
// the operations update the rows piece by piece.
inline void expect_in_step(const std::string& what) {
  const platform::Frame& f = platform::frame();
  const std::vector<uint8_t> before(f.pixels, f.pixels + f.width * f.height);
  const bool shown = editor::cursor_shown;
  editor::redraw_text_area();
  if (!shown) editor::hide_cursor();
  const std::vector<uint8_t> after(f.pixels, f.pixels + f.width * f.height);
  int differing = 0, first = -1;
  for (size_t i = 0; i < before.size(); ++i) {
    if (before[i] != after[i]) {
      if (first < 0) first = static_cast<int>(i);
      ++differing;
    }
  }
  EXPECT_EQ(differing, 0) << what << ": " << differing << " pixels differ from a redraw, first at ("
                          << first % f.width << ", " << first / f.width << ")";
}

// Milliseconds of the program's clock an action took: every refusal flashes
// the screen for 200 of them.
template <typename Action>
int flashes_during(Action action) {
  const int64_t before = platform::now_ms();
  action();
  return static_cast<int>((platform::now_ms() - before) / 200);
}

}  // namespace editor_test
