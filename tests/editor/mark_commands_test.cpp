// SPDX-License-Identifier: GPL-2.0-or-later
// The mark commands keep the screen in step with the buffer: after each one
// the row looks exactly as a full redraw draws it, also where a mark is
// wider than its letter and reaches under the letter to its left.
#include "editor/mark_commands.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/editor/buffer_fixture.h"

namespace {

using editor_test::BufferScreen;
using editor_test::expect_in_step;
using editor_test::fill_buffer;
using editor_test::go_to;

struct Step {
  const char* name;
  std::function<void()> command;
};

const std::vector<Step> kSteps = {
    {"O", [] { editor::set_vowel(editor::kVowelSetO); }},
    {"O", [] { editor::set_vowel(editor::kVowelSetO); }},  // hataf qamats, wide
    {"dagesh", editor::toggle_dagesh},
    {"A", [] { editor::set_vowel(editor::kVowelSetA); }},
    {"E", [] { editor::set_vowel(editor::kVowelSetE); }},
    {"E", [] { editor::set_vowel(editor::kVowelSetE); }},
    {"dagesh", editor::toggle_dagesh},
    {"O", [] { editor::set_vowel(editor::kVowelSetO); }},
    {"O", [] { editor::set_vowel(editor::kVowelSetO); }},
    {"remove", editor::remove_mark},
    {"sheva", [] { editor::set_vowel(editor::kVowelSetSheva); }},
    {"remove", editor::remove_mark},
};

TEST(MarkCommands, EveryStepLeavesTheRowAsARedrawDrawsIt) {
  // Narrow letters (Vav, Yod, Nun Sofit), Kaph Sofit (marks raised into it),
  // Dalet (marks under its stem), Lamed and Shin, each between neighbours
  // that carry marks of their own.
  const char* const letters = "uhilskat";
  for (const bool script : {false, true}) {
    BufferScreen screen;
    if (script) hebrew::select_screen_font(&hebrew::script_font);
    for (const char* l = letters; *l; ++l) {
      const std::string keys = std::string("u") + *l + "h";
      fill_buffer({{keys, false, "\xAC \xAE"}});
      go_to(1, 2);
      for (const Step& step : kSteps) {
        step.command();
        expect_in_step(std::string(script ? "script " : "block ") + *l + " after " + step.name);
        ASSERT_EQ(editor::cursor_col, 2) << *l << " " << step.name;
      }
      editor::toggle_shin_dot();
      expect_in_step(std::string("Shin's dot on ") + *l);
    }
  }
}

}  // namespace
