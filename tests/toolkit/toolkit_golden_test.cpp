// SPDX-License-Identifier: GPL-2.0-or-later
// Golden screenshots of the toolkit's look on VGA and EGA: the bilingual main
// menu with its help box, the item-coloured colour menu cascaded over it with
// its blinking ring, and a message box with its help box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/keyboard_map.h"
#include "display/screen_font.h"
#include "tests/toolkit/toolkit_fixture.h"
#include "toolkit/menu.h"
#include "toolkit/prompt.h"

namespace {

using toolkit_test::Script;
using toolkit_test::ToolkitScreen;

// The main menu's labels, with the precomposed letters in place (Shin with
// the right dot at 0 of items 0 to 4, Kaph Sofit with qamats at 8 of item 5,
// Shin with the left dot at 6 of item 6).
std::vector<toolkit::MenuItem> main_menu_items() {
  const char* const english[8] = {"The Hebrew Aleph Beth", "Horizontal combinations",
                                  "Diagonal combinations", "Words repetition",
                                  "Full passages",         "Compose your own",
                                  "Fun and games",         "Exit"};
  const char* const hebrew[8] = {"\xb5gur tw", "\xb5gur cw",   "\xb5gur dw",     "\xb5gur sw",
                                 "\xb5gur vw", "jcr cgmn\xb8", "fh; un\xb6jeho", "hmhtv"};
  const char* const vowels[8] = {
      "\xa6\x20\x01",
      "\xa6\x20\x01",
      "\xa6\x20\x01",
      "\xa6\x20\x01",
      "\xa6\x20\x01",
      "\x9e\xa1\x20\x20\xa5\x9e\xa4\xa4",
      "\xa1\x20\x20\x20\x01\xa6\xa4\xae\xa6",
      "\xa4\xa6\x20\x9c",
  };
  std::vector<toolkit::MenuItem> items;
  for (int i = 0; i < 8; ++i) {
    items.push_back({.english = english[i], .hebrew = hebrew[i], .vowel_row = vowels[i]});
  }
  return items;
}

toolkit::MenuResult color_menu() {
  static const toolkit::ColorSet sets[6] = {{2, 10, 12, 14}, {1, 9, 13, 11},  {3, 11, 12, 14},
                                            {4, 12, 14, 7},  {5, 13, 11, 14}, {8, 14, 13, 14}};
  const char* const english[6] = {"Green", "Blue", "Cyan", "Red", "Magenta", "Gray"};
  const char* const hebrew[6] = {"hrue", "fjuk", ",fk,", "tsuo", "xduk", "tpur"};
  const char* const vowels[6] = {"\x9c\x20\xa8", "\x9d\x20\xa8", "\xa5\xa0\xa2",
                                 "\x9c\x20\xa8", "\x9c\x20\xa8", "\x9c\x20\xa8"};
  std::vector<toolkit::MenuItem> items;
  for (int i = 0; i < 6; ++i) {
    items.push_back(
        {.english = english[i], .hebrew = hebrew[i], .vowel_row = vowels[i], .colors = &sets[i]});
  }
  const toolkit::MenuChoice choice = toolkit::run_menu(items, 3, toolkit::SaveMode::kAlways);
  return choice.restore == toolkit::ScreenRestore::kFailed ? toolkit::MenuResult::kRedraw
                                                           : toolkit::MenuResult::kStay;
}

toolkit::MenuResult file_message() {
  toolkit::show_message("File \"KAVIRON.HLP\" not found ");
  return toolkit::MenuResult::kStay;
}

struct Scene {
  const char* name;
  const char* keys;
  toolkit::MenuHandler handler_of_item_7;
};

class ToolkitGolden : public ::testing::TestWithParam<bool> {};

TEST_P(ToolkitGolden, Screens) {
  const bool ega = GetParam();
  const Scene scenes[] = {
      {"main_menu", "wait 5100\nshot $DIR/shot.png\nkey Esc\n", nullptr},
      {"color_menu", "key Up\nkey Enter\nwait 100\nshot $DIR/shot.png\nkey Esc\nkey Esc\n",
       color_menu},
      {"message", "key Up\nkey Enter\nwait 5100\nshot $DIR/shot.png\nkey Enter\nkey Esc\n",
       file_message},
  };
  for (const Scene& scene : scenes) {
    const std::string name = std::string("toolkit_") + scene.name + (ega ? "_ega" : "_vga");
    Script script(name, scene.keys);
    ToolkitScreen screen(ega, script.path);
    hebrew::select_screen_font(&hebrew::block_font);
    // The last item opens the scene's dialog, cascaded over the main menu.
    std::vector<toolkit::MenuItem> items = main_menu_items();
    items[7].handler = scene.handler_of_item_7;
    toolkit::run_menu(items, 0, toolkit::SaveMode::kNone);
    hebrew::reset_screen_font();
    EXPECT_EQ(harness::compare_with_golden(script.dir + "shot.png", name), "") << name;
  }
}

INSTANTIATE_TEST_SUITE_P(VgaAndEga, ToolkitGolden, ::testing::Values(false, true),
                         [](const auto& param_info) { return param_info.param ? "Ega" : "Vga"; });

}  // namespace
