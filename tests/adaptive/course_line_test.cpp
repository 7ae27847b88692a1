// SPDX-License-Identifier: GPL-2.0-or-later
// The adaptive course's lines: only the open letters, final forms only at
// the ends of words, the letters in focus in every line and the weakest
// drawn more often than the model would, the same line from the same seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "display/keyboard_map.h"
#include "lessons/adaptive/course_letters.h"
#include "lessons/adaptive/course_line.h"
#include "lessons/adaptive/letter_model.h"

namespace {

using lessons::CourseLineRequest;
using lessons::kCourseKeys;

constexpr const char* kFinalKeys = "loi;.";     // Kaph, Mem, Nun, Pe and Tsadik Sofit
constexpr const char* kHasFinalKeys = "fnbpm";  // the letters that have them

bool holds(const char* set, char c) {
  return std::string(set).find(c) != std::string::npos;
}

TEST(CourseLineTest, OpenLettersOnlyAndFinalFormsOnlyAtWordEnds) {
  for (const int unlocked : {6, 7, 12, 20, 27}) {
    const std::string open(kCourseKeys, static_cast<size_t>(unlocked));
    for (uint64_t seed = 0; seed < 300; ++seed) {
      const std::string line = lessons::make_course_line(
          {.unlocked = unlocked, .newest = unlocked - 1, .weakest = 2, .seed = seed});
      SCOPED_TRACE(std::to_string(unlocked) + " open, seed " + std::to_string(seed) + ": " + line);
      ASSERT_GE(line.size(), static_cast<size_t>(lessons::kShortestCourseLine));
      ASSERT_LE(line.size(), static_cast<size_t>(lessons::kLongestCourseLine));
      ASSERT_NE(line.front(), ' ');
      ASSERT_NE(line.back(), ' ');
      ASSERT_EQ(line.find("  "), std::string::npos);
      for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == ' ') continue;
        ASSERT_NE(open.find(c), std::string::npos) << "not open: " << c;
        const bool word_end = i + 1 == line.size() || line[i + 1] == ' ';
        if (holds(kFinalKeys, c)) {
          ASSERT_TRUE(word_end) << "final form inside a word: " << c;
        }
        if (holds(kHasFinalKeys, c)) {
          ASSERT_FALSE(word_end) << "no final form at the end: " << c;
        }
      }
    }
  }
}

TEST(CourseLineTest, TheLettersInFocusAreInEveryLine) {
  // The newest letter of each step of the course, with a weakest letter
  // the model writes rarely (Zayin) and one that only ends words.
  for (const int unlocked : {6, 7, 10, 17, 27}) {
    for (const int weakest : {0, 4, unlocked - 1}) {
      for (uint64_t seed = 0; seed < 100; ++seed) {
        const std::string line = lessons::make_course_line(
            {.unlocked = unlocked, .newest = unlocked - 1, .weakest = weakest, .seed = seed});
        EXPECT_NE(line.find(kCourseKeys[unlocked - 1]), std::string::npos) << line;
        EXPECT_NE(line.find(kCourseKeys[weakest]), std::string::npos) << line;
      }
    }
  }
}

TEST(CourseLineTest, TheSameSeedGivesTheSameLine) {
  const CourseLineRequest request{.unlocked = 12, .newest = 11, .weakest = 3, .seed = 1234};
  EXPECT_EQ(lessons::make_course_line(request), lessons::make_course_line(request));
  std::map<std::string, int> lines;
  for (uint64_t seed = 0; seed < 50; ++seed) {
    ++lines[lessons::make_course_line({.unlocked = 12, .newest = 11, .weakest = 3, .seed = seed})];
  }
  EXPECT_GT(lines.size(), 45u);
}

// The share of a letter among the letters of many lines.
double share_of(char key, const CourseLineRequest& base) {
  int letters = 0, of_key = 0;
  for (uint64_t seed = 0; seed < 400; ++seed) {
    CourseLineRequest r = base;
    r.seed = seed;
    for (const char c : lessons::make_course_line(r)) {
      if (c == ' ') continue;
      ++letters;
      if (c == key) ++of_key;
    }
  }
  return static_cast<double>(of_key) / letters;
}

TEST(CourseLineTest, TheWeakestLetterIsDrawnMoreOftenThanTheModelWould) {
  // With every letter open, a common letter (Yod) and a rare one (Samech);
  // the newest letter is Tav in both runs.
  for (const int place : {6, 17}) {
    const double weighted =
        share_of(kCourseKeys[place], {.unlocked = 27, .newest = 26, .weakest = place});
    const double plain =
        share_of(kCourseKeys[place], {.unlocked = 27, .newest = 26, .weakest = 26});
    EXPECT_GT(weighted, 1.5 * plain) << kCourseKeys[place] << ": " << weighted << " vs " << plain;
  }
}

TEST(CourseLineTest, WordsAreAsLongAsTheModelsWords) {
  const lessons::LetterModel& model = lessons::letter_model();
  double model_letters = 0, model_words = 0;
  for (int n = 1; n <= lessons::kLongestModelWord; ++n) {
    model_words += model.words_of_length(n);
    model_letters += static_cast<double>(n) * model.words_of_length(n);
  }
  double letters = 0, words = 0;
  for (uint64_t seed = 0; seed < 300; ++seed) {
    const std::string line =
        lessons::make_course_line({.unlocked = 27, .newest = 26, .weakest = 5, .seed = seed});
    for (const char c : line) letters += c == ' ' ? 0 : 1;
    words += 1 + static_cast<double>(std::count(line.begin(), line.end(), ' '));
  }
  EXPECT_NEAR(letters / words, model_letters / model_words, 0.5);
}

}  // namespace
