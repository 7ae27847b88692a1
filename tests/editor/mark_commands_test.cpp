// SPDX-License-Identifier: GPL-2.0-or-later
// The mark commands keep the screen in step with the document: after each one
// the row looks exactly as a full redraw draws it, also where a mark is
// wider than its letter and reaches under the letter to its left.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "display/display_codes.h"
#include "display/mark_keys.h"
#include "tests/editor/buffer_fixture.h"

namespace {

using editor_test::BufferScreen;

struct Step {
  const char* name;
  std::function<void(BufferScreen&)> command;
};

const std::vector<Step> kSteps = {
    {"O", [](BufferScreen& screen) { screen.set_vowel(doc::kVowelSetO); }},
    {"O", [](BufferScreen& screen) { screen.set_vowel(doc::kVowelSetO); }},  // hataf qamats, wide
    {"dagesh", [](BufferScreen& screen) { screen.toggle_dagesh(); }},
    {"A", [](BufferScreen& screen) { screen.set_vowel(doc::kVowelSetA); }},
    {"E", [](BufferScreen& screen) { screen.set_vowel(doc::kVowelSetE); }},
    {"E", [](BufferScreen& screen) { screen.set_vowel(doc::kVowelSetE); }},
    {"dagesh", [](BufferScreen& screen) { screen.toggle_dagesh(); }},
    {"O", [](BufferScreen& screen) { screen.set_vowel(doc::kVowelSetO); }},
    {"O", [](BufferScreen& screen) { screen.set_vowel(doc::kVowelSetO); }},
    {"remove", [](BufferScreen& screen) { screen.remove_mark(); }},
    {"sheva", [](BufferScreen& screen) { screen.set_vowel(doc::kVowelSetSheva); }},
    {"remove", [](BufferScreen& screen) { screen.remove_mark(); }},
    // The keys that name their marks: a hataf under any letter, wide.
    {"AltGr+]", [](BufferScreen& screen) { screen.put_mark(display_code::kHatafPatah); }},
    {"AltGr+S", [](BufferScreen& screen) { screen.put_mark(keymap::kDageshMark); }},
    {"AltGr+C", [](BufferScreen& screen) { screen.put_mark(display_code::kHatafSegol); }},
    {"AltGr+U", [](BufferScreen& screen) { screen.put_mark(display_code::kHolam); }},
    {"AltGr+U", [](BufferScreen& screen) { screen.put_mark(display_code::kHolam); }},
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
      screen.fill({{keys, false, "\xAC \xAE"}});
      screen.go_to(1, 2);
      for (const Step& step : kSteps) {
        step.command(screen);
        screen.expect_in_step(std::string(script ? "script " : "block ") + *l + " after " +
                              step.name);
        ASSERT_EQ(screen.cursor().col, 2) << *l << " " << step.name;
      }
      screen.toggle_shin_dot();
      screen.expect_in_step(std::string("Shin's dot on ") + *l);
    }
  }
}

}  // namespace
