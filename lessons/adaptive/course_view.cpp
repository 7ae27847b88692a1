// SPDX-License-Identifier: GPL-2.0-or-later
// The view of the course: the keyboard picture with each open letter filled
// by its confidence in the heat map's scale, the next letter to be added
// marked, and the figures of the key chosen with the arrows.
#include <string>

#include "display/kit.h"
#include "display/kit_state_saver.h"
#include "display/text_draw.h"
#include "lessons/adaptive/adaptive_course.h"
#include "lessons/adaptive/course_target.h"
#include "lessons/keyboard/key_caps.h"
#include "lessons/keyboard/keyboard_style.h"
#include "lessons/keyboard/on_screen_keyboard.h"
#include "lessons/keyboard/shaded_key.h"
#include "lessons/lesson_screen.h"
#include "lessons/progress/heat_map.h"
#include "lessons/progress/progress_screen.h"
#include "toolkit/key_input.h"

namespace lessons {
namespace {

// An open letter not typed yet has no confidence to show.
constexpr HeatShade kNotTypedShade = {7, 7, 0};
constexpr int kNextLetterFace = 8;
// The legend's swatches after the scale's steps.
enum ExtraSwatch { kNotTypedSwatch = kHeatSteps, kNextSwatch, kClosedSwatch, kSwatches };
// The lowest confidence of each step of the scale, in per cent.
constexpr int kStepConfidence[kHeatSteps] = {100, 85, 70, 55, 40, 25, 0};

int step_of(double confidence) {
  int step = 0;
  while (step + 1 < kHeatSteps && confidence * 100.0 < kStepConfidence[step]) ++step;
  return step;
}

class CourseView {
 public:
  CourseView(const CourseState& state, const HeatLayout& layout, int target_wpm)
      : state_(state), layout_(layout), target_wpm_(target_wpm) {}

  void draw_key(uint8_t key) const {
    const int place = course_place_of(key_of(key)->label);
    const int face = keyboard_style().face_color;
    if (place >= 0 && place < state_.unlocked && state_.letters[place].presses == 0) {
      draw_shaded_key(key, kNotTypedShade, false);
    } else if (place >= 0 && place < state_.unlocked) {
      draw_shaded_key(key, heat_shade(step_of(state_.letters[place].confidence), face), false);
    } else if (place >= 0 && place == state_.unlocked) {
      draw_shaded_key(key, {kNextLetterFace, kNextLetterFace, keyboard_style().hebrew_label_color},
                      false);
    } else {
      draw_shaded_key(key, {kUnshadedFace, kUnshadedFace, kUnshadedFace}, true);
    }
  }

  void draw_legend() const {
    const HeatLayout& l = layout_;
    kit::setcolor(kLessonTextColor);
    kit::outtextxy(0, l.legend_caption,
                   "Confidence: speed over the target times accuracy, last 30 presses:");
    const int width = 52, gap = 6;
    const int bottom = l.swatch_top + l.swatch_height - 1;
    const kit::StateSaver keep;
    kit::settextjustify(kit::kCenterText, kit::kTopText);
    for (int step = 0; step < kSwatches; ++step) {
      const int left = step * (width + gap) + (step >= kHeatSteps ? 2 * gap : 0);
      const int right = left + width - 1;
      std::string label;
      if (step < kHeatSteps) {
        fill_heat_box(left, l.swatch_top, right, bottom,
                      heat_shade(step, keyboard_style().face_color));
        label = std::to_string(kStepConfidence[step]) + (step == 0 ? "% +" : "%");
      } else {
        const int face = step == kNotTypedSwatch ? kNotTypedShade.color
                         : step == kNextSwatch   ? kNextLetterFace
                                                 : kUnshadedFace;
        kit::setfillstyle(kit::kSolidFill, face);
        kit::bar(left, l.swatch_top, right, bottom);
        kit::setcolor(keyboard_style().outline_color);
        kit::rectangle(left, l.swatch_top, right, bottom);
        label = step == kNotTypedSwatch ? "not typed" : step == kNextSwatch ? "next" : "closed";
      }
      kit::setcolor(kLessonTextColor);
      kit::outtextxy(left + width / 2, bottom + 2, label.c_str());
    }
  }

  void draw_figures(uint8_t key) const {
    const HeatLayout& l = layout_;
    kit::setfillstyle(kit::kSolidFill, 0);
    kit::bar(0, l.figures_top, kit::getmaxx(), l.hint - 1);
    kit::setcolor(kLessonTextColor);
    int y = l.figures_top;
    std::string open = std::to_string(state_.unlocked) + " of 27 letters open; the target is " +
                       std::to_string(target_wpm_) + " words a minute.";
    if (state_.complete()) open += " Every letter is mastered!";
    kit::outtextxy(0, y, open.c_str());
    y += l.figures_step;
    if (state_.unlocked < kCourseLetterCount) {
      write_hebrew_line(y, "The next letter, ", course_letter_code(state_.unlocked),
                        ", comes when every open letter is mastered.");
    } else {
      kit::outtextxy(0, y, "Every letter of the course is open.");
    }
    y += 2 * l.figures_step;
    const KeyCap* cap = key_of(key);
    const std::string name = std::string("The key ") + static_cast<char>(key) + ", which types ";
    write_hebrew_line(y, name.c_str(), cap->label, "");
    y += l.figures_step;
    const int place = course_place_of(cap->label);
    if (place < 0) {
      kit::outtextxy(0, y, "is not a letter of the course.");
      return;
    }
    if (place > state_.unlocked) {
      kit::outtextxy(0, y, "is not open yet.");
      return;
    }
    if (place == state_.unlocked) {
      kit::outtextxy(0, y, "is the next letter to be added.");
      return;
    }
    const LetterConfidence& c = state_.letters[place];
    if (c.presses == 0) {
      kit::outtextxy(0, y, "is open and was not typed yet.");
      return;
    }
    const std::string pressed =
        (c.presses == kConfidencePresses ? std::string("over its last 30 presses: ")
                                         : "over its " + std::to_string(c.presses) +
                                               (c.presses == 1 ? " press: " : " presses: ")) +
        one_decimal(100.0 * c.accuracy) + "% right, " + one_decimal(c.wpm) + " words a minute.";
    kit::outtextxy(0, y, pressed.c_str());
    y += l.figures_step;
    const std::string sure = "Confidence " +
                             std::to_string(static_cast<int>(c.confidence * 100.0)) +
                             "%: " + (c.mastered ? "mastered." : "not mastered yet.");
    kit::outtextxy(0, y, sure.c_str());
  }

 private:
  // English with one Hebrew letter between its two parts.
  static void write_hebrew_line(int y, const char* before, uint8_t letter, const char* after) {
    kit::outtextxy(0, y, before);
    int x = kit::textwidth(before);
    hebrew::set_text_colors(kLessonTextColor, 0);
    kit::moveto(x + hebrew::glyph_width(letter), y - (kit::ega_mode() ? 4 : 2));
    hebrew::draw_glyph(letter);
    x += hebrew::glyph_width(letter);
    kit::outtextxy(x, y, after);
  }

  const CourseState& state_;
  const HeatLayout& layout_;
  const int target_wpm_;
};

// The weakest open letter is chosen first.
KeyChoice first_choice(const CourseState& state) {
  const uint8_t weakest = static_cast<uint8_t>(kCourseKeys[state.weakest]);
  for (int r = 0; r < 3; ++r) {
    for (int j = 0; j < kShadedRowLength[r]; ++j) {
      const KeyCap* cap = key_of(static_cast<uint8_t>(kShadedRowKeys[r][j]));
      if (cap && cap == key_of(weakest)) return {r, j};
    }
  }
  return {};
}

}  // namespace

CourseViewChoice show_course_view(const CourseState& state, int& target_wpm) {
  const int title_bottom = begin_progress_screen("Your Adaptive Course");
  int top = 0, bottom = 0;
  draw_keyboard(10, top, bottom, true);
  const HeatLayout layout = heat_layout(title_bottom, top);
  const CourseView view(state, layout, target_wpm);
  for (int r = 0; r < 3; ++r) {
    for (int j = 0; j < kShadedRowLength[r]; ++j) {
      view.draw_key(static_cast<uint8_t>(kShadedRowKeys[r][j]));
    }
  }
  select_view_font();
  view.draw_legend();
  kit::setcolor(kLessonGreyColor);
  kit::outtextxy(0, layout.hint,
                 "Enter: practise. + and -: the target. R: start again. Esc: menu.");
  KeyChoice choice = first_choice(state);
  for (;;) {
    ring_chosen_key(choice.key());
    select_view_font();
    view.draw_figures(choice.key());
    const toolkit::Key key = toolkit::read_key();
    if (key.is(toolkit::kEsc)) return CourseViewChoice::kLeave;
    if (key.is(toolkit::kEnter)) return CourseViewChoice::kPractise;
    if (key.character == 'r' || key.character == 'R') return CourseViewChoice::kRestart;
    const int step = key.character == '+' || key.character == '=' ? kTargetStepWpm
                     : key.character == '-'                       ? -kTargetStepWpm
                                                                  : 0;
    if (step != 0) {
      const int target = target_wpm + step;
      if (target < kLowestTargetWpm || target > kHighestTargetWpm) {
        toolkit::error_flash();
        continue;
      }
      target_wpm = target;
      return CourseViewChoice::kTargetChanged;
    }
    const uint8_t was = choice.key();
    if (choice.move(key)) view.draw_key(was);
  }
}

}  // namespace lessons
