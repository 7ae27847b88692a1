// SPDX-License-Identifier: GPL-2.0-or-later
// Lesson 1 in the lesson runner: both passes, the skip prompts, the wait
// that starts the random pass, and Esc from anywhere.
#include <gtest/gtest.h>

#include <set>

#include "lessons/alphabet_table.h"
#include "lessons/keyboard/key_caps.h"
#include "lessons/lesson1_alphabet.h"
#include "lessons/lesson_color.h"
#include "lessons/lesson_runner.h"
#include "lessons/typing_drill.h"
#include "tests/lessons/lesson_fixture.h"

namespace {

using lessons_test::LessonScreen;
using lessons_test::shot_pixel;

// The keys of the 27 letters in alphabetical order.
std::string alphabet_keys() {
  // Character i of the result belongs to row i of the table, so a test can swap the key of one
  // letter by its row number. The loop stops before the closing entry, whose key is 0.
  std::string keys;
  for (int i = 0; i < lessons::kAlphabetLetters; ++i) keys += lessons::alphabet_table[i].key;
  return keys;
}

// The runner's clean-up: a cleared screen, the text style as the menus
// expect it and the Esc-unwind flag as it was.
void expect_cleaned_up(const std::string& what) {
  const platform::Frame& f = platform::frame();
  int lit = 0;
  for (int i = 0; i < f.width * f.height; ++i) lit += f.pixels[i] != 0;
  EXPECT_EQ(lit, 0) << what;
  const kit::TextSettings text = kit::gettextsettings();
  EXPECT_EQ(text.font, kit::kDefaultFont) << what;
  EXPECT_EQ(text.size, 0) << what;
  EXPECT_EQ(text.horizontal, kit::kLeftText) << what;
  EXPECT_EQ(text.vertical, kit::kTopText) << what;
  EXPECT_EQ(hebrew::text_scale(), 0) << what;
  EXPECT_FALSE(toolkit::esc_unwind_enabled()) << what;
}

TEST(AlphabetTable, TwentySevenLettersEachTypedByItsOwnKeyThenTheEnd) {
  std::set<int> letters;
  for (int i = 0; i < lessons::kAlphabetLetters; ++i) {
    const lessons::LetterEntry& letter = lessons::alphabet_table[i];
    letters.insert(keymap::display_code_of(static_cast<uint8_t>(letter.key)));
    const bool final_form = std::string(letter.name).find("Sofit") != std::string::npos;
    EXPECT_EQ(letter.examples[0] == nullptr, final_form) << letter.name;
    // A vowel row never runs past its name.
    EXPECT_LE(std::string(letter.vowel_row).size(), std::string(letter.hebrew_name).size())
        << letter.name;
  }
  EXPECT_EQ(letters.size(), 27u);
  EXPECT_EQ(*letters.begin(), keymap::kAleph);
  EXPECT_EQ(*letters.rbegin(), keymap::kTav);
  EXPECT_EQ(lessons::alphabet_table[lessons::kAlphabetLetters].key, 0);
}

// The first Enter leaves the opening text and the second accepts the alphabetical pass. After the
// 27 letters, the arrow answers the second prompt and declines the random pass.
TEST(AlphabetLesson, TheAlphabeticalPassTypedRightThenAnArrowEndsTheLesson) {
  const std::string script = "key Enter\nkey Enter\ntype " + alphabet_keys() + "\nkey Right\n";
  LessonScreen screen("alphabet-right", false, script);
  lessons::run_lesson(1);
  EXPECT_TRUE(screen.events_with("tone").empty());
  expect_cleaned_up("the lesson's end");
  EXPECT_LT(platform::now_ms(), 30000) << "neither the random pass nor the closing pause ran";
}

TEST(AlphabetLesson, WrongKeysBeepAndTheLetterWaitsForItsKeyCapitalsCount) {
  // Shin (row 25) typed with a capital, after two wrong keys at Aleph.
  std::string keys = alphabet_keys();
  keys[25] = 'A';
  const std::string script =
      "key Enter\nkey Enter\ntype 1\nwait 400\ntype c\nwait 400\ntype " + keys + "\nkey Left\n";
  LessonScreen screen("alphabet-wrong", false, script);
  lessons::run_lesson(1);
  // The key 1 types no letter of the picture, and c is the key of the second letter, still wrong
  // while Aleph waits. That makes two tones, and the capital A for Shin must not add a third. The
  // waits of 400 ms outlast a tone, which ends within about 300 ms.
  EXPECT_EQ(screen.events_with("tone 150").size(), 2u);
  EXPECT_EQ(screen.events_with("tone off").size(), 2u);
  expect_cleaned_up("the lesson's end");
}

TEST(AlphabetLesson, AnArrowAtTheFirstPromptSkipsTheAlphabeticalPass) {
  // Were the letters shown, the Left arrow would be a wrong key for Aleph
  // and the script would run out.
  LessonScreen screen("alphabet-skip", false, "key Enter\nkey Right\nkey Left\n");
  lessons::run_lesson(1);
  EXPECT_TRUE(screen.events_with("tone").empty());
  expect_cleaned_up("skipped both passes");
}

// Enter leaves the opening text, Left skips the alphabetical pass, and the wait oversteps the 30
// second limit by 100 ms. The six shots then cover 600 ms, about one lit and one unlit phase of
// 300 ms.
TEST(AlphabetLesson, HalfAMinuteAtTheSecondPromptStartsTheRandomPass) {
  std::string script = "key Enter\nkey Left\nwait 30100\n";
  for (int i = 0; i < 6; ++i) script += "wait 100\nshot $DIR/" + std::to_string(i) + ".png\n";
  script += "key Esc\n";
  LessonScreen screen("alphabet-timeout", false, script);
  lessons::run_lesson(1);
  // Some key of the picture blinks in the shots: a letter waits to be typed.
  int lit = 0;
  for (int i = 0; i < 6; ++i) {
    const std::string shot = screen.dir() + std::to_string(i) + ".png";
    // The letter is random, so the 33 keys of the three letter rows are searched. Records from 33
    // on are the space bar and other special keys. The sample point is the left edge halfway down
    // a 36 pixel key, where 12 is the highlight colour.
    for (int k = 0; k < 33; ++k) {
      const lessons::KeyCap& cap = lessons::key_cap(k);
      lit += shot_pixel(shot, cap.x, cap.y + 18) == 12;
    }
  }
  // About three of the six shots fall into the lit phase; asking for two leaves room for a shot
  // taken right at a change.
  EXPECT_GE(lit, 2);
  expect_cleaned_up("Esc in the random pass");
}

TEST(AlphabetLesson, EscLeavesFromTheTextScreensTheLettersAndTheRandomPass) {
  // In order: Esc at the opening text, at the first prompt, after the first three letters (t, c,
  // d), and in the random pass straight after a wrong key, when its tone may still be sounding.
  const char* scripts[] = {
      "key Esc\n",
      "key Enter\nkey Esc\n",
      "key Enter\nkey Enter\ntype tcd\nkey Esc\n",
      "key Enter\nkey Right\nkey Enter\ntype 1\nkey Esc\n",
  };
  for (const char* script : scripts) {
    LessonScreen screen("alphabet-esc", false, script);
    lessons::run_lesson(1);
    expect_cleaned_up(script);
    // A key left in the queue would be taken by whatever reads keys after the lesson.
    EXPECT_FALSE(toolkit::key_available()) << script;
  }
}

// Runs single pieces of a lesson through run_lesson_body, which has to clean up just as run_lesson
// does. The key groups are left at two moments, 2 and 4 seconds in, to catch different stages of
// the display.
TEST(LessonRunner, EscDuringADrillOrTheKeyGroupsReturnsWithTheStateOfTheMenu) {
  const struct {
    const char* script;
    lessons::LessonBody body;
  } cases[] = {
      {"type x\nkey Esc\n", [] { lessons::type_line(100, "jfkd", ""); }},
      {"type jf\nwait 50\nkey Esc\n", [] { lessons::type_line(100, "jfkd", ""); }},
      {"wait 2000\nkey Esc\n",
       [] { lessons::show_key_groups("asdf", "Left hand", "jkl;", "Right hand"); }},
      {"wait 4000\nkey Esc\n",
       [] { lessons::show_key_groups("asdf", "Left hand", "jkl;", "Right hand"); }},
  };
  for (const auto& c : cases) {
    LessonScreen screen("runner-esc", false, c.script);
    lessons::run_lesson_body(c.body);
    expect_cleaned_up(c.script);
    // Compares the two counts instead of expecting a number, because the cases need not beep
    // equally often. Esc must not skip the "tone off" of a tone that has begun.
    EXPECT_EQ(screen.events_with("tone 150").size(), screen.events_with("tone off").size())
        << "the speaker is off: " << c.script;
  }
}

TEST(LessonRunner, TheMenusOwnEscFlagComesBack) {
  LessonScreen screen("runner-flag", false, "key Esc\n");
  const toolkit::EscUnwindScope unwind(true);
  lessons::run_lesson(1);
  EXPECT_TRUE(toolkit::esc_unwind_enabled());
}

TEST(LessonRunner, TheLastRandomIndexSurvivesTheLesson) {
  LessonScreen screen("runner-random", false, "key Esc\n");
  const int before = lessons::random_index(27);
  lessons::run_lesson(1);
  EXPECT_EQ(lessons::last_random_index(), before);
  // random_index must not give the same index twice running. Had the lesson cleared the remembered
  // index, a repeat would be possible and this line would fail now and then.
  EXPECT_NE(lessons::random_index(27), before);
}

// The colours found in a box of the screen.
std::set<int> colours_in(const LessonScreen& screen, int x0, int y0, int x1, int y1) {
  // Both corners belong to the box, hence the "- 1" after a width in the callers. A box of text
  // normally yields two colours, the background 0 and the colour of the letters.
  std::set<int> found;
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) found.insert(screen.pixel(x, y));
  }
  return found;
}

TEST(ShowPronunciation, TheColourWordAndTheSoundsStandInTheLessonColourAsAChain) {
  LessonScreen screen("pronunciation");
  kit::settextstyle(kit::kDefaultFont, 0, 0);
  kit::setcolor(14);
  toolkit::use_color_set({2, 12, 12, 14});  // the lesson colour is the set's frame colour
  kit::moveto(0, 100);
  // Capitals mark the part to be read: SUM, E and CH go in the lesson colour, the small letters in
  // grey.
  lessons::show_pronunciation("Samech", "SUMmit", "mEt", "baCH");
  // Line two: "(read the red parts only)", the word in light red.
  const int word_x = kit::textwidth("(read the ");
  EXPECT_EQ(colours_in(screen, word_x, 108, word_x + kit::textwidth("red") - 1, 115),
            (std::set<int>{0, 12}));
  EXPECT_EQ(colours_in(screen, 0, 108, word_x - 1, 115), (std::set<int>{0, 14}));
  // The chain: SUM from the anchor, E where SUM ends, CH where E ends; the
  // other parts in grey.
  const int anchor = kit::textwidth("\"Samech\" is pronounced as: ") + kit::textwidth("123456");
  // If letters are 8 pixels wide, the 27 characters of the sentence and the 6 of the gap put
  // anchor at 264, e_x at 288 and ch_x at 296. The words stand one line lower each time, 8 pixels
  // apart.
  const int e_x = anchor + kit::textwidth("SUM"), ch_x = e_x + kit::textwidth("E");
  EXPECT_EQ(colours_in(screen, anchor, 100, e_x - 1, 107), (std::set<int>{0, 12}));
  EXPECT_EQ(colours_in(screen, e_x, 100, e_x + kit::textwidth("mit") - 1, 107),
            (std::set<int>{0, 7}));
  EXPECT_EQ(colours_in(screen, e_x - kit::textwidth("m"), 108, e_x - 1, 115),
            (std::set<int>{0, 7}));
  EXPECT_EQ(colours_in(screen, e_x, 108, ch_x - 1, 115), (std::set<int>{0, 12}));
  EXPECT_EQ(colours_in(screen, ch_x, 116, ch_x + kit::textwidth("CH") - 1, 123),
            (std::set<int>{0, 12}));
}

TEST(ShowPronunciation, AFinalFormShowsItsNameAlone) {
  LessonScreen screen("pronunciation-final");
  kit::settextstyle(kit::kDefaultFont, 0, 0);
  kit::setcolor(14);
  kit::moveto(0, 100);
  lessons::show_pronunciation("Kaph Sofit", nullptr, nullptr, nullptr);
  EXPECT_EQ(colours_in(screen, 0, 100, kit::textwidth("Kaph Sofit") - 1, 107),
            (std::set<int>{0, 14}));
  // Neither the hint on the second line nor a third line may appear when the example words are
  // null, as they are in the table for final forms.
  EXPECT_EQ(colours_in(screen, 0, 108, 639, 130), (std::set<int>{0}));
  EXPECT_EQ(colours_in(screen, kit::textwidth("Kaph Sofit"), 100, 639, 107), (std::set<int>{0}));
}

// A light colour shares its name with the dark one 8 below it, as 12 and 4 are both "red". Colours
// 3 and 11 count as "blue" too.
TEST(ColorName, TheHintNamesTheLessonColours) {
  const struct {
    int color;
    const char* name;
  } cases[] = {{9, "blue"},    {10, "green"}, {11, "blue"}, {12, "red"},  {13, "purple"},
               {14, "yellow"}, {0, "black"},  {1, "blue"},  {2, "green"}, {3, "blue"},
               {4, "red"},     {5, "purple"}, {15, "white"}};
  for (const auto& c : cases) EXPECT_STREQ(lessons::color_name(c.color), c.name) << c.color;
}

}  // namespace
