// SPDX-License-Identifier: GPL-2.0-or-later
// Letter invaders played from key scripts on the virtual clock: the level
// question, hits and misses with their points and beep, Esc, the pace of the
// falls and the end of the game when a column is full.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "display/keyboard_map.h"
#include "display/text_draw.h"
#include "game/game_level.h"
#include "game/letter_columns.h"
#include "game/letter_invaders.h"
#include "tests/lessons/lesson_fixture.h"

namespace {

using lessons_test::LessonScreen;

// A tone event: its time and frequency (0 for "tone off").
struct Tone {
  long ms = 0;
  int hz = 0;
};

std::vector<Tone> tones_of(const LessonScreen& screen) {
  std::vector<Tone> tones;
  for (const std::string& line : screen.events_with("tone")) {
    std::istringstream in(line);
    Tone t;
    std::string word, value;
    in >> t.ms >> word >> value;
    t.hz = value == "off" ? 0 : std::stoi(value);
    tones.push_back(t);
  }
  return tones;
}

bool screen_is_clear() {
  const platform::Frame& f = platform::frame();
  for (int i = 0; i < f.width * f.height; ++i) {
    if (f.pixels[i] != 0) return false;
  }
  return true;
}

// The letter that falls first after the level answer of this script start:
// found on a screenshot of its fall by its yellow. Every run from the same
// script start draws the same letters, since the clock seeds the chance.
int first_falling_letter(const std::string& start, bool ega = false) {
  LessonScreen screen("invaders-first", ega,
                      start + "wait 100\nshot $DIR/fall.png\nkey Esc\nkey Enter\n");
  game::GameMemory memory;
  game::play_letter_invaders(memory);
  hebrew::set_text_scale(1);
  const game::LetterColumns columns = game::lay_out_columns();
  harness::IndexedImage shot;
  if (!harness::read_indexed_png(screen.dir() + "fall.png", shot)) return -1;
  for (int x = 639; x >= 0; --x) {
    for (int y = 50; y < kit::getmaxy(); ++y) {
      if (shot.pixels[static_cast<size_t>(y) * shot.width + x] != 14) continue;
      for (int k = 0; k < game::kLetterCount; ++k) {
        if (x > columns.right[k + 1] && x <= columns.right[k]) return k;
      }
    }
  }
  return -1;
}

// A script start whose first letter is typed by a letter key (the lone
// other one, Tav, is typed by the comma), so that it has an upper case.
std::string start_with_letter_key(int& k) {
  for (int wait = 0; wait < 2000; wait += 100) {
    const std::string start = "wait " + std::to_string(wait) + "\ntype 10\nkey Enter\n";
    k = first_falling_letter(start);
    if (k >= 0 && std::isalpha(keymap::key_for_display_code(keymap::kAleph + k))) return start;
  }
  ADD_FAILURE() << "no start found";
  return "";
}

TEST(LetterInvaders, HitsScoreAndMissesCostATenthOfTheRowsStillToFall) {
  int k = -1;
  const std::string start = start_with_letter_key(k);
  const char upper = static_cast<char>(keymap::key_for_display_code(keymap::kAleph + k));
  const char lower = static_cast<char>(std::tolower(upper));
  const struct {
    const char* what;
    char key;
    int sign;
  } cases[] = {{"its key", lower, 1}, {"its key in upper case", upper, 1}, {"a digit", '1', -1}};
  for (const auto& c : cases) {
    // 100 ms at a row a millisecond: about 100 of the 440 rows have gone.
    const std::string script = start + "wait 100\ntype " + std::string(1, c.key) +
                               "\nwait 300\nkey Esc\nwait 100\nkey Enter\n";
    LessonScreen screen("invaders-shot", false, script);
    game::GameMemory memory;
    EXPECT_EQ(game::play_letter_invaders(memory), toolkit::MenuResult::kRedraw) << c.what;
    EXPECT_GE(c.sign * memory.score, 32) << c.what;
    EXPECT_LE(c.sign * memory.score, 35) << c.what;
    EXPECT_TRUE(screen_is_clear()) << c.what;
    const std::vector<Tone> tones = tones_of(screen);
    if (c.sign > 0) {
      EXPECT_TRUE(tones.empty()) << c.what;
    } else {
      ASSERT_EQ(tones.size(), 2u) << "the beep, and no landing: " << c.what;
      EXPECT_EQ(tones[0].hz, 120);
      EXPECT_EQ(tones[1].hz, 0);
      // The pause waits in steps of 50 ms.
      EXPECT_GE(tones[1].ms - tones[0].ms, 120);
      EXPECT_LE(tones[1].ms - tones[0].ms, 160);
    }
  }
}

TEST(LetterInvaders, EscDuringAFallEndsTheGameWithGameOver) {
  LessonScreen screen(
      "invaders-esc", false,
      "type 10\nkey Enter\nwait 200\nkey Esc\nwait 100\nshot $DIR/over.png\nkey Enter\n");
  game::GameMemory memory;
  EXPECT_EQ(game::play_letter_invaders(memory), toolkit::MenuResult::kRedraw);
  EXPECT_EQ(memory.score, 0);
  EXPECT_TRUE(screen.events_with("tone").empty());
  EXPECT_TRUE(screen_is_clear());
  EXPECT_EQ(hebrew::text_scale(), 0);
  // The Game Over box stood over the board: its fill is the toolkit's.
  EXPECT_EQ(lessons_test::shot_pixel(screen.dir() + "over.png", 100, 38),
            toolkit::color_set().fill);
}

TEST(LetterInvaders, ALevelOutsideOneToTenOrNoNumberReturnsAtOnce) {
  const struct {
    const char* script;
    int level;
  } cases[] = {
      {"type 0\nkey Enter\n", 0},
      {"type 11\nkey Enter\n", 11},
      {"type x\nkey Enter\n", game::kDefaultGameLevel},
      {"key Esc\n", game::kDefaultGameLevel},
  };
  for (const auto& c : cases) {
    LessonScreen screen("invaders-level", false, c.script);
    game::GameMemory memory;
    EXPECT_EQ(game::play_letter_invaders(memory), toolkit::MenuResult::kStay) << c.script;
    EXPECT_EQ(memory.level, c.level) << c.script;
    EXPECT_TRUE(screen_is_clear()) << "the dialog put back the screen: " << c.script;
    EXPECT_TRUE(screen.events_with("tone").empty()) << c.script;
  }
  // The next question offers the level that was refused.
  LessonScreen screen("invaders-offer", false, "type 11\nkey Enter\nkey Enter\n");
  game::GameMemory memory;
  game::play_letter_invaders(memory);
  EXPECT_EQ(game::play_letter_invaders(memory), toolkit::MenuResult::kStay);
  EXPECT_EQ(memory.level, 11);
}

// The rows a letter falls onto n letters of its column, and the milliseconds
// that takes: a millisecond a row for the key check, and the level's delay
// after every second row.
int fall_rows(int landed) {
  return 479 - (landed + 1) * 39;
}

TEST(LetterInvaders, FallsTakeAMillisecondARowAndTheLevelsDelayEverySecondRow) {
  const int landing_hz[] = {150, 180, 216, 259, 311, 373, 447, 537, 644, 773, 928, 1114};
  const struct {
    int level;
    int delay;
    int esc_after;  // ms: during the third fall
  } cases[] = {{1, 40, 20000}, {5, 10, 6000}, {10, 0, 1100}};
  for (const auto& c : cases) {
    EXPECT_EQ(game::delay_for_level(c.level), c.delay);
    LessonScreen screen("invaders-pace", false,
                        "type " + std::to_string(c.level) + "\nkey Enter\nwait " +
                            std::to_string(c.esc_after) + "\nkey Esc\nwait 100\nkey Enter\n");
    game::GameMemory memory;
    game::play_letter_invaders(memory);
    const std::vector<Tone> tones = tones_of(screen);
    ASSERT_EQ(tones.size(), 4u) << "two landings: level " << c.level;
    EXPECT_EQ(tones[1].ms - tones[0].ms, 100) << "the landing tone";
    int landed = 0;
    while (landing_hz[landed] != tones[2].hz) ++landed;
    const int rows = fall_rows(landed);
    EXPECT_EQ(tones[2].ms - tones[1].ms, rows + rows / 2 * c.delay) << "level " << c.level;
  }
}

TEST(LetterInvaders, TheGameEndsAtTheLandingThatFillsAColumn) {
  const struct {
    bool ega;
    std::vector<int> hz;  // the landing tones, one per letter a column holds
  } cases[] = {
      {false, {150, 180, 216, 259, 311, 373, 447, 537, 644, 773, 928, 1114}},
      {true, {150, 180, 216, 259, 311, 373, 447, 537}},
  };
  for (const auto& c : cases) {
    LessonScreen screen("invaders-full", c.ega, "type 10\nkey Enter\nwait 400000\nkey Enter\n");
    game::GameMemory memory;
    EXPECT_EQ(game::play_letter_invaders(memory), toolkit::MenuResult::kRedraw);
    EXPECT_EQ(memory.score, 0);
    std::vector<int> heard;
    for (const Tone& t : tones_of(screen)) {
      if (t.hz != 0) heard.push_back(t.hz);
    }
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), c.hz.back()) << "the last landing filled its column";
    EXPECT_EQ(std::count(heard.begin(), heard.end(), c.hz.back()), 1);
    EXPECT_EQ(std::set<int>(heard.begin(), heard.end()), std::set<int>(c.hz.begin(), c.hz.end()));
  }
}

TEST(RandomLetter, NeverTheSameLetterTwiceInARowAcrossGamesToo) {
  LessonScreen screen("invaders-random");
  lessons::seed_random(7);
  game::GameMemory memory;
  int previous = game::random_letter(memory);
  std::set<int> seen{previous};
  for (int i = 0; i < 2000; ++i) {
    const int k = game::random_letter(memory);
    ASSERT_NE(k, previous);
    ASSERT_GE(k, 0);
    ASSERT_LT(k, game::kLetterCount);
    seen.insert(k);
    previous = k;
  }
  EXPECT_EQ(seen.size(), 27u);
}

}  // namespace
