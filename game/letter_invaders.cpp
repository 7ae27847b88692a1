// SPDX-License-Identifier: GPL-2.0-or-later
#include "game/letter_invaders.h"

#include <string>

#include "display/keyboard_map.h"
#include "display/kit.h"
#include "display/text_draw.h"
#include "game/game_colors.h"
#include "game/letter_columns.h"
#include "game/letter_drop.h"
#include "game/points_panel.h"
#include "lessons/lesson_random.h"
#include "lessons/practice_record.h"
#include "lessons/speaker_tone.h"
#include "platform/platform.h"
#include "toolkit/clock.h"
#include "toolkit/key_input.h"
#include "toolkit/prompt.h"

namespace game {
namespace {

constexpr int kLitLetterColor = 14;
constexpr int kMissHz = 120;
constexpr int kMissBeepMs = 120;
constexpr int kLandingToneMs = 100;
constexpr int kLandingTones = 50;
constexpr int kLevelField = 3;  // two digits

// The rising tones of the landings, one for each letter a column already holds.
struct LandingTones {
  int hz[kLandingTones] = {};
  LandingTones() {
    double f = 150.0;
    for (int& tone : hz) {
      tone = static_cast<int>(f);
      f *= 1.2;
    }
  }
};

// Asks the level; false when the answer gives none from 1 to 10. An answer
// that starts with a digit becomes the level even then, so the next question
// offers it again.
bool ask_level(int16_t& level, toolkit::ScreenRestore& restore) {
  char answer[kLevelField] = {};
  const std::string offered = std::to_string(level).substr(0, kLevelField - 1);
  offered.copy(answer, kLevelField - 1);
  restore = toolkit::prompt_answer("Difficulty level (1 to 10): ", answer, kLevelField);
  if (answer[0] < '0' || answer[0] > '9') return false;
  int number = 0;
  for (const char* p = answer; *p >= '0' && *p <= '9'; ++p) number = number * 10 + (*p - '0');
  level = static_cast<int16_t>(number);
  return level >= kLowestGameLevel && level <= kHighestGameLevel;
}

// The board as one game leaves it: the columns, their landed letters, the
// measures of a letter and the points panel.
struct Board {
  LetterColumns columns;
  PointsPanel panel;
  int landed[kLetterCount] = {};
  int letter_height = 0;
  int capacity = 0;  // letters a column holds
};

void draw_board(Board& board) {
  hebrew::set_text_scale(1);
  hebrew::set_text_colors(game_letter_color(), 0);
  board.letter_height = hebrew::text_height();
  board.capacity = kit::getmaxy() / (board.letter_height - 5);
  kit::cleardevice();
  board.columns = lay_out_columns();
  kit::settextstyle(kit::kSmallFont, 0, kit::ega_mode() ? 6 : 7);
  kit::settextjustify(kit::kCenterText, kit::kTopText);
  hebrew::set_text_scale(0);
  const int panel_bottom = 32 + 4 * kit::textheight("w") + hebrew::text_height();
  board.panel = draw_points_panel(0, 32, board.columns.right[kLetterCount] - 5, panel_bottom);
  hebrew::set_text_scale(1);
  hebrew::set_text_colors(game_letter_color(), 0);
}

enum class Fall { kHit, kLanded, kEsc };

// One letter falls from the top of its column onto the letters already
// there. Every key typed meanwhile is a shot: the letter's key scores a tenth
// of the rows still to fall, any other key costs as much. The record counts
// the first wrong shot as a miss of the letter and the others as extra keys,
// and a letter that lands untouched as a miss (an extra key after a wrong
// shot).
Fall drop_letter(Board& board, int k, GameMemory& memory, lessons::LineRecording& recording) {
  const uint8_t letter = static_cast<uint8_t>(keymap::kAleph + k);
  recording.restart_interval();
  recording.next_place();
  const LetterColumns& c = board.columns;
  const int h = board.letter_height;
  int pos = 0;
  int remaining = kit::getmaxy() - (board.landed[k] + 1) * (h - 5);
  while (remaining > 0) {
    const int before = remaining;
    drop_letter_block(c.right[k + 1] + 1, pos, c.right[k] - 8, pos + h, remaining,
                      delay_for_level(memory.level));
    pos += before - remaining;
    if (remaining <= 0) break;
    if (!toolkit::key_available()) continue;
    const uint8_t key = toolkit::get_key().character;
    if (key == toolkit::kEsc) return Fall::kEsc;
    const bool hit = keymap::display_code_of(key) == letter;
    recording.key(letter, key, hit);
    if (hit) {
      memory.score += remaining / 10;
      show_points(board.panel, memory.score);
      kit::setfillstyle(kit::kSolidFill, 0);
      kit::bar(c.right[k + 1] + 1, pos, c.right[k], pos + h);
      return Fall::kHit;
    }
    memory.score -= remaining / 10;
    show_points(board.panel, memory.score);
    lessons::SpeakerTone beep(kMissHz);
    toolkit::pause_for_key(kMissBeepMs);
  }
  recording.key(letter, 0, false);
  return Fall::kLanded;
}

// Letter after letter until a column is full or the player presses Esc.
void play_turns(Board& board, GameMemory& memory, lessons::LineRecording& recording) {
  const LandingTones tones;
  lessons::seed_random(static_cast<uint32_t>(toolkit::clock_ticks()));
  for (;;) {
    const int k = random_letter(memory);
    // A final form has no column: the turn passes.
    if (is_final_form(k)) continue;
    hebrew::set_text_colors(kLitLetterColor, 0);
    draw_column_letter(board.columns, k);
    const Fall fall = drop_letter(board, k, memory, recording);
    if (fall == Fall::kEsc) return;
    if (fall == Fall::kLanded) {
      // The next letter's fall reads a key typed meanwhile: the key ends the
      // tone.
      lessons::SpeakerTone tone(tones.hz[board.landed[k]]);
      platform::delay_until_key_ms(kLandingToneMs);
      ++board.landed[k];
    }
    hebrew::set_text_colors(game_letter_color(), 0);
    draw_column_letter(board.columns, k);
    if (board.landed[k] >= board.capacity) return;
  }
}

// A whole game, recorded as one line when it ends.
void play(Board& board, GameMemory& memory) {
  lessons::LineRecording recording(lessons::Activity::kGame);
  play_turns(board, memory, recording);
  recording.finish();
}

void show_game_over() {
  kit::settextstyle(kit::kDefaultFont, 0, 0);
  kit::settextjustify(kit::kLeftText, kit::kTopText);
  char answer[1] = {};
  toolkit::prompt_answer("Game Over! ", answer, 1);
  kit::cleardevice();
  hebrew::set_text_scale(0);
}

}  // namespace

int random_letter(GameMemory& memory) {
  int k = 0;
  do {
    k = lessons::next_random() * kLetterCount / 32768;
  } while (k == memory.last_letter);
  memory.last_letter = k;
  return k;
}

toolkit::MenuResult play_letter_invaders(GameMemory& memory) {
  // Esc ends the game instead of unwinding past it, whoever started it.
  const toolkit::EscUnwindScope esc_ends_the_game(false);
  toolkit::ScreenRestore restore = toolkit::ScreenRestore::kRestored;
  if (!ask_level(memory.level, restore)) {
    return restore == toolkit::ScreenRestore::kFailed ? toolkit::MenuResult::kRedraw
                                                      : toolkit::MenuResult::kStay;
  }
  memory.score = 0;
  Board board;
  draw_board(board);
  play(board, memory);
  show_game_over();
  return toolkit::MenuResult::kRedraw;
}

}  // namespace game
