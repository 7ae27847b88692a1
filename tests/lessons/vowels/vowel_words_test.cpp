// SPDX-License-Identifier: GPL-2.0-or-later
// The words of the course of the vowel marks: which group a word belongs to,
// the words of pointed lines, and the shipped list of words, whose every
// paragraph holds words of its group.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/keyboard_map.h"
#include "document/kav_format.h"
#include "document/text_line.h"
#include "document/unicode_text.h"
#include "lessons/vowels/vowel_groups.h"
#include "lessons/vowels/vowel_words.h"
#include "platform/files.h"
#include "platform/program_dirs.h"

namespace {

using lessons::PointedText;

PointedText pointed(const std::string& utf8) {
  doc::DocumentLine line;
  EXPECT_EQ(doc::utf8_to_document_line(utf8, line), 0) << utf8;
  return {line.text, line.vowels};
}

TEST(VowelWords, AWordBelongsToTheLastGroupOfItsMarks) {
  const struct {
    const char* word;
    int group;
  } cases[] = {
      {"מָה", 1},  {"יֶלֶד", 2}, {"לֹא", 3},   {"הוּא", 3}, {"אֲנִי", 4}, {"מֶלֶךְ", 4},
      {"בַּיִת", 5}, {"חַוָּה", 5}, {"שָׁלוֹם", 6}, {"עָשָׂה", 6}, {"אבא", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(lessons::group_of_word(pointed(c.word)), c.group) << c.word;
}

TEST(VowelWords, WordsAreTheLettersBetweenSpacesAndPunctuationWithTheirMaqaf) {
  const std::vector<PointedText> words =
      lessons::words_of({pointed("עַל־מֵי מְנֻחוֹת -עַל- יְהוָה, רֹעִי׃"), pointed("מְנֻחוֹת בְּבֵית־יְהוָה")});
  const std::vector<PointedText> expected = {pointed("עַל־מֵי"), pointed("מְנֻחוֹת"), pointed("עַל"),
                                             pointed("רֹעִי")};
  EXPECT_EQ(words, expected) << "the divine name is left out, each word once";
}

TEST(VowelWords, EachParagraphOfTheShippedListHoldsWordsOfItsGroup) {
  const std::string data = std::string(KAVIRON_SOURCE_DIR) + "/data/";
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(platform::read_whole_file(data + "VOWELS.KAV", bytes, 1 << 20));
  doc::DocumentParser parser(bytes.data(), bytes.size());
  doc::TextLine line{};
  int paragraph = 1;
  std::vector<PointedText> lines;
  auto check_paragraph = [&] {
    for (const PointedText& word : lessons::words_of(lines)) {
      EXPECT_EQ(lessons::group_of_word(word), paragraph) << "a word of paragraph " << paragraph;
    }
    lines.clear();
    ++paragraph;
  };
  while (parser.next_entry(line)) {
    lines.push_back({std::string(reinterpret_cast<const char*>(line.text), line.length),
                     std::string(doc::vowel_row_of(line), line.vowel_length)});
    if (doc::is_hard_ended(line)) check_paragraph();
  }
  EXPECT_EQ(paragraph, lessons::kVowelGroups + 1) << "a paragraph for each group";

  // With the pointed passages, every group has words enough for its lines.
  platform::program_dir = data;
  for (int group = 1; group <= lessons::kVowelGroups; ++group) {
    EXPECT_GE(lessons::words_of_group(group).size(), 25u) << "group " << group;
  }
  platform::program_dir.clear();
}

}  // namespace
