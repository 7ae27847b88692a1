// SPDX-License-Identifier: GPL-2.0-or-later
// The course's words pointed with the marks met: only those marks, each
// where the letter can carry it, the letters themselves kept, and the same
// pointing from the same seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "display/display_codes.h"
#include "display/keyboard_map.h"
#include "display/mark_keys.h"
#include "lessons/adaptive/course_line.h"
#include "lessons/adaptive/course_pointing.h"
#include "lessons/vowels/pointed_keys.h"

namespace {

using namespace display_code;
using keymap::kDageshMark;
using keymap::kShinDotMark;
using keymap::kSinDotMark;

bool is_guttural(uint8_t code) {
  return code == keymap::kAleph || code == keymap::kHeh || code == keymap::kChet ||
         code == keymap::kAyin;
}
bool is_hataf(uint8_t mark) {
  return mark == kHatafPatah || mark == kHatafSegol || mark == kHatafQamats;
}

TEST(CoursePointing, OnlyTheMarksMetEachWhereItsLetterCanCarryIt) {
  const std::vector<std::vector<uint8_t>> mark_sets = {
      {},
      {kQamats, kPatah},
      {kSheva, kHatafPatah, kHatafSegol, kHatafQamats},
      {kHolam},
      {kDageshMark},
      {kSinDotMark},
      {kQamats, kPatah, kSegol, kTsere, kHiriq, kHolam, kQubuts, kSheva, kHatafPatah, kHatafSegol,
       kHatafQamats, kDageshMark, kShinDotMark, kSinDotMark},
  };
  for (const std::vector<uint8_t>& met : mark_sets) {
    const std::set<uint8_t> allowed(met.begin(), met.end());
    for (uint64_t seed = 0; seed < 200; ++seed) {
      const std::string keys =
          lessons::make_course_line({.unlocked = 27, .newest = 26, .weakest = 3, .seed = seed});
      const lessons::PointedText line = lessons::point_course_line(keys, met, seed);
      SCOPED_TRACE("seed " + std::to_string(seed) + ", " + std::to_string(met.size()) +
                   " marks: " + keys);
      ASSERT_EQ(line, lessons::point_course_line(keys, met, seed));
      ASSERT_EQ(line.text.size(), keys.size());
      ASSERT_EQ(line.vowels.size(), keys.size());
      const std::vector<lessons::PointedChar> chars =
          lessons::pointed_chars(line.text, line.vowels);
      ASSERT_EQ(chars.size(), keys.size());
      for (size_t i = 0; i < chars.size(); ++i) {
        // The letters are the line's, a dotted Shin or Lamed with holam its
        // letter.
        ASSERT_EQ(chars[i].key, static_cast<uint8_t>(keys[i])) << i;
        const bool word_end = i + 1 == keys.size() || keys[i + 1] == ' ';
        const bool lone = word_end && (i == 0 || keys[i - 1] == ' ');
        for (const uint8_t mark : chars[i].marks) {
          ASSERT_TRUE(allowed.count(mark)) << i << ": " << int{mark};
          const bool dot = mark == kShinDotMark || mark == kSinDotMark;
          EXPECT_TRUE(!dot || chars[i].code == kShin) << i;
          // A word's last letter has no vowel and no dagesh, a one-letter
          // word apart; a Shin keeps its dot.
          EXPECT_TRUE(!word_end || lone || dot) << i << ": " << int{mark};
          EXPECT_TRUE(!is_hataf(mark) || is_guttural(chars[i].code)) << i;
          EXPECT_TRUE(mark != kSheva || !is_guttural(chars[i].code)) << i;
        }
        // A Shin has one of its dots whenever one was met.
        const bool dots_met = allowed.count(kShinDotMark) || allowed.count(kSinDotMark);
        if (chars[i].code == kShin) {
          const auto dots =
              std::count_if(chars[i].marks.begin(), chars[i].marks.end(),
                            [](uint8_t m) { return m == kShinDotMark || m == kSinDotMark; });
          ASSERT_EQ(dots, dots_met ? 1 : 0) << i;
        }
      }
    }
  }
}

TEST(CoursePointing, LamedWithHolamIsThePrecomposedLetter) {
  // Lamed (k) and Aleph (t): with holam alone met the Lamed is pointed.
  const lessons::PointedText line = lessons::point_course_line("kt kt", {kHolam}, 1);
  EXPECT_EQ(line.text,
            std::string({static_cast<char>(kLamedHolam), static_cast<char>(keymap::kAleph), ' ',
                         static_cast<char>(kLamedHolam), static_cast<char>(keymap::kAleph)}));
  EXPECT_EQ(line.vowels, std::string(5, static_cast<char>(kNoMark)));
}

}  // namespace
