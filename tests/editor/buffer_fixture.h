// SPDX-License-Identifier: GPL-2.0-or-later
// A headless screen with the editor's document and view set up on it as the
// editor sets them up, and helpers that fill the document, type into it,
// edit it as the editor's keys do and describe it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "display/keyboard_map.h"
#include "display/screen_font.h"
#include "display/text_draw.h"
#include "document/document.h"
#include "document/document_file.h"
#include "document/mark_edits.h"
#include "editor/document_file.h"
#include "editor/editor_session.h"
#include "lessons/document_messages.h"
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

// A line as text: its keys and "|h" or "|s" for its line end ("|-" for a
// piece without one).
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

// The line a test gives, as a document line with its width measured.
inline doc::TextLine line_of(const GivenLine& given) {
  doc::TextLine line = {};
  const std::vector<uint8_t> codes = codes_of(given.keys);
  EXPECT_LE(codes.size(), size_t{doc::kMaxLineLength});
  std::copy(codes.begin(), codes.end(), line.text);
  line.length = static_cast<int16_t>(codes.size());
  line.text[line.length] = given.hard ? doc::kHardLineEnd : doc::kSoftLineEnd;
  std::memset(line.vowels, doc::kNoMark, codes.size());
  if (!given.vowels.empty()) {
    EXPECT_EQ(given.vowels.size(), codes.size());
    std::copy(given.vowels.begin(), given.vowels.end(), line.vowels);
  }
  line.vowel_length = line.length;
  doc::measure_line(line);
  return line;
}

class BufferScreen {
 public:
  explicit BufferScreen(bool ega = false, const std::string& script = "")
      : script_(make_script(script)), screen_(ega, script_) {
    toolkit::init_toolkit_geometry();
    session_ = std::make_unique<editor::EditorSession>(kept_, printer_);
    view().set_area_bottom(ega ? 207 : 278);
    view().clear();
    view().show_caret();
  }
  BufferScreen(const BufferScreen&) = delete;
  BufferScreen& operator=(const BufferScreen&) = delete;

  harness::HeadlessScreen& screen() { return screen_; }
  const std::string& dir() const { return dir_; }
  editor::EditorSession& session() { return *session_; }
  doc::Document& document() { return session_->document; }
  lessons::TextView& view() { return session_->view; }
  doc::Cursor& cursor() { return view().cursor(); }
  doc::TextLine& cut_line() { return kept_.cut_line; }
  const doc::TextLine& line(int index) { return document().line(index); }
  int line_count() { return document().line_count(); }

  // Replaces the document with these lines, the cursor at (line 1, column
  // 0), and draws the text area.
  void fill(const std::vector<GivenLine>& lines) {
    std::vector<doc::TextLine> records;
    for (const GivenLine& given : lines) records.push_back(line_of(given));
    view().hide_caret();
    ASSERT_TRUE(document().assign(records));
    view().go_to_start();
    view().redraw();
  }

  // Puts the cursor on a line of the document at a column; with row given,
  // the view is moved so that the line stands on that text row.
  void go_to(int line, int col, int row = 0) {
    lessons::TextView& v = view();
    const int rows = v.visible_rows();
    if (row > 0 || line < v.top_line() || line > v.top_line() + rows - 1) {
      const int top = std::max(1, line - (row > 0 ? row : rows) + 1);
      v.hide_caret();
      cursor().line = top;
      cursor().col = 0;
      v.show_from(top);
    }
    v.place(line - v.top_line() + 1, col);
  }

  // The document file read into the document, the view at its start (the
  // editor then draws it again); and the document written to its file.
  bool read(const std::string& path) {
    if (!doc::read_document(document(), path, lessons::document_messages())) return false;
    view().go_to_start();
    return true;
  }
  bool write() { return editor::write_document(document()); }

  // An edit at the cursor, shown as the editor shows it.
  template <typename Edit>
  void edit(Edit make_edit) {
    editor::show_edit(session(), make_edit(document(), cursor()));
  }
  void insert_char(uint8_t code, uint8_t vowel = doc::kNoMark) {
    edit([&](doc::Document& d, doc::Cursor& c) {
      return d.insert_char(c, code, vowel, view().rules());
    });
  }
  void type(const std::string& keys) {
    for (uint8_t code : codes_of(keys)) insert_char(code);
  }
  void delete_char() {
    edit([&](doc::Document& d, doc::Cursor& c) { return d.delete_char(c, kept_.cut_line); });
  }
  void split_line() {
    edit([](doc::Document& d, doc::Cursor& c) { return d.split_line(c); });
  }
  void cut_tail() {
    edit([&](doc::Document& d, doc::Cursor& c) { return d.cut_tail(c, kept_.cut_line); });
  }
  void cut_head() {
    edit([&](doc::Document& d, doc::Cursor& c) { return d.cut_head(c, kept_.cut_line); });
  }
  void paste_line() {
    edit([&](doc::Document& d, doc::Cursor& c) { return d.paste_line(c, kept_.cut_line); });
  }
  void delete_line() {
    edit([&](doc::Document& d, doc::Cursor& c) { return d.delete_line(c, kept_.cut_line); });
  }
  void set_vowel(const doc::VowelSet& set) {
    edit([&](doc::Document& d, doc::Cursor& c) { return d.set_vowel(c, set); });
  }
  void toggle_dagesh() {
    edit([](doc::Document& d, doc::Cursor& c) { return d.toggle_dagesh(c); });
  }
  void toggle_shin_dot() {
    edit([](doc::Document& d, doc::Cursor& c) { return d.toggle_shin_dot(c); });
  }
  void remove_mark() {
    edit([](doc::Document& d, doc::Cursor& c) { return d.remove_mark(c); });
  }
  void put_mark(uint8_t mark) {
    edit([mark](doc::Document& d, doc::Cursor& c) { return d.put_mark(c, mark); });
  }

  // The document as text: each line's keys and its line end, lines
  // separated by " / ".
  std::string describe() {
    std::string out;
    for (int i = 1; i <= line_count(); ++i) {
      if (i > 1) out += " / ";
      out += describe_line(line(i));
    }
    return out;
  }
  std::string describe_cursor() {
    return std::to_string(cursor().line) + ":" + std::to_string(cursor().col);
  }

  // What every line and the view must satisfy after any operation.
  void expect_invariants() {
    const lessons::TextView& v = view();
    ASSERT_GE(line_count(), 1);
    ASSERT_LE(line_count(), doc::kMaxLines);
    EXPECT_GE(cursor().line, v.top_line());
    EXPECT_LE(cursor().line, v.bottom_line());
    EXPECT_GE(v.top_line(), 1);
    EXPECT_LE(v.bottom_line() - v.top_line() + 1, v.visible_rows());
    EXPECT_LE(v.bottom_line(), line_count());
    for (int i = 1; i <= line_count(); ++i) {
      const doc::TextLine& l = line(i);
      EXPECT_EQ(l.vowel_length, l.length) << "line " << i;
      EXPECT_LE(l.length, doc::length_limit_for(doc::line_end_of(l))) << "line " << i;
      EXPECT_TRUE(doc::carries_line_end(l)) << "line " << i;
      EXPECT_EQ(l.text[l.length + 1], 0) << "line " << i;
      EXPECT_EQ(l.width, hebrew::display_text_width(l.text)) << "line " << i;
    }
  }

  // The screen must look exactly as a full redraw of the text area draws it.
  void expect_in_step(const std::string& what) {
    const platform::Frame& f = platform::frame();
    const std::vector<uint8_t> before(f.pixels, f.pixels + f.width * f.height);
    const bool shown = view().caret_shown();
    view().redraw();
    if (!shown) view().hide_caret();
    const std::vector<uint8_t> after(f.pixels, f.pixels + f.width * f.height);
    int differing = 0, first = -1;
    for (size_t i = 0; i < before.size(); ++i) {
      if (before[i] != after[i]) {
        if (first < 0) first = static_cast<int>(i);
        ++differing;
      }
    }
    EXPECT_EQ(differing, 0) << what << ": " << differing
                            << " pixels differ from a redraw, first at (" << first % f.width << ", "
                            << first / f.width << ")";
  }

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
  editor::EditorMemory kept_;
  printing::PrinterChoice printer_;
  std::unique_ptr<editor::EditorSession> session_;
};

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

// Milliseconds of the program's clock an action took: every refusal flashes
// the screen for 200 of them.
template <typename Action>
int flashes_during(Action action) {
  const int64_t before = platform::now_ms();
  action();
  return static_cast<int>((platform::now_ms() - before) / 200);
}

}  // namespace editor_test
