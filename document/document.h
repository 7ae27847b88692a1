// SPDX-License-Identifier: GPL-2.0-or-later
// A document: its lines, its name and whether it changed since it was read
// or written, with the operations the line editor performs on its text. It
// draws nothing: every edit says which lines it changed, and a view of the
// document draws those.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "document/text_line.h"

namespace doc {

struct VowelSet;

// Where the cursor stands: a line (1 to line_count()) and the characters of
// it before the cursor. After a move up or down col may lie past the end of
// a shorter line; an edit first takes it back to the end. While at_line_end
// is set, moves up and down go to the ends of lines.
struct Cursor {
  int line = 1;
  int col = 0;
  bool at_line_end = false;
};

// Why an edit did less than it was asked to, for the one who asked to say so.
enum class Refusal {
  kNone,
  kNoRoom,     // the line has no room: a flash
  kLineLimit,  // a new line was wanted and the document holds kMaxLines lines
  kNoMemory,   // a new line was wanted and the memory budget has none
};

// Lines put in (count above 0) or taken out (below 0) at line `at`: the
// lines from `at` on (after the ones taken out) move down or up by count.
struct LineShift {
  int at = 0;
  int count = 0;
};

// What an edit did, in the order it did it.
struct Change {
  // The lines whose text changed, numbered as after the edit; first > last
  // when none did.
  int first = 1;
  int last = 0;
  std::vector<LineShift> shifts;
  // The lines the cursor went through on its way, each numbered as the
  // document stood when it got there: a view follows the cursor through them.
  std::vector<int> passed;
  Refusal refusal = Refusal::kNone;

  bool changed(int line) const { return line >= first && line <= last; }
  void mark(int line);
  void mark(int from, int to);
  // Notes lines put in or taken out; the lines already marked keep marking
  // the same text.
  void moved(int at, int count);
};

// How an edit may treat the text. In practice typing a line never wraps and
// the cursor never goes back to the line before.
struct EditRules {
  bool practice = false;
};

class Document {
 public:
  // One empty line.
  Document();
  ~Document();
  Document(Document&& other) noexcept;
  Document& operator=(Document&& other) noexcept;
  Document(const Document&) = delete;
  Document& operator=(const Document&) = delete;

  // The lines given, each in a record of the memory budget; false, with the
  // document as it was, when the budget has no room for them: no_memory is
  // then called while the records that could be had are still held, so that
  // what it shows finds memory as short as it was. No lines give one empty
  // line. The name and the flags stay as they are.
  bool assign(std::span<const TextLine> lines, const std::function<void()>& no_memory = {});
  // The same with the lines given one at a time by next_line, each straight
  // into its record, until it gives false.
  bool assign(const std::function<bool(TextLine&)>& next_line,
              const std::function<void()>& no_memory = {});
  // Back to one empty line, unnamed and unchanged.
  void clear();

  // Always at least 1.
  int line_count() const { return static_cast<int>(lines_.size()); }
  const TextLine& line(int index) const { return *lines_[static_cast<size_t>(index - 1)]; }
  TextLine& line(int index) { return *lines_[static_cast<size_t>(index - 1)]; }
  std::span<const TextLine* const> lines() const { return {lines_.data(), lines_.size()}; }

  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }
  bool modified() const { return modified_; }
  void set_modified(bool modified) { modified_ = modified; }
  // Practice typing put its wrong characters into the text: such a document
  // is never saved.
  bool practised() const { return practised_; }
  void set_practised() { practised_ = true; }

  // The edits. Each works at the cursor and moves it as the editor's keys
  // do; each gives up whole when it is refused, unless it says otherwise.

  // Inserts a display code with its vowel-row byte. A digit does not move
  // the cursor, so a number typed digit by digit reads left to right. A line
  // that would grow too wide wraps (not in practice).
  Change insert_char(Cursor& cursor, uint8_t code, uint8_t vowel, EditRules rules = {});
  // Deletes the character at the cursor, or at a line's end joins the next
  // line to it.
  // A whole join removes the emptied next line into cut, as delete_line does.
  Change delete_char(Cursor& cursor, TextLine& cut);
  // Backspace: the character before the cursor; at a line's start the line
  // is joined to the one before.
  Change delete_back(Cursor& cursor, TextLine& cut);
  // Enter: the paragraph ends at the cursor.
  Change split_line(Cursor& cursor);
  // Cuts the text after the cursor into dest (without a line end), or
  // before it (the cursor goes to the line's start).
  Change cut_tail(Cursor& cursor, TextLine& dest);
  Change cut_head(Cursor& cursor, TextLine& dest);
  // Inserts src at the cursor; a whole line (one with a line end) goes in as
  // a new line above the cursor's line (below it on the first line).
  Change paste_line(Cursor& cursor, const TextLine& src);
  // Removes the cursor's line into dest; the only line is emptied instead.
  Change delete_line(Cursor& cursor, TextLine& dest);

  // The mark commands, on the letter before the cursor (mark_edits.h).
  Change set_vowel(Cursor& cursor, const VowelSet& set);
  Change toggle_dagesh(Cursor& cursor);
  Change toggle_shin_dot(Cursor& cursor);
  Change remove_mark(Cursor& cursor);

 private:
  friend class LineEdit;
  friend class EditSnapshot;

  // A record of the memory budget holding an empty line; the spare record
  // when the budget has none and the spare is free; else null.
  TextLine* new_record(bool may_use_spare);
  void release(TextLine* record);
  void release_all();
  void remove_record(int index);

  std::vector<TextLine*> lines_;
  // The record a document falls back on for its one line when memory is
  // short, so that it can always hold one.
  std::unique_ptr<TextLine> spare_;
  bool spare_in_use_ = false;
  std::string name_;
  bool modified_ = false;
  bool practised_ = false;
};

// A new line: no text, a soft line end.
TextLine empty_line();

}  // namespace doc
