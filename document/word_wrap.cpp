// SPDX-License-Identifier: GPL-2.0-or-later
// Word wrap: when a typed character would make its line too wide, the last
// word moves on, to the front of the next line of the same paragraph or onto
// a new line, and the cursor follows it when it stood in that word.
#include "document/line_edit.h"

namespace doc {
namespace {

bool ends_in_space(const TextLine& line) {
  return line.length > 0 && line.text[line.length - 1] == kSpace;
}

enum class Wrap { kPlaced, kNotPlaced, kRefused };

}  // namespace

// Splits the current line at the cursor; the tail goes to the next line.
// False when a new line was needed and refused.
bool LineEdit::split_at_cursor() {
  TextLine work = {};
  if (is_hard_ended(here())) {
    // The tail ends the paragraph now, on a line of its own.
    cut_tail(work, CutMode::kSoft);
    drop_trailing_space(here());
    if (!insert_line_after()) return false;
    paste_line(work);
    TextLine& tail = here();
    tail.text[tail.length] = line_end_of(work);
    return true;
  }
  if (cur_.line == line_count()) {
    const int line = cur_.line;
    const int col = cur_.col;
    if (!insert_line_after()) return false;
    go(line, col);
  }
  cut_tail(work, CutMode::kKeep);
  drop_trailing_space(here());
  add_trailing_space(work);
  const TextLine& next = at(cur_.line + 1);
  if (work.width + next.width <= kMaxLineWidth &&
      work.length + next.length <= length_limit_for(line_end_of(next))) {
    down();
    home();
    paste_line(work);
    return true;
  }
  if (!insert_line_after()) return false;
  paste_line(work);
  end();
  return true;
}

bool LineEdit::wrap_line(uint8_t code) {
  settle();
  Snapshot before(*this);
  const bool end_flag = cur_.at_line_end;
  const auto wrap = [&] {
    const int line_at_start = cur_.line;
    int col = cur_.col;
    int n = cur_.line;
    const TextLine& line = here();

    if (col >= line.length) {
      // A space typed at the end opens an empty line and is not stored.
      if (code == kSpace) {
        insert_line_after();
        return Wrap::kNotPlaced;
      }
      if (ends_in_space(line)) return insert_line_after() ? Wrap::kPlaced : Wrap::kNotPlaced;
    }
    end();
    if (ends_in_space(line)) {
      back();
      TextLine unused;
      delete_char(unused);
      go(line_at_start, col);
      return Wrap::kPlaced;
    }
    previous_word();
    if (cur_.col == 0) {
      // One single word fills the line.
      if (col >= line.length) return insert_line_after() ? Wrap::kPlaced : Wrap::kRefused;
      go(line_at_start, col);
      if (code != kSpace) {
        refuse(Refusal::kNoRoom);
        return Wrap::kNotPlaced;
      }
    } else {
      next_word();
      const int s = cur_.col;
      if (col >= s) {
        if (code == kSpace) {
          go(line_at_start, col);
        } else {
          // The cursor follows its word onto the next line.
          col -= s;
          ++n;
        }
      }
    }
    if (!split_at_cursor()) return Wrap::kRefused;
    go(n, col);
    return Wrap::kPlaced;
  };
  const Wrap result = wrap();
  // A new line that was refused gives the whole wrap up: the text stays as
  // it was and the character is not placed.
  if (result == Wrap::kRefused) before.restore();
  cur_.at_line_end = end_flag;
  return result == Wrap::kPlaced;
}

}  // namespace doc
