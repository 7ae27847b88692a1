// SPDX-License-Identifier: GPL-2.0-or-later
// Any passage file, typed over with any keys, keeps the passage sound: wrong
// characters inserted and deleted, the cursor moved and paged, never past a
// line or the line table, the marks asked only of the letter at the cursor.
// The input's last bytes are the keys (as many as its first byte says, at
// most 48); the rest is the file. The first byte also says whether the
// marks are typed too; then the bytes 128 to 247 are AltGr keys.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "display/keyboard_map.h"
#include "display/text_draw.h"
#include "document/document_file.h"
#include "editor/document_file.h"
#include "lessons/document_messages.h"
#include "lessons/passages/passage_practice.h"
#include "tests/harness/headless_screen.h"
#include "toolkit/key_input.h"

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

// Arrows, Page Down, Del, the word moves and Home, for the highest bytes.
constexpr uint16_t kExtendedScans[] = {75, 77, 80, 81, 83, 115, 116, 71};
constexpr int kFirstExtendedByte = 256 - 8;
// Each wrong key sounds for 150 ms of the screen's clock, which a
// script-less screen gives ten seconds: the keys stay well inside them.
constexpr size_t kMostKeys = 48;

toolkit::Key key_of_byte(uint8_t b, bool marks) {
  if (b >= kFirstExtendedByte) return {0, kExtendedScans[b - kFirstExtendedByte]};
  if (marks && b >= 128) return {0, static_cast<uint16_t>(toolkit::kAltGrKeys + (b - 128))};
  return {b, 0};
}

void check_passage(const doc::Document& passage, const lessons::TextView& view) {
  using namespace doc;
  const int line_count = passage.line_count();
  const int top = view.top_line(), bottom = view.bottom_line(), current = view.cursor().line;
  check(line_count >= 1 && line_count <= kMaxLines);
  check(top >= 1 && top <= current && current <= bottom);
  check(bottom <= line_count && bottom - top < view.visible_rows());
  for (int i = 1; i <= line_count; ++i) {
    const TextLine& line = passage.line(i);
    check(line.length >= 0 && line.length <= kMaxLineLength);
    check(carries_line_end(line) && line.vowel_length == line.length);
  }
}

const std::string& passage_path() {
  static const std::string path =
      "/tmp/kaviron-practice-fuzz-" + std::to_string(::getpid()) + ".KAV";
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const size_t key_count = std::min<size_t>(data[0] % (kMostKeys + 1), size - 1);
  const bool marks = (data[0] / (kMostKeys + 1)) % 2 == 1;
  const size_t file_size = size - 1 - key_count;
  std::ofstream(passage_path(), std::ios::binary)
      .write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(file_size));

  // A fresh screen each time: the clock starts again, so the tones of wrong
  // keys never run a script-less screen out of time.
  harness::HeadlessScreen screen;
  lessons::prepare_text_area();
  doc::Document passage;
  if (!doc::read_document(passage, passage_path(), lessons::document_messages())) return 0;
  hebrew::set_text_colors(7, 0);
  lessons::PracticeRun run(passage, 278);
  run.set_marks_typed(marks);
  run.view().redraw();
  lessons::PracticeTally tally;
  std::vector<lessons::JudgedKey> judged;
  for (size_t i = 0; i < key_count && !tally.finished; ++i) {
    const int keystrokes = tally.keystrokes;
    judged.clear();
    run.judge_key(key_of_byte(data[1 + file_size + i], marks), tally, judged);
    check_passage(passage, run.view());
    check(run.marks_left().empty() || (marks && !tally.finished));
    check(judged.size() <= static_cast<size_t>(tally.keystrokes - keystrokes));
  }
  check(tally.errors <= tally.keystrokes);
  return 0;
}
