// SPDX-License-Identifier: GPL-2.0-or-later
// The drill of the weak keys: the six letters and marks missed most often
// in the last 30 days, shown on the keyboard picture with the other letters
// hidden, then lines of random words made of the letters, typed and
// recorded like lesson 2's; with marks among them, lines of the words and
// of syllables of the marks on letters that take them, typed with the
// marks after their letters.
#include <cctype>
#include <string>
#include <vector>

#include "display/keyboard_map.h"
#include "display/kit.h"
#include "display/mark_keys.h"
#include "display/mark_sign.h"
#include "display/text_draw.h"
#include "lessons/alphabet_table.h"
#include "lessons/keyboard/keyboard_marks.h"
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
#include "lessons/vowels/pointed_drill.h"
#include "lessons/vowels/vowel_groups.h"
#include "platform/wall_clock.h"
#include "toolkit/prompt.h"

namespace lessons {
namespace {

constexpr int kDrillLines = 200;
// A line with marks, at text scale 1.
constexpr int kPointedLineLength = 18;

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

// Each letter with the label of its key after it, from left to right in
// the order of the drill's keys, at y.
void write_letters_beside_keys(int y, const std::string& keys) {
  std::string letters[6], labels[6];
  for (size_t i = 0; i < 6; ++i) {
    letters[i] = i < keys.size() ? keys.substr(i, 1) : "";
    labels[i] = i < keys.size() ? key_label(keys[i]) + "    " : "";
  }
  write_line_with_hebrew(
      y, {"", letters[0].c_str(), labels[0].c_str(), letters[1].c_str(), labels[1].c_str(),
          letters[2].c_str(), labels[2].c_str(), letters[3].c_str(), labels[3].c_str(),
          letters[4].c_str(), labels[4].c_str(), letters[5].c_str(), labels[5].c_str()});
}

void introduce_keys(const std::string& keys) {
  const LessonScreen& screen = lesson_screen;
  begin_text_screen(screen.big_line_height);
  const int y = screen.big_line_height, line = screen.line_height;
  kit::outtextxy(0, y, "These are the six letters you missed most often");
  kit::outtextxy(0, y + line, "in the last 30 days, each beside its key:");
  write_letters_beside_keys(y + 2 * line + line / 2, keys);
  // The Hebrew stands taller than a line of the small font.
  const int below = y + 5 * line;
  kit::outtextxy(0, below, "Lines of random words made of them follow.");
  kit::outtextxy(0, below + line, "When you want to stop typing, press <Esc>");
  kit::outtextxy(0, below + 2 * line, "to return to the menu.");
  kit::outtextxy(0, below + 3 * line, "Ready?");
  show_continue_prompt(below + 5 * line);
}

// With marks among them: the letters, then each mark's sign with its key.
void introduce_keys_and_marks(const WeakKeyChoice& choice) {
  const LessonScreen& screen = lesson_screen;
  begin_text_screen(screen.big_line_height);
  const int line = screen.line_height;
  int y = screen.big_line_height;
  kit::outtextxy(0, y, "These are the letters and marks you missed most often");
  kit::outtextxy(0, y + line, "in the last 30 days:");
  y += 3 * line;
  const int row = hebrew::text_height() + 2;
  if (!choice.keys.empty()) {
    kit::outtextxy(0, y, "the letters, each beside its key:");
    write_letters_beside_keys(y + line + line / 2, choice.keys);
    y += line + row;
  }
  // Each mark's sign and its key: "qamats AltGr + E".
  int x = 0;
  for (const uint8_t mark : choice.marks) {
    const std::string words = std::string(keymap::mark_name(mark)) + ", AltGr + " +
                              key_label(keymap::altgr_key_of_mark(mark));
    const int width =
        hebrew::mark_sign_width() + kit::textwidth(" ") + kit::textwidth(words.c_str());
    if (x > 0 && x + width > screen.maxx) {
      x = 0;
      y += row;
    }
    kit::moveto(x + hebrew::mark_sign_width(), y + line / 2 - 10);
    hebrew::draw_mark_sign(mark);
    kit::outtextxy(x + hebrew::mark_sign_width() + kit::textwidth(" "), y, words.c_str());
    x += width + 3 * kit::textwidth(" ");
  }
  y += row + line / 2;
  kit::outtextxy(0, y, "Lines of them follow: type each letter, then its marks.");
  kit::outtextxy(0, y + line, "When you want to stop typing, press <Esc>.");
  show_continue_prompt(y + 3 * line);
}

// Whether random words can be made of the letters: a letter that may stand
// inside a word and one that may end it.
bool words_can_be_made(const std::string& keys) {
  bool inner = false, last = false;
  for (const char key : keys) {
    inner |= !is_final_form_key(key);
    last |= !is_non_final_key(key);
  }
  return inner && last;
}

// Syllables of the weak marks, with words of the weak letters between them.
PointedText pointed_line(const WeakKeyChoice& choice) {
  PointedText line;
  const bool words = words_can_be_made(choice.keys);
  bool syllable_next = true;
  while (static_cast<int>(line.text.size()) < kPointedLineLength) {
    if (!line.text.empty()) {
      line.text += ' ';
      line.vowels += ' ';
    }
    if (syllable_next || !words) {
      const uint8_t mark = choice.marks[static_cast<size_t>(
          next_random() * static_cast<int>(choice.marks.size()) / 32768)];
      const PointedText s = mark_syllable(mark, choice.keys);
      line.text += s.text;
      line.vowels += s.vowels;
    } else {
      for (const char key : make_random_words(2, choice.keys.c_str())) {
        line.text += static_cast<char>(keymap::display_code_of(static_cast<uint8_t>(key)));
        line.vowels += ' ';
      }
    }
    syllable_next = !syllable_next;
  }
  return line;
}

void drill_weak_keys(const WeakKeyChoice& choice) {
  show_lesson_title("Your Weak Keys");
  measure_lesson_lines();
  hide_other_letters(choice.keys);
  if (choice.marks.empty()) {
    introduce_keys(choice.keys);
    for (int i = 0; i < kDrillLines; ++i) {
      const int n = 20 + next_random() * 20 / 32768;
      const std::string line = make_random_words(n, choice.keys.c_str());
      drill_line(line.c_str(), "");
    }
    return;
  }
  if (KeyboardMarks* marks = keyboard_marks()) {
    std::string keys;
    for (const uint8_t mark : choice.marks) keys += keymap::altgr_key_of_mark(mark);
    marks->set_lit_keys(keys);
  }
  introduce_keys_and_marks(choice);
  for (int i = 0; i < kDrillLines; ++i) {
    const PointedText line = pointed_line(choice);
    drill_pointed_line(line.text, line.vowels);
  }
}

}  // namespace

bool practise_weak_keys() {
  std::vector<platform::KeyFigures> figures;
  recorded_key_figures(platform::today() - (kRecentDays - 1), figures);
  const WeakKeyChoice choice = choose_weak_keys(figures);
  if (choice.keys.empty() && choice.marks.empty()) {
    const std::string message = "Type about " + std::to_string(choice.presses_needed) +
                                " more letters to find your weak keys.";
    toolkit::show_readable_message(message.c_str());
    return false;
  }
  const DrillActivity weak_keys(Activity::kWeakKeys);
  run_lesson_body([&choice] { drill_weak_keys(choice); }, kEscGoesBack);
  return true;
}

}  // namespace lessons
