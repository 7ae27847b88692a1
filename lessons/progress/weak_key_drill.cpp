// SPDX-License-Identifier: GPL-2.0-or-later
// The drill of the weak keys: the six letters missed most often in the last
// 30 days, shown on the keyboard picture with the other letters hidden, then
// lines of random words made of them, typed and recorded like lesson 2's.
#include <cctype>
#include <string>
#include <vector>

#include "display/kit.h"
#include "lessons/alphabet_table.h"
#include "lessons/keyboard/on_screen_keyboard.h"
#include "lessons/lesson_random.h"
#include "lessons/lesson_runner.h"
#include "lessons/lesson_screen.h"
#include "lessons/lesson_text.h"
#include "lessons/practice_record.h"
#include "lessons/progress/progress_views.h"
#include "lessons/progress/weak_keys.h"
#include "lessons/random_lines.h"
#include "lessons/typing_drill.h"
#include "platform/wall_clock.h"
#include "toolkit/prompt.h"

namespace lessons {
namespace {

constexpr int kDrillLines = 200;

void hide_other_letters(const std::string& keys) {
  for (const LetterEntry* letter = alphabet_table; letter->key != 0; ++letter) {
    if (keys.find(letter->key) == std::string::npos) {
      hide_key_letter(static_cast<uint8_t>(letter->key));
    }
  }
  for (const char key : {'\'', '/', 'w', 'q'}) hide_key_letter(static_cast<uint8_t>(key));
}

// A key as it is printed on the keyboard: the letter keys in capitals, the
// others as they are (the comma key as ",").
std::string key_label(char key) {
  return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(key))));
}

void introduce_keys(const std::string& keys) {
  const LessonScreen& screen = lesson_screen;
  begin_text_screen(screen.big_line_height);
  const int y = screen.big_line_height, line = screen.line_height;
  kit::outtextxy(0, y, "These are the six letters you missed most often");
  kit::outtextxy(0, y + line, "in the last 30 days, each beside its key:");
  // Each letter with the label of its key after it, the pairs from left to
  // right in the order of the drill's keys.
  std::string letters[6], labels[6];
  for (size_t i = 0; i < 6; ++i) {
    letters[i] = i < keys.size() ? keys.substr(i, 1) : "";
    labels[i] = i < keys.size() ? key_label(keys[i]) + "    " : "";
  }
  write_line_with_hebrew(
      y + 2 * line + line / 2,
      {"", letters[0].c_str(), labels[0].c_str(), letters[1].c_str(), labels[1].c_str(),
       letters[2].c_str(), labels[2].c_str(), letters[3].c_str(), labels[3].c_str(),
       letters[4].c_str(), labels[4].c_str(), letters[5].c_str(), labels[5].c_str()});
  // The Hebrew stands taller than a line of the small font.
  const int below = y + 5 * line;
  kit::outtextxy(0, below, "Lines of random words made of them follow.");
  kit::outtextxy(0, below + line, "When you want to stop typing, press <Esc>");
  kit::outtextxy(0, below + 2 * line, "to return to the menu.");
  kit::outtextxy(0, below + 3 * line, "Ready?");
  show_continue_prompt(below + 5 * line);
}

void drill_weak_keys(const std::string& keys) {
  show_lesson_title("Your Weak Keys");
  measure_lesson_lines();
  hide_other_letters(keys);
  introduce_keys(keys);
  for (int i = 0; i < kDrillLines; ++i) {
    const int n = 20 + next_random() * 20 / 32768;
    const std::string line = make_random_words(n, keys.c_str());
    drill_line(line.c_str(), "");
  }
}

}  // namespace

bool practise_weak_keys() {
  std::vector<platform::KeyFigures> figures;
  recorded_key_figures(platform::today() - (kRecentDays - 1), figures);
  const WeakKeyChoice choice = choose_weak_keys(figures);
  if (choice.keys.empty()) {
    const std::string message = "Type about " + std::to_string(choice.presses_needed) +
                                " more letters to find your weak keys.";
    toolkit::show_readable_message(message.c_str());
    return false;
  }
  const DrillActivity weak_keys(Activity::kWeakKeys);
  run_lesson_body([&choice] { drill_weak_keys(choice.keys); });
  return true;
}

}  // namespace lessons
