// SPDX-License-Identifier: GPL-2.0-or-later
// Typing a pointed text keystroke by keystroke: the letter, then its marks
// with AltGr in any order; wrong, missed and early marks.
#include "lessons/vowels/pointed_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/display_codes.h"
#include "display/keyboard_map.h"
#include "display/mark_keys.h"

namespace {

using namespace display_code;
using lessons::JudgedKey;

// Keys written as in a key script: "c" a key, "AltGr+E" AltGr with a key.
std::vector<toolkit::Key> keys(std::initializer_list<const char*> names) {
  std::vector<toolkit::Key> list;
  for (const std::string name : names) {
    if (name.rfind("AltGr+", 0) == 0) {
      const char c = name[6];
      const char us = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
      list.push_back({0, static_cast<uint16_t>(toolkit::kAltGrKeys + us)});
    } else {
      list.push_back({static_cast<uint8_t>(name[0]), 0});
    }
  }
  return list;
}

struct Row {
  int expected, typed;
  bool correct;
  bool asked_done = true;
  bool operator==(const JudgedKey& k) const {
    return k.expected == expected && k.typed == typed && k.correct == correct &&
           k.asked_done == asked_done;
  }
};

struct JudgeCase {
  const char* what;
  std::string text, vowels;  // display codes and their vowel row
  std::vector<toolkit::Key> typed;
  std::vector<Row> rows;
  bool done;
};

constexpr int kDagesh = keymap::kDageshMark;

TEST(PointedJudge, EachKeyIsJudgedAgainstTheLetterThenItsMarksInAnyOrder) {
  const std::string bet(1, static_cast<char>(kBet)), lamed(1, static_cast<char>(kLamed));
  const std::string qamats_dagesh(1, static_cast<char>(kQamats | kDageshBit));
  const std::string qamats(1, static_cast<char>(kQamats));
  const JudgeCase cases[] = {
      {"dagesh, then the vowel",
       bet,
       qamats_dagesh,
       keys({"c", "AltGr+S", "AltGr+E"}),
       {{kBet, 'c', true}, {kDagesh, kDagesh, true}, {kQamats, kQamats, true}},
       true},
      {"the vowel, then dagesh",
       bet,
       qamats_dagesh,
       keys({"c", "AltGr+E", "AltGr+S"}),
       {{kBet, 'c', true}, {kQamats, kQamats, true}, {kDagesh, kDagesh, true}},
       true},
      {"a wrong vowel takes the vowel's place",
       bet,
       qamats_dagesh,
       keys({"c", "AltGr+P", "AltGr+S"}),
       {{kBet, 'c', true}, {kQamats, kPatah, false}, {kDagesh, kDagesh, true}},
       true},
      {"a mark before its letter",
       bet,
       qamats,
       keys({"AltGr+E", "c", "AltGr+E"}),
       {{kBet, kQamats, false, false}, {kBet, 'c', true}, {kQamats, kQamats, true}},
       true},
      {"the next letter misses the marks left",
       bet + lamed,
       qamats_dagesh + " ",
       keys({"c", "AltGr+S", "k"}),
       {{kBet, 'c', true}, {kDagesh, kDagesh, true}, {kQamats, 'k', false}, {kLamed, 'k', true}},
       true},
      {"a wrong letter, then its marks",
       bet,
       qamats,
       keys({"x", "AltGr+E"}),
       {{kBet, 'x', false}, {kQamats, kQamats, true}},
       true},
      {"an AltGr key that types no mark",
       bet,
       qamats,
       keys({"c", "AltGr+T"}),
       {{kBet, 'c', true}, {kQamats, 0, false}},
       true},
      {"Shin's dot and a vowel, the vowel first",
       std::string(1, static_cast<char>(kShinRightDot)),
       qamats,
       keys({"a", "AltGr+E", "AltGr+W"}),
       {{kShin, 'a', true},
        {kQamats, kQamats, true},
        {keymap::kShinDotMark, keymap::kShinDotMark, true}},
       true},
      {"the Sin dot for the Shin dot",
       std::string(1, static_cast<char>(kShinRightDot)),
       " ",
       keys({"a", "AltGr+Q"}),
       {{kShin, 'a', true}, {keymap::kShinDotMark, keymap::kSinDotMark, false}},
       true},
      {"Lamed with holam is Lamed and holam",
       std::string(1, static_cast<char>(kLamedHolam)),
       " ",
       keys({"k", "AltGr+U"}),
       {{kLamed, 'k', true}, {kHolam, kHolam, true}},
       true},
      {"shuruk is Vav with the dagesh",
       std::string(1, static_cast<char>(kVav)),
       "\x01",
       keys({"u", "AltGr+S"}),
       {{kVav, 'u', true}, {kDagesh, kDagesh, true}},
       true},
      {"a space is a key like a letter", bet + " ", "  ", keys({"c"}), {{kBet, 'c', true}}, false},
      {"AltGr's maqaf is the hyphen",
       bet + "-" + lamed,
       "   ",
       keys({"c", "AltGr+-", "k"}),
       {{kBet, 'c', true}, {'-', '-', true}, {kLamed, 'k', true}},
       true},
  };
  for (const JudgeCase& c : cases) {
    SCOPED_TRACE(c.what);
    lessons::PointedJudge judge(lessons::pointed_chars(c.text, c.vowels));
    std::vector<JudgedKey> judged;
    for (const toolkit::Key& key : c.typed) judge.type(key, judged);
    ASSERT_EQ(judged.size(), c.rows.size());
    for (size_t i = 0; i < judged.size(); ++i) EXPECT_TRUE(c.rows[i] == judged[i]) << i;
    EXPECT_EQ(judge.done(), c.done);
  }
}

TEST(PointedJudge, BackSpaceGoesBackToTheLetterAndTheKeystrokesCountTheMarks) {
  const std::string text = {static_cast<char>(kBet), static_cast<char>(kShinLeftDot)};
  const std::string vowels = {static_cast<char>(kPatah | kDageshBit), static_cast<char>(kQamats)};
  lessons::PointedJudge judge(lessons::pointed_chars(text, vowels));
  EXPECT_EQ(judge.keystrokes(), 6);  // Bet, dagesh, patah; Shin, its dot, qamats
  EXPECT_FALSE(judge.back()) << "nothing before the first letter";
  std::vector<JudgedKey> judged;
  for (const toolkit::Key& key : keys({"c", "AltGr+S"})) judge.type(key, judged);
  EXPECT_TRUE(judge.asking_marks());
  EXPECT_EQ(judge.marks_left(), std::vector<uint8_t>{kPatah});
  ASSERT_TRUE(judge.back());
  EXPECT_EQ(judge.position(), 0u);
  EXPECT_FALSE(judge.asking_marks()) << "the letter is asked again, with all its marks";
  for (const toolkit::Key& key : keys({"c", "AltGr+P", "AltGr+S"})) judge.type(key, judged);
  EXPECT_EQ(judge.position(), 1u);
  EXPECT_EQ(judge.current().marks, (std::vector<uint8_t>{keymap::kSinDotMark, kQamats}));
  ASSERT_TRUE(judge.back());
  EXPECT_EQ(judge.position(), 0u) << "from a letter not yet typed, to the one before";
}

}  // namespace
