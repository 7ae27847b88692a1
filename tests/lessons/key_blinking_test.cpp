// SPDX-License-Identifier: GPL-2.0-or-later
// Keys that blink on the picture until the learner types them, with the low
// tone for a wrong key, and the hint box above the picture.
#include <gtest/gtest.h>

#include "lessons/keyboard/key_caps.h"
#include "lessons/keyboard/keyboard_style.h"
#include "tests/lessons/lesson_fixture.h"

namespace {

using lessons_test::LessonScreen;
using lessons_test::shot_pixel;

// Feeds scripted keys to the functions that blink keys or show a hint, then checks the tones, the
// key queue and the pixels. A test draws the picture first, because that registers the key records
// the blinking and key_of depend on. The pixel at the left edge of a key, 18 down, tells its
// state: 12 while highlighted, 10 otherwise. wait_for_typed_key and blink_until_input take the key
// that ends them, while blink_keys and show_keyboard_hint leave it in the queue.
struct TypedKeyCase {
  uint8_t wanted;
  const char* script;
  int tones;
};

TEST(WaitForTypedKey, TheKeyNotTheCharacterMustMatchAndWrongKeysBeep) {
  // Characters that share a key are equal, so a capital or a shifted sign is accepted without a
  // tone. Keys without a character, such as Enter and the Right arrow, count as wrong and beep
  // once each.
  const TypedKeyCase cases[] = {
      {'a', "type a\n", 0},
      {'a', "type A\n", 0},
      {';', "type :\n", 0},
      {'\'', "type \"\n", 0},
      {'a', "type 1\ntype s\nkey Enter\ntype a\n", 3},
      {'a', "key Right\ntype A\n", 1},
  };
  for (const TypedKeyCase& c : cases) {
    LessonScreen screen("typed-key", false, c.script);
    int top = 0, bottom = 0;
    lessons::draw_keyboard(9, top, bottom, true);
    lessons::wait_for_typed_key(c.wanted);
    const auto tones = screen.events_with("tone 150");
    EXPECT_EQ(static_cast<int>(tones.size()), c.tones) << c.script;
    EXPECT_EQ(screen.events_with("tone off").size(), tones.size()) << c.script;
    EXPECT_FALSE(toolkit::key_available()) << "every key of the script was read: " << c.script;
    const lessons::KeyCap* cap = lessons::key_of(c.wanted);
    EXPECT_EQ(screen.pixel(cap->x, cap->y + 18), 10) << "the ring is put back: " << c.script;
  }
}

TEST(WaitForTypedKey, AfterAWrongKeyTheKeyGoesOnBlinking) {
  std::string script = "type 1\n";
  for (int i = 0; i < 12; ++i) script += "wait 100\nshot $DIR/" + std::to_string(i) + ".png\n";
  script += "type a\n";
  LessonScreen screen("still-blinking", false, script);
  int top = 0, bottom = 0;
  lessons::draw_keyboard(9, top, bottom, true);
  lessons::wait_for_typed_key('a');
  const lessons::KeyCap* cap = lessons::key_of('a');
  int lit = 0, unlit = 0;
  for (int i = 0; i < 12; ++i) {
    const int p = shot_pixel(screen.dir() + std::to_string(i) + ".png", cap->x, cap->y + 18);
    lit += p == 12;
    unlit += p == 10;
  }
  // Twelve shots 100 ms apart span 1200 ms, or four phases of 300 ms, so about six shots show each
  // state. Three is a loose lower bound that still fails if the blinking stops.
  EXPECT_GE(lit, 3);
  EXPECT_GE(unlit, 3);
  // The tone of the wrong key lasts until the next turn of the blink: at most 300 ms.
  const auto events = screen.events_with("tone");
  ASSERT_EQ(events.size(), 2u);
  // An event line begins with its time in milliseconds, and stoi stops at the first character
  // after the number.
  const int on_ms = std::stoi(events[0]), off_ms = std::stoi(events[1]);
  EXPECT_GT(off_ms - on_ms, 250);
  EXPECT_LE(off_ms - on_ms, 320);
}

TEST(WaitForTypedKey, ACharacterWithoutAKeyReturnsAtOnce) {
  LessonScreen screen("no-key");  // no script: any wait for a key would end the run
  int top = 0, bottom = 0;
  lessons::draw_keyboard(9, top, bottom, true);
  const size_t before = screen.events().size();
  lessons::wait_for_typed_key('1');
  EXPECT_EQ(screen.events().size(), before) << "nothing sounded";
}

// Unlike wait_for_typed_key, this accepts a key that has nothing to do with the blinking one: Left
// ends the blink of k and is returned.
TEST(BlinkUntilInput, ReadsTheKeyThatEndsTheBlinkAndRemovesTheHighlight) {
  LessonScreen screen("until-input", false, "wait 1000\nkey Left\n");
  int top = 0, bottom = 0;
  lessons::draw_keyboard(9, top, bottom, true);
  EXPECT_TRUE(lessons::blink_until_input('k').is_extended(toolkit::kLeft));
  const lessons::KeyCap* cap = lessons::key_of('k');
  EXPECT_EQ(screen.pixel(cap->x, cap->y + 18), 10);
}

TEST(BlinkKeys, AWaitingKeyCutsTheBlinkShortAndIsLeftForTheCaller) {
  LessonScreen screen("blink-keys", false, "wait 700\ntype x\n");
  int top = 0, bottom = 0;
  lessons::draw_keyboard(9, top, bottom, true);
  const int64_t start = platform::now_ms();
  // The limit of 30 seconds is far beyond the key at 700 ms, so returning within 2 seconds shows
  // that the key ended the blink.
  lessons::blink_keys("jf", 30000);
  EXPECT_LT(platform::now_ms() - start, 2000);
  EXPECT_TRUE(toolkit::key_available());
  for (uint8_t c : {uint8_t('j'), uint8_t('f')}) {
    const lessons::KeyCap* cap = lessons::key_of(c);
    EXPECT_EQ(screen.pixel(cap->x, cap->y + 18), 10);
  }
}

TEST(KeyboardHint, ShowsABoxAboveThePictureUntilAKeyWaitsThenPutsTheScreenBack) {
  LessonScreen screen("hint", false, "wait 500\nshot $DIR/hint.png\ntype q\n");
  int top = 0, bottom = 0;
  lessons::draw_keyboard(9, top, bottom, true);
  const std::string before(reinterpret_cast<const char*>(platform::frame().pixels), 640 * 480);
  lessons::show_keyboard_hint("For menu - press Esc (or F10)");
  // Just above the picture, colour 8 belongs to the hint box; without the box this pixel is 0, as
  // the next test expects.
  EXPECT_EQ(shot_pixel(screen.dir() + "hint.png", 320, top - 6), 8);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(platform::frame().pixels), 640 * 480),
            before);
  EXPECT_TRUE(toolkit::key_available()) << "the key is left waiting";
}

TEST(KeyboardHint, WithoutMemoryForTheSavedScreenNothingIsShownOrAwaited) {
  LessonScreen screen("hint-memory");  // no script: a wait would end the run
  int top = 0, bottom = 0;
  lessons::draw_keyboard(9, top, bottom, true);
  // Set after the picture is drawn, so that the shortage meets the hint and not the drawing.
  platform::set_memory_budget(0);
  lessons::show_keyboard_hint("For menu - press Esc (or F10)");
  EXPECT_EQ(screen.pixel(320, top - 6), 0);
}

}  // namespace
