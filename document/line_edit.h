// SPDX-License-Identifier: GPL-2.0-or-later
// One edit of a document in progress: the document, the cursor it moves and
// the change it has made so far. The steps here are the ones the document's
// edits are built of; they move the cursor as the cursor keys do and note
// every line they change or pass through.
#pragma once

#include <cstdint>

#include "document/document.h"
#include "document/edit_snapshot.h"

namespace doc {

// How cut_tail treats the line end: soft gives the piece the line's own
// line-end byte and leaves the line a soft one; keep leaves the line its own
// and the piece none.
enum class CutMode { kSoft, kKeep };

class LineEdit {
 public:
  LineEdit(Document& document, Cursor& cursor, Change& change, EditRules rules = {})
      : doc_(document), cur_(cursor), change_(change), rules_(rules) {}

  TextLine& here() { return doc_.line(cur_.line); }
  TextLine& at(int line) { return doc_.line(line); }
  int line_count() const { return doc_.line_count(); }
  Cursor& cursor() { return cur_; }
  const EditRules& rules() const { return rules_; }
  void refuse(Refusal refusal) { change_.refusal = refusal; }
  void mark_changed() { changed(cur_.line); }

  // The cursor, as the cursor keys move it.
  void go(int line, int col);  // no further than the last line
  void settle();               // the column cut to the line's length
  void home();
  void end();
  void up();
  void down();
  void forward();
  void back();
  void next_word();
  void previous_word();

  // Steps that change the text.
  void insert_char(uint8_t code, uint8_t vowel);
  bool wrap_line(uint8_t code);
  void delete_char(TextLine& cut);
  void join_next_line(TextLine& cut);
  void cut_tail(TextLine& dest, CutMode mode);
  void cut_head(TextLine& dest);
  bool paste_line(const TextLine& src);
  bool insert_line_after();
  void delete_line(TextLine& dest);
  void mark_hard_end(int line);
  void split_line();

  // The document, the cursor and the change as they are now, to go back to
  // when an edit that needs a new line cannot have it. What was refused
  // stays said.
  class Snapshot {
   public:
    explicit Snapshot(LineEdit& edit)
        : edit_(edit), lines_(edit.doc_, edit.cur_), change_(edit.change_) {}
    void restore() {
      lines_.restore(edit_.cur_);
      const Refusal refusal = edit_.change_.refusal;
      edit_.change_ = change_;
      edit_.change_.refusal = refusal;
    }

   private:
    LineEdit& edit_;
    EditSnapshot lines_;
    Change change_;
  };

 private:
  void changed(int line) { change_.mark(line); }
  void passed(int line) { change_.passed.push_back(line); }
  template <typename Move>
  void move(Move move_cursor);
  bool split_at_cursor();

  Document& doc_;
  Cursor& cur_;
  Change& change_;
  EditRules rules_;
};

// The largest space position p of the line (the characters before that
// space) whose text is narrower than room, at most max_chars; 0 if none.
int fitting_prefix(const TextLine& line, int room, int max_chars = kMaxLineLength);
void drop_trailing_space(TextLine& line);
void add_trailing_space(TextLine& line);

}  // namespace doc
