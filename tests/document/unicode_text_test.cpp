// SPDX-License-Identifier: GPL-2.0-or-later
// Hebrew UTF-8 lines to document lines and back: pointed words with every
// mark, dagesh, the Shin dots, holam on Vav and Lamed, final letters,
// numbers and brackets inside right-to-left text, presentation forms,
// invalid UTF-8 and what a document cannot hold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/unicode_text.h"

namespace {

using doc::DocumentLine;

// A document line from codes and marks; a mark of 0 stands for 0x20.
DocumentLine doc(std::vector<int> codes, std::vector<int> marks = {}) {
  DocumentLine line;
  for (const int c : codes) line.text.push_back(static_cast<char>(c));
  for (const int m : marks) line.vowels.push_back(static_cast<char>(m == 0 ? 0x20 : m));
  line.vowels.resize(line.text.size(), ' ');
  return line;
}
DocumentLine ascii_doc(const std::string& ascii) {
  return doc(std::vector<int>(ascii.begin(), ascii.end()));
}

std::string hex(const std::string& s) {
  std::string out;
  for (const unsigned char c : s) out += std::to_string(c) + " ";
  return out;
}

struct RoundTrip {
  const char* what;
  std::string utf8;
  std::string nfd;  // empty: the input is already in canonical order
  DocumentLine line;
};

// Display codes: letters from 128 (Aleph) to 154 (Tav), 180 Lamed with
// holam, 181/182 Shin with the right/left dot, 183/184 Kaph Sofit with
// sheva/qamats. Marks: 156 qamats, 158 patah, 160 tsere, 162 segol,
// 164 sheva, 166 hiriq, 168 holam, 170 qubuts, 172/174/176 hataf qamats/
// patah/segol; +1 a dagesh, 1 a dagesh alone.
const std::vector<RoundTrip> kRoundTrips = {
    {"shalom, dot typed before the vowel", "ש\u05C1\u05B8לו\u05B9ם", "ש\u05B8\u05C1לו\u05B9ם",
     doc({181, 140, 133, 141}, {156, 0, 168, 0})},
    {"bereshit, dagesh typed before sheva", "ב\u05BC\u05B0רֵאשִׁית", "ב\u05B0\u05BCרֵאשִׁית",
     doc({129, 152, 128, 181, 137, 154}, {165, 160, 0, 166, 0, 0})},
    {"hataf segol, holam on Lamed, hiriq", "אֱלֹהִים", "",
     doc({128, 180, 132, 137, 141}, {176, 0, 166, 0, 0})},
    {"qamats, hataf qamats, patah", "צָהֳרַיִם", "",
     doc({150, 132, 152, 137, 141}, {156, 172, 158, 166})},
    {"hataf patah, holam on Vav", "חֲלוֹם", "", doc({135, 140, 133, 141}, {174, 0, 168})},
    {"tsere, segol", "סֵפֶר", "", doc({145, 148, 152}, {160, 162})},
    {"qubuts, dagesh alone, shuruk", "קֻבּוּץ", "", doc({151, 129, 133, 149}, {170, 1, 1})},
    {"dagesh with a vowel and a Shin dot", "שַׁבָּת", "", doc({181, 129, 154}, {158, 157})},
    {"mappiq in Heh", "לָהּ", "", doc({140, 132}, {156, 1})},
    {"dagesh in letters the fonts draw without it", "אּ ךָּ עּ רּ", "",
     doc({128, 32, 184, 32, 146, 32, 152}, {1, 0, 1, 0, 1, 0, 1})},
    {"sin dot with sheva", "יִשְׂרָאֵל", "", doc({137, 182, 152, 128, 140}, {166, 164, 156, 160})},
    {"sin dot with dagesh and qamats", "אֶשָּׂא", "", doc({128, 182, 128}, {162, 157})},
    {"holam on Vav", "אוֹר", "", doc({128, 133, 152}, {0, 168})},
    {"holam on Lamed, with a dagesh", "לֹא לֹּ", "", doc({180, 128, 32, 180}, {0, 0, 0, 1})},
    {"Kaph Sofit with sheva and with qamats", "מֶלֶךְ לְךָ", "",
     doc({142, 140, 183, 32, 140, 184}, {162, 162, 0, 0, 164})},
    {"final letters", "ןםףץ", "", doc({143, 141, 147, 149})},
    {"a number and brackets in Hebrew", "בשנת 1948, (עצמאות)!", "",
     doc({129, 153, 144, 154, ' ', '8', '4', '9', '1', ',',
          ' ', ')', 146, 150, 142, 128, 133, 154, '(', '!'})},
    {"separators and terminators inside numbers", "3.14 12:30 50% 1,000 $5 1948-1950 1 2", "",
     ascii_doc("41.3 03:21 %05 000,1 5$ 0591-8491 1 2")},
    {"a line of only Latin digits and punctuation", "10:30 - 11:45 (2 + 2 = 4)?", "",
     ascii_doc("03:01 - 54:11 )2 + 2 = 4(?")},
    {"an empty line", "", "", doc({})},
};

TEST(UnicodeText, PointedLinesRoundTripInCanonicalOrder) {
  for (const RoundTrip& row : kRoundTrips) {
    SCOPED_TRACE(row.what);
    DocumentLine line;
    EXPECT_EQ(doc::utf8_to_document_line(row.utf8, line), 0);
    EXPECT_EQ(hex(line.text), hex(row.line.text));
    EXPECT_EQ(hex(line.vowels), hex(row.line.vowels));
    std::string back;
    EXPECT_EQ(doc::document_line_to_utf8(line, back), 0);
    EXPECT_EQ(back, row.nfd.empty() ? row.utf8 : row.nfd);
  }
}

TEST(UnicodeText, PresentationFormsReadAsTheirDecomposition) {
  const std::vector<std::pair<std::string, std::string>> forms = {
      {"\uFB2A", "שׁ"},  {"\uFB2B", "שׂ"},       {"\uFB2C", "שּׁ"},  {"\uFB2D", "שּׂ"},
      {"\uFB2E", "אַ"},  {"\uFB2F", "אָ"},       {"\uFB30", "אּ"},  {"\uFB31", "בּ"},
      {"\uFB35", "וּ"},  {"\uFB3A", "ךּ"},       {"\uFB44", "פּ"},  {"\uFB49", "שּ"},
      {"\uFB4A", "תּ"},  {"\uFB4B", "וֹ"},       {"\uFB1D", "יִ"},  {"\uFB21", "א"},
      {"\uFB4F", "אל"}, {"\uFB4C", "ב\u05BF"}, {"\u05F0", "וו"}, {"\uFB2A\u05B8ל\uFB4Bם", "שָׁלוֹם"},
  };
  for (const auto& [composed, decomposed] : forms) {
    SCOPED_TRACE(decomposed);
    DocumentLine from_form, from_parts;
    const int form_count = doc::utf8_to_document_line(composed, from_form);
    EXPECT_EQ(form_count, doc::utf8_to_document_line(decomposed, from_parts));
    EXPECT_EQ(from_form, from_parts);
    EXPECT_FALSE(from_form.text.empty());
    EXPECT_EQ(from_form.text.find('?'), std::string::npos);
  }
}

struct Unheld {
  const char* what;
  std::string utf8;
  DocumentLine line;
  int count;
};

TEST(UnicodeText, InvalidUtf8IsReplacedAndCounted) {
  const std::vector<Unheld> rows = {
      {"stray continuation byte", "א\x80ב", doc({128, '?', 129}), 1},
      {"sequence cut at the end", "\xC3", ascii_doc("?"), 1},
      {"four-byte sequence cut short", "\xF0\x9F\x98א", doc({'?', 128}), 1},
      {"overlong form", "\xE0\x80\x80", ascii_doc("???"), 3},
      {"overlong slash", "\xC0\xAF", ascii_doc("??"), 2},
      {"surrogate", "\xED\xA0\x80", ascii_doc("???"), 3},
      {"above U+10FFFF", "\xF4\x90\x80\x80", ascii_doc("????"), 4},
      {"byte never used", "\xFF", ascii_doc("?"), 1},
  };
  for (const Unheld& row : rows) {
    SCOPED_TRACE(row.what);
    DocumentLine line;
    EXPECT_EQ(doc::utf8_to_document_line(row.utf8, line), row.count);
    EXPECT_EQ(hex(line.text), hex(row.line.text));
    EXPECT_EQ(line.vowels.size(), line.text.size());
  }
}

TEST(UnicodeText, WhatTheDocumentCannotHoldIsCounted) {
  const std::vector<Unheld> rows = {
      {"Latin letters become placeholders", "Hello", ascii_doc("?????"), 5},
      {"ASCII without a glyph", "#;&", ascii_doc("???"), 3},
      {"a character of another script", "\U0001F600é", ascii_doc("??"), 2},
      {"a control character", "א\x01", doc({128, '?'}), 1},
      {"an accent is left out", "בְּרֵאשִׁ\u0596ית",
       doc({129, 152, 128, 181, 137, 154}, {165, 160, 0, 166}), 1},
      {"meteg is left out", "בָ\u05BD", doc({129}, {156}), 1},
      {"a second vowel is left out", "לִַ", doc({140}, {166}), 1},
      {"a mark with no letter", "\u05B8א", doc({128}), 1},
      {"a Shin dot on Bet", "ב\u05C1", doc({129}), 1},
      {"both dots on Shin", "ש\u05C1\u05C2", doc({181}), 1},
      {"a mark on a digit", "1\u05B8", ascii_doc("1"), 1},
      {"a mark on a placeholder", "e\u0301", ascii_doc("?"), 2},
  };
  for (const Unheld& row : rows) {
    SCOPED_TRACE(row.what);
    DocumentLine line;
    EXPECT_EQ(doc::utf8_to_document_line(row.utf8, line), row.count);
    EXPECT_EQ(hex(line.text), hex(row.line.text));
    EXPECT_EQ(hex(line.vowels), hex(row.line.vowels));
  }
}

TEST(UnicodeText, PunctuationReadsAsItsLookAlikeAndFormatCharactersVanish) {
  const std::vector<Unheld> rows = {
      {"maqaf", "עַל־פְּנֵי", doc({146, 140, '-', 148, 144, 137}, {158, 0, 0, 165, 160}), 0},
      {"sof pasuq", "מַיִם׃", doc({142, 137, 141, ':'}, {158, 166}), 0},
      {"gershayim and geresh", "צה״ל ג׳", doc({150, 132, '"', 140, ' ', 130, '\''}), 0},
      {"typographic quotes and dashes", "“א” ‘ב’ ג–ד—ה",
       doc({'"', 128, '"', ' ', '\'', 129, '\'', ' ', 130, '-', 131, '-', 132}), 0},
      {"no-break space and tab", "א\u00A0ב\tג", doc({128, ' ', 129, ' ', 130}), 0},
      {"ellipsis", "כן…", doc({139, 143, '.', '.', '.'}), 0},
      {"byte order mark and direction marks", "\uFEFFא\u200Fב\u202Bג\u202C", doc({128, 129, 130}),
       0},
  };
  for (const Unheld& row : rows) {
    SCOPED_TRACE(row.what);
    DocumentLine line;
    EXPECT_EQ(doc::utf8_to_document_line(row.utf8, line), row.count);
    EXPECT_EQ(hex(line.text), hex(row.line.text));
    EXPECT_EQ(hex(line.vowels), hex(row.line.vowels));
  }
}

TEST(UnicodeText, DamagedDocumentLinesWriteReplacementsAndCountThem) {
  struct Row {
    const char* what;
    DocumentLine line;
    std::string utf8;
    int count;
  };
  const std::vector<Row> rows = {
      {"a code with no meaning", doc({128, 200, 13}), "א\uFFFD\uFFFD", 2},
      {"a mark under a digit", doc({'5'}, {156}), "5", 1},
      {"a vowel-row byte that is no mark", doc({129, 129}, {2, 0xB2}), "בב", 2},
      {"a vowel row shorter than the text", DocumentLine{"\x80\x81", "\x9C"}, "אָב", 0},
      {"a vowel row longer than the text", DocumentLine{"\x80", "\x9C\x9C\x9C"}, "אָ", 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    std::string utf8;
    EXPECT_EQ(doc::document_line_to_utf8(row.line, utf8), row.count);
    EXPECT_EQ(utf8, row.utf8);
  }
}

TEST(UnicodeText, TextSplitsIntoLinesAtEveryKindOfLineEnd) {
  using V = std::vector<std::string_view>;
  EXPECT_EQ(doc::split_text_lines("a\r\nb\rc\n\nd\n"), (V{"a", "b", "c", "", "d"}));
  EXPECT_EQ(doc::split_text_lines("\n"), (V{""}));
  EXPECT_EQ(doc::split_text_lines(""), V{});
}

}  // namespace
