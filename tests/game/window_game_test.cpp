// SPDX-License-Identifier: GPL-2.0-or-later
// Letter invaders in the window at level 5, played through the X server as
// a person plays: the falling letter is found on the window's picture, its
// key is typed while it falls, and the record of the game counts the hit.
#include <algorithm>
#include <string>

#include "display/keyboard_map.h"
#include "display/screen_font.h"
#include "display/text_draw.h"
#include "game/letter_columns.h"
#include "tests/harness/headless_screen.h"
#include "tests/harness/program_run.h"
#include "tests/harness/script_steps.h"
#include "tests/platform/window_test_fixture.h"
#include "tests/practice/practice_fixture.h"

namespace {

using script::kExit;

using practice_test::query;
using WindowGame = WindowTest;

// The key that types the letter of display code `code`, or 0.
char key_of_letter(int code) {
  for (const char c : std::string("abcdefghijklmnopqrstuvwxyz,./;'")) {
    if (keymap::display_code_of(static_cast<uint8_t>(c)) == code) return c;
  }
  return 0;
}

// The letter whose block is falling: the column in which the window
// changes below the row of letters; -1 when nothing falls.
int falling_letter(window_session::Session& session, const game::LetterColumns& columns,
                   int head_bottom) {
  const window_session::Picture a = session.grab();
  xtest::Keyboard::sleep_ms(40);
  const window_session::Picture b = session.grab();
  if (a.pixels.empty() || b.pixels.size() != a.pixels.size()) return -1;
  int left = a.width, right = -1;
  for (int y = head_bottom; y < a.height; ++y) {
    for (int x = columns.right[game::kLetterCount] + 1; x < a.width; ++x) {
      if (a.at(x, y) != b.at(x, y)) left = std::min(left, x), right = std::max(right, x);
    }
  }
  if (right < 0) return -1;
  const int middle = (left + right) / 2;
  for (int k = 0; k < game::kLetterCount; ++k) {
    if (middle > columns.right[k + 1] && middle <= columns.right[k]) return k;
  }
  return -1;
}

TEST_F(WindowGame, ALetterIsHitWhileItFalls) {
  // The columns as the program lays them out in its block letters.
  game::LetterColumns columns;
  int letter_height = 0;
  {
    const harness::HeadlessScreen screen;
    hebrew::select_screen_font(&hebrew::block_font);
    hebrew::set_text_scale(1);
    letter_height = hebrew::text_height();
    columns = game::lay_out_columns();
  }

  const std::string dir = harness::scratch_dir("wg");
  window_session::Session session;
  ASSERT_TRUE(start(session, dir));
  // Fun and games, Letter invaders, level 5.
  type(session, "key Enter\ntype 7\nkey Enter\nwait 100\ntype 3\nkey Enter\nwait 100\ntype 5\n");
  session.keyboard.key("Enter");
  // Three letters aimed at, each as soon as it is seen falling.
  int aimed = 0;
  for (const auto began = window_session::Clock::now();
       aimed < 3 && window_session::ms_since(began) < 20000;) {
    const int k = falling_letter(session, columns, letter_height + 8);
    if (k < 0) continue;
    const char key = key_of_letter(0x80 + k);
    ASSERT_NE(key, 0) << k;
    session.keyboard.type(std::string(1, key));
    ++aimed;
    xtest::Keyboard::sleep_ms(300);  // the next letter is on its way
  }
  ASSERT_EQ(aimed, 3) << "no letter was seen falling";
  // Esc ends the game; its end, the games menu, and Exit.
  type(session, "key Esc\nwait 100\nkey Enter\nwait 100\nkey Esc\nwait 100\n" + kExit);
  EXPECT_EQ(session.wait_for_exit(20000), 0);

  const std::string record = dir + "progress.sqlite";
  ASSERT_EQ(query(record, "SELECT activity FROM practice_lines"), (practice_test::Rows{{"game"}}));
  // Every shot hit its letter: none typed that missed.
  const practice_test::Rows shots =
      query(record, "SELECT correct FROM practice_keys WHERE typed <> 0 ORDER BY position");
  EXPECT_GE(shots.size(), 1u);
  for (const auto& shot : shots) EXPECT_EQ(shot[0], "1");
}

}  // namespace
