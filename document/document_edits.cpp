// SPDX-License-Identifier: GPL-2.0-or-later
// The document's edits, each one edit of its own steps (line_edit.h).
#include "document/document.h"
#include "document/line_edit.h"

namespace doc {

Change Document::insert_char(Cursor& cursor, uint8_t code, uint8_t vowel, EditRules rules) {
  Change change;
  LineEdit(*this, cursor, change, rules).insert_char(code, vowel);
  return change;
}

Change Document::delete_char(Cursor& cursor, TextLine& cut) {
  Change change;
  LineEdit(*this, cursor, change).delete_char(cut);
  return change;
}

Change Document::delete_back(Cursor& cursor, TextLine& cut) {
  Change change;
  LineEdit edit(*this, cursor, change);
  if (cursor.col > 0) {
    edit.back();
    edit.delete_char(cut);
  } else if (cursor.line > 1) {
    edit.up();
    edit.end();
    edit.join_next_line(cut);
  }
  return change;
}

Change Document::split_line(Cursor& cursor) {
  Change change;
  LineEdit(*this, cursor, change).split_line();
  return change;
}

Change Document::cut_tail(Cursor& cursor, TextLine& dest) {
  Change change;
  LineEdit(*this, cursor, change).cut_tail(dest, CutMode::kKeep);
  return change;
}

Change Document::cut_head(Cursor& cursor, TextLine& dest) {
  Change change;
  LineEdit(*this, cursor, change).cut_head(dest);
  return change;
}

Change Document::paste_line(Cursor& cursor, const TextLine& src) {
  Change change;
  LineEdit(*this, cursor, change).paste_line(src);
  return change;
}

Change Document::delete_line(Cursor& cursor, TextLine& dest) {
  Change change;
  LineEdit(*this, cursor, change).delete_line(dest);
  return change;
}

}  // namespace doc
