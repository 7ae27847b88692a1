// SPDX-License-Identifier: GPL-2.0-or-later
// A document on the text rows of the screen, above the keyboard picture, as
// the editor and passage practice show it: which lines stand on the rows,
// the cursor and its caret. Lines are drawn right-aligned with their vowel
// marks; the view scrolls to keep the cursor on the screen, and after an
// edit draws the rows whose lines changed or moved.
#pragma once

#include <cstdint>

#include "display/kit.h"
#include "document/document.h"

namespace lessons {

// A text row band as getimage keeps it fits this many bytes; the low-memory
// message box borrows as many once a text area has been set up.
constexpr int kImageBufferBytes = 15000;

// The text state the text area is drawn in (yellow on black at scale 0, in
// which a document's lines are measured), and the low-memory reserve set
// aside from now on. A view does it when it is made; reading a document
// for one does it first.
void prepare_text_area();

class TextView {
 public:
  // The geometry of the current screen, the view at the document's start
  // and the caret hidden. The document must outlive the view.
  explicit TextView(const doc::Document& document);

  const doc::Document& document() const { return doc_; }
  doc::Cursor& cursor() { return cursor_; }
  const doc::Cursor& cursor() const { return cursor_; }
  // The rules edits at this view follow: practice's in passage practice.
  doc::EditRules rules() const { return {.practice = practice_}; }
  void set_practice(bool practice) { practice_ = practice; }
  // The caret under the next character (practice) or at the cursor.
  void set_caret_centred(bool centred) { caret_centred_ = centred; }
  // The colours the lines are drawn in: yellow on black unless set.
  void set_text_colors(int text_color, int background_color) {
    text_color_ = text_color;
    background_color_ = background_color;
  }

  // The screen's geometry.
  int line_height() const { return line_height_; }
  int visible_rows() const { return visible_rows_; }
  int text_right() const { return kTextRight; }
  // The top pixel row of text row `row` (1-based). The first row stands a
  // margin below the screen's top edge, so that the tall letters and the
  // marks above them keep off it, as the lines keep off its right edge.
  int row_top(int row) const { return top_margin_ + (row - 1) * line_height_; }
  // The lowest y of the text area: one above the keyboard picture.
  void set_area_bottom(int y) { area_bottom_ = y; }

  // The lines on the first and the last used text row.
  int top_line() const { return top_; }
  int bottom_line() const;
  int cursor_row() const { return cursor_.line - top_ + 1; }
  // text_right less the width of the characters before the cursor.
  int cursor_x() const;
  int cursor_y() const { return row_top(cursor_row()); }

  // Drawing.
  void clear();   // the whole text area, the caret with it
  void redraw();  // every row, then the caret
  void draw_line_on_row(int index, int row);
  // Clears the part of the rectangle on the screen (nothing when empty).
  void clear_rect(const kit::Rect& area);

  // The caret: a small arrow under the text that points up at the cursor,
  // drawn in exclusive-or mode. Showing it cuts the column to the line's
  // length.
  void show_caret();
  void hide_caret();
  bool caret_shown() const { return caret_shown_; }

  // The cursor, as the keys move it; the view scrolls along.
  void place(int row, int col);  // on the row of the view, no further than the last line
  void home();
  void end();
  void up();
  void down();
  void forward();
  void back();
  void next_word();
  void previous_word();
  void page_up();
  void page_down();

  // After an edit at the cursor: the view follows the cursor through the
  // lines it passed, and draws the rows whose lines changed or moved.
  void show_change(const doc::Change& change);
  // The view at the document's start, the cursor at its first character
  // (still keeping to line ends if it did).
  void go_to_start();
  // Line top on the first row, every row drawn again.
  void show_from(int top);

 private:
  static constexpr int kTextRight = 632;

  // Scrolls so that line stands in the view, by as few rows as it takes.
  void follow(int line);
  // Puts line top on the first row: the rows still shown move, the others
  // are drawn.
  void set_top(int top);
  void clear_rows(int first, int count);
  void draw_caret(int x, int y);

  const doc::Document& doc_;
  doc::Cursor cursor_;
  int top_ = 1;
  int line_height_ = 32;
  int top_margin_ = 8;
  int visible_rows_ = 8;
  int area_bottom_ = 0;
  bool practice_ = false;
  bool caret_centred_ = false;
  int text_color_ = 14;
  int background_color_ = 0;
  bool caret_shown_ = false;
  int caret_x_ = 0, caret_y_ = 0;  // where the shown caret was drawn
};

// Hides the caret for the length of a drawing and shows it again at the
// end if it was shown before.
class CaretHidden {
 public:
  explicit CaretHidden(TextView& view) : view_(view), was_shown_(view.caret_shown()) {
    view_.hide_caret();
  }
  ~CaretHidden() {
    if (was_shown_) view_.show_caret();
  }
  CaretHidden(const CaretHidden&) = delete;
  CaretHidden& operator=(const CaretHidden&) = delete;

 private:
  TextView& view_;
  bool was_shown_;
};

}  // namespace lessons
