// SPDX-License-Identifier: GPL-2.0-or-later
// Long paragraphs broken into document lines: at spaces, within the
// character limit and within the width of the wider screen font.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "document/line_split.h"

namespace {

using doc::DocumentLine;

// n words of the letter code repeated `letters` times, one space apart,
// with a qamats under every letter.
DocumentLine words(int n, int code, int letters) {
  DocumentLine p;
  for (int i = 0; i < n; ++i) {
    if (i > 0) p.text += ' ', p.vowels += ' ';
    p.text += std::string(letters, static_cast<char>(code));
    p.vowels += std::string(letters, static_cast<char>(156));
  }
  return p;
}

std::string joined(const std::vector<DocumentLine>& lines, bool vowels) {
  std::string out;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) out += ' ';
    out += vowels ? lines[i].vowels : lines[i].text;
  }
  return out;
}

TEST(LineSplit, BreaksAtSpacesAsLateAsTheLimitsAllow) {
  struct Row {
    const char* what;
    DocumentLine paragraph;
    size_t words_per_line;
  };
  const std::vector<Row> rows = {
      // Shin is 15 wide: eight words of four take 557 pixels, nine 628.
      {"width binds", words(30, 153, 4), 8},
      // Nun is 8 wide in the block font but 11 in the script font, which decides.
      {"the script font is wider", words(40, 144, 4), 11},
      // "!" is 5 wide: fourteen words of five take 83 characters, fifteen 89.
      {"characters bind", words(40, '!', 5), 14},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const std::vector<DocumentLine> lines = doc::split_document_line(row.paragraph);
    ASSERT_GT(lines.size(), 1u);
    for (size_t i = 0; i < lines.size(); ++i) {
      const DocumentLine& line = lines[i];
      EXPECT_LE(line.text.size(), 87u);
      EXPECT_LE(doc::widest_text_width(line.text), 626);
      EXPECT_EQ(line.vowels.size(), line.text.size());
      const size_t spaces = std::count(line.text.begin(), line.text.end(), ' ');
      if (i + 1 < lines.size()) {
        EXPECT_EQ(spaces + 1, row.words_per_line);
      }
    }
    EXPECT_EQ(joined(lines, false), row.paragraph.text);
    EXPECT_EQ(joined(lines, true), row.paragraph.vowels);
  }
}

TEST(LineSplit, ShortLongAndOddParagraphs) {
  const DocumentLine short_one = words(3, 129, 3);
  EXPECT_EQ(doc::split_document_line(short_one), std::vector<DocumentLine>{short_one});
  EXPECT_EQ(doc::split_document_line(DocumentLine{}), std::vector<DocumentLine>{DocumentLine{}});

  // One word longer than a line is cut at the character limit.
  const DocumentLine long_word = words(1, '!', 100);
  const std::vector<DocumentLine> cut = doc::split_document_line(long_word);
  ASSERT_EQ(cut.size(), 2u);
  EXPECT_EQ(cut[0].text.size(), 87u);
  EXPECT_EQ(cut[1].text.size(), 13u);

  // A space that falls on the break is taken by it; one after the last word
  // that does not fit leaves an empty last line, so joining gives it back.
  DocumentLine trailing = words(14, '!', 5);
  trailing.text += "!!!! ", trailing.vowels += "     ";
  const std::vector<DocumentLine> lines = doc::split_document_line(trailing, 87);
  EXPECT_EQ(joined(lines, false), trailing.text);
}

}  // namespace
