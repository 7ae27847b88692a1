// SPDX-License-Identifier: GPL-2.0-or-later
// Lessons 2 and 3 in the lesson runner: the letters lesson 2 hides, its
// phrase repeats, and the way through lesson 3 with its blinking columns and
// its closing line.
#include <gtest/gtest.h>

#include <string>

#include "display/text_draw.h"
#include "lessons/keyboard/key_caps.h"
#include "lessons/keyboard/keyboard_style.h"
#include "lessons/lesson2_horizontal.h"
#include "lessons/lesson_runner.h"
#include "tests/lessons/lesson_fixture.h"

namespace {

using lessons_test::LessonScreen;

harness::IndexedImage load_shot(const std::string& path) {
  harness::IndexedImage image;
  EXPECT_TRUE(harness::read_indexed_png(path, image)) << path;
  return image;
}

int at(const harness::IndexedImage& image, int x, int y) {
  return static_cast<uint8_t>(image.pixels[static_cast<size_t>(y) * image.width + x]);
}

// Pixels of the Hebrew label colour in the right half of a key's face, where
// its Hebrew label stands.
int hebrew_label_pixels(const harness::IndexedImage& shot, char key) {
  const lessons::KeyCap* cap = lessons::key_of(static_cast<uint8_t>(key));
  int n = 0;
  for (int y = cap->y + 2; y < cap->y + lessons::key_size.height - 1; ++y) {
    for (int x = cap->x + lessons::key_size.width / 2; x < cap->x + lessons::key_size.width; ++x) {
      n += at(shot, x, y) == lessons::keyboard_style().hebrew_label_color;
    }
  }
  return n;
}

// Whether a key looks in the shot as it does on the picture drawn afresh.
bool key_as_drawn(const harness::IndexedImage& shot, char key) {
  const lessons::KeyCap* cap = lessons::key_of(static_cast<uint8_t>(key));
  for (int y = cap->y; y <= cap->y + lessons::key_size.height; ++y) {
    for (int x = cap->x; x <= cap->x + lessons::key_size.width; ++x) {
      if (at(shot, x, y) != kit::getpixel(x, y)) return false;
    }
  }
  return true;
}

TEST(Lesson2, OnlyTheHomeKeysKeepTheirHebrewLettersAndTheBracketsTheirBrackets) {
  LessonScreen screen("lesson2-hidden", false,
                      "key Enter\nwait 100\nshot $DIR/hidden.png\nkey Esc\n");
  lessons::run_lesson(2);
  const harness::IndexedImage shot = load_shot(screen.dir() + "hidden.png");
  for (const char key : std::string("QWERTYUIOPZXCVBNM<>?\"")) {
    EXPECT_EQ(hebrew_label_pixels(shot, key), 0) << key;
  }
  int top = 0, bottom = 0;
  lessons::draw_keyboard(9, top, bottom, true);
  for (const char key : std::string("ASDFGHJKL:{}")) {
    EXPECT_TRUE(key_as_drawn(shot, key)) << key;
    if (key != '{' && key != '}') {
      EXPECT_GT(hebrew_label_pixels(shot, key), 10) << key;
    }
  }
}

// From the first screen of lesson 2 to its first phrase: the text screens,
// both hand animations and both hand drills, each drill ended at once with
// "+" (praise and a continue prompt).
const std::string kToThePhrases =
    "key Enter\nkey Enter\nkey Enter\nkey Enter\nkey Enter\n"
    "key Enter\ntype +\nkey Enter\n"
    "key Enter\ntype +\nkey Enter\n"
    "key Enter\n";

std::string finish_phrases(int from) {
  std::string keys;
  for (int i = from; i < lessons::kLesson2Phrases; ++i) keys += "type +\nkey Enter\n";
  return keys;
}

TEST(Lesson2, AFailedPhraseRepeatsAloneAndTheQuestionAfterThePhrasesRepeatsAll) {
  std::string script = kToThePhrases + "wait 100\nshot $DIR/first.png\n";
  // Every key of the first phrase wrong: more errors than half its length.
  const int length = static_cast<int>(std::string(lessons::lesson2_phrases[0].text).size());
  for (int i = 0; i < length; ++i) script += "type x\nwait 200\n";
  script += "type y\nwait 100\nshot $DIR/line-again.png\n" + finish_phrases(0);
  script += "wait 100\nshot $DIR/question.png\ntype Y\nwait 100\nshot $DIR/all-again.png\n";
  script += finish_phrases(0) + "type n\nwait 100\nshot $DIR/random.png\nkey Esc\n";
  LessonScreen screen("lesson2-phrases", false, script);
  lessons::run_lesson(2);
  EXPECT_EQ(static_cast<int>(screen.events_with("tone 150").size()), length);
  const std::string first = harness::read_text_file(screen.dir() + "first.png");
  ASSERT_FALSE(first.empty());
  EXPECT_TRUE(harness::read_text_file(screen.dir() + "line-again.png") == first)
      << "the failed phrase comes again";
  EXPECT_TRUE(harness::read_text_file(screen.dir() + "all-again.png") == first)
      << "Y at the question starts again from the first phrase";
  const std::string random = harness::read_text_file(screen.dir() + "random.png");
  ASSERT_FALSE(random.empty()) << "n at the question went on to the random part";
  EXPECT_FALSE(random == harness::read_text_file(screen.dir() + "question.png"));
}

TEST(Lesson3, TheFixedLinesGoStraightOnTheIndexColumnsBlinkTogetherAndBonAppetitFollows) {
  // Each block: the columns blink until a key, then both fixed lines, ended
  // at once with "+"; were a result shown, it would wait for a key.
  std::string script = "key Enter\n";
  for (int block = 0; block < 4; ++block) {
    if (block == 3) script += "wait 100\nshot $DIR/index.png\n";
    script += "key Enter\ntype +\ntype +\n";
  }
  script += "wait 100\nshot $DIR/dessert.png\nkey Enter\nwait 100\nshot $DIR/random.png\nkey Esc\n";
  LessonScreen screen("lesson3", false, script);
  lessons::run_lesson(3);
  EXPECT_TRUE(screen.events_with("tone").empty());

  // The right index finger's six keys are lit together, the left's not yet.
  const harness::IndexedImage index = load_shot(screen.dir() + "index.png");
  const int lit = lessons::keyboard_style().highlight_color;
  for (const char key : std::string("ujmyhn")) {
    const lessons::KeyCap* cap = lessons::key_of(static_cast<uint8_t>(key));
    EXPECT_EQ(at(index, cap->x, cap->y + 18), lit) << key;
  }
  for (const char key : std::string("rfvtgb")) {
    const lessons::KeyCap* cap = lessons::key_of(static_cast<uint8_t>(key));
    EXPECT_NE(at(index, cap->x, cap->y + 18), lit) << key;
  }

  // "Bon Appetit!" and, one space after it on its line, the Hebrew, whose
  // last character, a space, stands at its left end.
  const lessons::LessonScreen& layout = lessons::lesson_screen;
  const int y = layout.big_line_height + 5 * layout.line_height;
  kit::settextstyle(kit::kSmallFont, 0, layout.small_font_size);
  const int english_end = kit::textwidth("Bon Appetit!");
  const int hebrew_left = kit::textwidth("Bon Appetit! ");
  const int hebrew_right = hebrew_left + hebrew::key_text_width("c,tcui! ");
  const harness::IndexedImage dessert = load_shot(screen.dir() + "dessert.png");
  int leftmost = 640, rightmost = -1;
  for (int yy = y; yy < y + hebrew::text_height(); ++yy) {
    for (int x = english_end + 1; x < 640; ++x) {
      if (at(dessert, x, yy) == 0) continue;
      leftmost = std::min(leftmost, x);
      rightmost = std::max(rightmost, x);
    }
  }
  const int ink_left = hebrew_left + hebrew::key_text_width(" ");
  EXPECT_GE(leftmost, ink_left);
  EXPECT_LE(leftmost, ink_left + 4);
  EXPECT_LT(rightmost, hebrew_right);
  EXPECT_GT(rightmost, hebrew_right - 12);
}

}  // namespace
