// SPDX-License-Identifier: GPL-2.0-or-later
// The random lines of lessons 2 and 3, over many seeds: home-key words with
// final forms only at a word's end and never a Kaph there, and lines of
// eight column combinations none of which follows itself.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "lessons/lesson_random.h"
#include "lessons/random_lines.h"

namespace {

std::vector<std::string> words_of(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

TEST(RandomWords, HomeKeyWordsWithFinalFormsOnlyAtTheEndAndNoKaphThere) {
  lessons::reset_lesson_random();
  std::set<char> endings, inner;
  for (int seed = 0; seed < 400; ++seed) {
    lessons::seed_random(static_cast<uint32_t>(seed * 7919));
    const int n = 20 + lessons::next_random() * 20 / 32768;
    const std::string line = lessons::make_random_words(n, lessons::kHomeKeys);
    // Words are written until n characters with their spaces are down, and
    // the last space then ends the line: one short of n at the least.
    ASSERT_GE(static_cast<int>(line.size()), n - 1) << line;
    ASSERT_LE(static_cast<int>(line.size()), n + 6) << line;
    ASSERT_EQ(line.find("  "), std::string::npos) << line;
    ASSERT_NE(line.front(), ' ');
    ASSERT_NE(line.back(), ' ');
    for (const std::string& word : words_of(line)) {
      ASSERT_GE(word.size(), 2u) << line;
      ASSERT_LE(word.size(), 7u) << line;
      for (size_t i = 0; i + 1 < word.size(); ++i) {
        ASSERT_FALSE(lessons::is_final_form_key(word[i])) << word;
        inner.insert(word[i]);
      }
      ASSERT_FALSE(lessons::is_non_final_key(word.back())) << word;
      endings.insert(word.back());
    }
    for (const char c : line) ASSERT_TRUE(c == ' ' || lessons::is_home_key(c)) << line;
  }
  EXPECT_EQ(inner, (std::set<char>{'a', 's', 'd', 'f', 'g', 'h', 'j', 'k'}));
  EXPECT_EQ(endings, (std::set<char>{'a', 's', 'd', 'g', 'h', 'j', 'k', 'l', ';'}))
      << "Kaph Sofit and Pey Sofit end words; Kaph never does";
}

TEST(DiagonalLine, EightCombinationsNoneFollowingItselfAcrossLinesToo) {
  lessons::reset_lesson_random();
  lessons::seed_random(12345);
  const std::set<std::string> combinations(std::begin(lessons::diagonal_combinations),
                                           std::end(lessons::diagonal_combinations));
  std::string previous;
  std::set<std::string> seen;
  for (int line_number = 0; line_number < 300; ++line_number) {
    const std::string line = lessons::make_diagonal_line();
    ASSERT_EQ(line.size(), 40u);
    ASSERT_EQ(line.back(), ' ');
    for (size_t at = 0; at < line.size(); at += 5) {
      const std::string combination = line.substr(at, 5);
      ASSERT_EQ(combinations.count(combination), 1u) << line;
      ASSERT_NE(combination, previous) << "line " << line_number << ": " << line;
      previous = combination;
      seen.insert(combination);
    }
  }
  EXPECT_EQ(seen.size(), 10u);
}

}  // namespace
