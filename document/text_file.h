// SPDX-License-Identifier: GPL-2.0-or-later
// Hebrew text files of today as documents: UTF-8 in logical order with
// Unicode points, one paragraph a line. Opening breaks each paragraph into
// lines that fit the text area; saving joins them again.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "document/document_line.h"
#include "document/text_line.h"

namespace doc {

// A name ending in ".txt", in any case, is a text file; any other is a
// document file.
bool is_text_file_name(const std::string& path);

struct TextDocument {
  // Every line with its line end: soft inside a paragraph, hard at its end;
  // widths measured in the current screen font. At least one line.
  std::vector<TextLine> lines;
  // Characters the document cannot hold (ill-formed UTF-8 included), each
  // shown as the placeholder.
  int unshown = 0;
  // More lines than a document holds: only the first ones were kept.
  bool cut = false;
};

// Reads UTF-8 text: a byte-order mark at the start is skipped, LF, CR LF or
// CR ends a line, and every line is a paragraph. A paragraph too long for
// one line breaks at a space (which the break takes) into soft-ended lines
// that fit the text area in either screen font.
TextDocument parse_text_document(std::string_view bytes);

// The same lines one at a time, so that a document can take each into its
// own record as it comes, with no second copy of the whole text's lines.
// The bytes must outlive the reader.
class TextFileLines {
 public:
  explicit TextFileLines(std::string_view bytes);
  // The next line; false after the last (which is at least one line).
  bool next(TextLine& line);
  int unshown() const { return unshown_; }
  bool cut() const { return cut_; }

 private:
  bool next_paragraph();

  std::string_view rest_;
  std::vector<DocumentLine> pieces_;  // of the paragraph being given
  size_t piece_ = 0;
  size_t given_ = 0;
  int unshown_ = 0;
  bool cut_ = false;
};

// The lines of a document as UTF-8 text: the lines of a paragraph joined with a
// space, each paragraph ended with LF. The empty soft-ended line the cursor
// is left on after a last Enter starts no paragraph and is not written.
std::string encode_text_document(std::span<const TextLine* const> lines);

}  // namespace doc
