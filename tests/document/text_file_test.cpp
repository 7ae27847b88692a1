// SPDX-License-Identifier: GPL-2.0-or-later
// UTF-8 text files as documents: which names are text files, the lines a
// text reads into (byte-order mark, line ends, paragraphs broken into soft
// ended lines, what cannot be shown, the 1000 lines), and the text a
// document's lines write back.
#include "document/text_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/screen_font.h"
#include "display/text_draw.h"
#include "document/line_split.h"

namespace {

using doc::TextDocument;
using doc::TextLine;

std::string text_of(const TextLine& line) {
  return std::string(reinterpret_cast<const char*>(line.text), static_cast<size_t>(line.length));
}
std::string vowels_of(const TextLine& line) {
  return std::string(reinterpret_cast<const char*>(line.vowels),
                     static_cast<size_t>(line.vowel_length));
}

// The lines as text, "|h" or "|s" for each line end.
std::string describe(const TextDocument& document) {
  std::string out;
  for (const TextLine& line : document.lines) {
    out += text_of(line) + (doc::is_hard_ended(line) ? "|h" : "|s") + " ";
  }
  return out;
}

TEST(TextDocument, TextFilesAreKnownByTheirName) {
  const std::pair<const char*, bool> names[] = {
      {"a.txt", true},  {"NOTES.TXT", true}, {"dir.v2/Psalm.Txt", true}, {"a.txt.KAV", false},
      {"a.KAV", false}, {"txt", false},      {"LETTER", false},          {"a.text", false},
  };
  for (const auto& [name, text] : names) EXPECT_EQ(doc::is_text_file_name(name), text) << name;
}

TEST(TextDocument, LineEndsByteOrderMarkAndEmptyFiles) {
  const struct {
    const char* what;
    std::string bytes;
    std::string lines;
  } cases[] = {
      {"LF", "12\n34\n", "21|h 43|h "},
      {"CR LF, no final line end", "12\r\n34", "21|h 43|h "},
      {"an empty line between", "1\n\n2\n", "1|h |h 2|h "},
      {"a byte-order mark",
       "\xEF\xBB\xBF"
       "1\n",
       "1|h "},
      {"an empty file", "", "|s "},
      {"only a byte-order mark", "\xEF\xBB\xBF", "|s "},
  };
  for (const auto& c : cases) {
    const TextDocument document = doc::parse_text_document(c.bytes);
    EXPECT_EQ(describe(document), c.lines) << c.what;
    EXPECT_EQ(document.unshown, 0) << c.what;
  }
}

TEST(TextDocument, PresentationFormsReadAsTheirDecomposedForms) {
  // Shin with its dot, Bet with a dagesh, Vav with holam, Alef with patah.
  const TextDocument composed = doc::parse_text_document("\uFB2A\uFB31\uFB4B\uFB2E\n");
  const TextDocument decomposed =
      doc::parse_text_document("\u05E9\u05C1\u05D1\u05BC\u05D5\u05B9\u05D0\u05B7\n");
  ASSERT_EQ(composed.lines.size(), 1u);
  ASSERT_EQ(decomposed.lines.size(), 1u);
  EXPECT_EQ(text_of(composed.lines[0]), text_of(decomposed.lines[0]));
  EXPECT_EQ(vowels_of(composed.lines[0]), vowels_of(decomposed.lines[0]));
  EXPECT_EQ(text_of(composed.lines[0]), "\xB5\x81\x85\x80");
}

TEST(TextDocument, WhatCannotBeShownIsAPlaceholderAndCounted) {
  // Latin letters, a stray continuation byte, a sequence cut short; a tab
  // stands as a space.
  const TextDocument document = doc::parse_text_document("ab\t1\x80\xD7\n");
  EXPECT_EQ(document.unshown, 4);
  EXPECT_EQ(describe(document), "?? 1??|h ");
}

TEST(TextDocument, LongParagraphsBreakAtSpacesIntoLinesThatFitEitherFont) {
  std::string paragraph;
  for (int i = 0; i < 40; ++i) paragraph += "שָׁלוֹם ";
  paragraph += "סוֹף";
  const TextDocument document = doc::parse_text_document(paragraph + "\nב\n");
  ASSERT_GE(document.lines.size(), 4u);
  for (size_t i = 0; i < document.lines.size(); ++i) {
    const TextLine& line = document.lines[i];
    const bool ends_paragraph = i + 2 >= document.lines.size();
    EXPECT_EQ(doc::is_hard_ended(line), ends_paragraph) << i;
    EXPECT_LE(line.length, doc::kMaxHardLineLength) << i;
    EXPECT_LE(doc::widest_text_width(text_of(line)), 626) << i;
    EXPECT_EQ(line.width, hebrew::display_text_width(line.text)) << i;
    EXPECT_NE(text_of(line).front(), ' ') << "the break takes the space, line " << i;
  }
}

TEST(TextDocument, AHugeFileGivesTheFirst1000LinesAndSaysItWasCut) {
  // Ten megabytes: lines of Hebrew and bytes that are no UTF-8, and one
  // paragraph far longer than a document.
  std::string bytes;
  uint32_t seed = 12345;
  while (bytes.size() < 10u << 20) {
    seed = seed * 1103515245 + 12345;
    if (seed % 7 == 0) {
      bytes += std::string(300000, static_cast<char>(0xFF));
    } else {
      bytes += "שָׁלוֹם עוֹלָם " + std::string(1, static_cast<char>(seed >> 24)) + "\n";
    }
  }
  bytes += std::string(1 << 20, 'x') + "\n";
  const TextDocument document = doc::parse_text_document(bytes);
  EXPECT_EQ(document.lines.size(), 1000u);
  EXPECT_TRUE(document.cut);
  EXPECT_GT(document.unshown, 0);

  const TextDocument one_paragraph = doc::parse_text_document(std::string(10u << 20, 'a'));
  EXPECT_EQ(one_paragraph.lines.size(), 1000u);
  EXPECT_TRUE(one_paragraph.cut);
}

TEST(TextDocument, ADocumentsLinesWriteBackAsTheTextTheyWereReadFrom) {
  // Canonical order; a paragraph long enough to break; an empty line; a
  // number, brackets and a Shin with its left dot.
  std::string long_paragraph;
  for (int i = 0; i < 30; ++i) long_paragraph += "בְּרֵאשִׁית ";
  long_paragraph += "בָּרָא";
  const std::string text = "שָׁלוֹם עוֹלָם\n" + long_paragraph + "\n\nשָׂדֶה (12 דוּנָם) 3.5\n";
  const TextDocument document = doc::parse_text_document(text);
  ASSERT_EQ(document.unshown, 0);
  ASSERT_GT(document.lines.size(), 5u);
  std::vector<TextLine> lines = document.lines;
  const auto encoded = [&] {
    std::vector<const TextLine*> pointers;
    for (const TextLine& line : lines) pointers.push_back(&line);
    return doc::encode_text_document(pointers);
  };
  EXPECT_EQ(encoded(), text);

  // The empty line Enter leaves at the end starts no paragraph; a last line
  // with text but no paragraph end is one.
  TextLine last = {};
  last.text[0] = doc::kSoftLineEnd;
  lines.push_back(last);
  EXPECT_EQ(encoded(), text);
  TextLine& with_text = lines.back();
  with_text.text[0] = 0x80;
  with_text.text[1] = doc::kSoftLineEnd;
  with_text.length = 1;
  with_text.vowels[0] = ' ';
  with_text.vowel_length = 1;
  EXPECT_EQ(encoded(), text + "א\n");
}

}  // namespace
