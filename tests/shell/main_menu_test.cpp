// SPDX-License-Identifier: GPL-2.0-or-later
// The main menu, its exit question and the "Fun and games" submenu, through
// the real program. Every script first passes the title screen with a key.
// What the menus chose is read back from the settings file the program
// writes at shutdown, and from screenshots.
#include <gtest/gtest.h>

#include <string>

#include "tests/harness/golden.h"
#include "tests/harness/program_run.h"
#include "tests/harness/script_steps.h"

namespace {

using script::kExit;

struct MenuRun {
  harness::RunResult result;
  std::string settings;  // KAVIRON.INI as written at shutdown
};

MenuRun run_menu_script(const std::string& name, const std::string& keys) {
  const std::string dir = harness::scratch_dir(name);
  MenuRun run;
  run.result = harness::run_script(dir, "key Enter\n" + keys);
  run.settings = harness::read_text_file(dir + "KAVIRON.INI");
  return run;
}

bool has_line(const std::string& settings, const std::string& line) {
  return settings.find(line + "\r\n") != std::string::npos;
}

// The keys that reach the colour menu and the font menu from the main menu.
const std::string kOpenSubmenu = "type 7\nkey Enter\n";
const std::string kOpenColors = kOpenSubmenu + "key Enter\n";
const std::string kOpenFonts = kOpenSubmenu + "type 2\nkey Enter\n";

// The exit code tells whether the program ended through the menu (0) or sat
// waiting until its script ran out (3).
struct ExitCase {
  const char* name;
  std::string keys;
  int exit_code;
};

// Button row k of the menu at cascade depth d (0 for the main menu): a point
// inside its fill, left of the label and below the number.
int fill_pixel(const harness::IndexedImage& image, int depth, int row) {
  const int x = depth * 45 + 5 + 8 + 3;
  const int y = depth * 45 + 8 + row * (36 + 8) + 18;
  return static_cast<uint8_t>(image.pixels[y * image.width + x]);
}

// A fresh start with these settings, past the title and on the item whose
// number is typed (none: on the first).
harness::IndexedImage fresh_main_menu(const std::string& name, const std::string& settings,
                                      const std::string& number) {
  const std::string dir = harness::scratch_dir(name);
  harness::write_text_file(dir + "KAVIRON.INI", settings);
  const std::string move = number.empty() ? "" : "type " + number + "\n";
  harness::run_script(dir, "key Enter\n" + move + "wait 100\nshot " + dir + "menu.png\n");
  harness::IndexedImage image;
  EXPECT_TRUE(harness::read_indexed_png(dir + "menu.png", image));
  return image;
}

// A fresh start with these settings, past the title and on item 6.
harness::IndexedImage fresh_main_menu_on_item_6(const std::string& name,
                                                const std::string& settings) {
  return fresh_main_menu(name, settings, "7");
}

// How each run ends, and the main menu it shows then: on Exit where Exit
// was chosen, on the first item where the question was asked, and never
// with the question left over it.
struct ExitQuestionCase {
  const char* name;
  std::string keys;
  int exit_code;
  bool on_exit;  // the menu is on Exit, not on its first item
};

// The screen of a run: where it ended (exit code 0), the screen it ended on;
// where it stayed (3), the screen after its keys.
harness::IndexedImage screen_of(const std::string& dir, int exit_code) {
  harness::IndexedImage image;
  EXPECT_TRUE(harness::read_indexed_png(dir + (exit_code == 0 ? "end.png" : "after.png"), image));
  return image;
}

TEST(MainMenu, ExitAndTheExitQuestion) {
  const ExitQuestionCase cases[] = {
      {"Exit ends at once, without the question", kExit, 0, true},
      {"Esc and Enter on the prefilled Y end", "key Esc\nwait 100\nkey Enter\n", 0, false},
      {"Esc and y end", "key Esc\nwait 100\ntype y\nkey Enter\n", 0, false},
      {"Esc and n stay", "key Esc\nwait 100\ntype n\nkey Enter\n", 3, false},
      {"Esc at the question stays", "key Esc\nwait 100\nkey Esc\n", 3, false},
      {"After the question the menu works on", "key Esc\nwait 100\nkey Esc\n" + kExit, 0, true},
      {"An activity comes back to the menu", script::kEditorItem + script::kLeaveEditorAndExit, 0,
       true},
  };
  const harness::IndexedImage on_first = fresh_main_menu("exit-first", "", "");
  const harness::IndexedImage on_exit = fresh_main_menu("exit-on-exit", "", "8");
  for (const ExitQuestionCase& c : cases) {
    const std::string dir = harness::scratch_dir("exit");
    const auto result =
        harness::run_script(dir, "key Enter\n" + c.keys + "wait 100\nshot " + dir + "after.png\n",
                            {"--shot", dir + "end.png"});
    EXPECT_EQ(result.exit_code, c.exit_code) << c.name;
    EXPECT_TRUE(screen_of(dir, c.exit_code).pixels == (c.on_exit ? on_exit : on_first).pixels)
        << c.name;
  }
}

TEST(MainMenu, AnotherColorSetClosesBothMenusAndReopensOnFunAndGames) {
  const std::string dir = harness::scratch_dir("color-change");
  const auto result = harness::run_script(dir, "key Enter\n" + kOpenColors +
                                                   "key Down\nkey Enter\nwait 100\nshot " + dir +
                                                   "after.png\n" + kExit);
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_TRUE(has_line(harness::read_text_file(dir + "KAVIRON.INI"), "ColorSet=1"));
  // The same screen as a fresh start in blue on item 6: the submenu is gone,
  // and nothing else is left of it.
  harness::IndexedImage after;
  ASSERT_TRUE(harness::read_indexed_png(dir + "after.png", after));
  const auto blue = fresh_main_menu_on_item_6("color-fresh", "ColorSet=1\r\n");
  EXPECT_EQ(fill_pixel(after, 0, 0), 1) << "the main menu in blue";
  EXPECT_TRUE(after.pixels == blue.pixels) << "the main menu on a clean screen, on item 6";
}

TEST(MainMenu, TheScriptFontRedrawsTheMainMenuInScriptLetters) {
  const std::string dir = harness::scratch_dir("font-change");
  const auto result =
      harness::run_script(dir, "key Enter\n" + kOpenFonts + "key Down\nkey Enter\nwait 100\nshot " +
                                   dir + "after.png\n" + kExit);
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_TRUE(has_line(harness::read_text_file(dir + "KAVIRON.INI"), "IsScript=YES"));
  harness::IndexedImage after;
  ASSERT_TRUE(harness::read_indexed_png(dir + "after.png", after));
  const auto script = fresh_main_menu_on_item_6("font-script", "IsScript=YES\r\n");
  const auto block = fresh_main_menu_on_item_6("font-block", "IsScript=NO\r\n");
  EXPECT_TRUE(after.pixels == script.pixels) << "the main menu in script letters, on item 6";
  EXPECT_FALSE(after.pixels == block.pixels) << "the labels changed their shapes";
}

TEST(MainMenu, ChoosingTheCurrentColorSetOrFontKeepsTheSubmenuOpen) {
  // After each of these the submenu is still open: its "Change font" item
  // then selects the script font, which the settings file shows.
  const ExitCase cases[] = {
      {"the current colour set", kOpenColors + "key Enter\n", 0},
      {"Esc in the colour menu", kOpenColors + "key Down\nkey Esc\n", 0},
      {"the current font", kOpenFonts + "key Enter\n", 0},
      {"Esc in the font menu", kOpenFonts + "key Down\nkey Esc\n", 0},
  };
  for (const ExitCase& c : cases) {
    const MenuRun run =
        run_menu_script("same-choice", c.keys + "type 2\nkey Enter\nkey Down\nkey Enter\n" + kExit);
    EXPECT_EQ(run.result.exit_code, 0) << c.name;
    EXPECT_TRUE(has_line(run.settings, "IsScript=YES")) << c.name << "\n" << run.settings;
    EXPECT_TRUE(has_line(run.settings, "ColorSet=0")) << c.name << "\n" << run.settings;
  }
}

TEST(MainMenu, EscInTheColorMenuPutsTheToolkitColoursBack) {
  const std::string dir = harness::scratch_dir("color-esc");
  // Down twice shows Cyan's colours; after Esc the font menu opens in green.
  const auto result = harness::run_script(
      dir, "key Enter\n" + kOpenColors + "key Down\nkey Down\nwait 100\nshot " + dir +
               "moved.png\nkey Esc\ntype 2\nkey Enter\nwait 100\nshot " + dir + "fonts.png\n");
  EXPECT_EQ(result.exit_code, 3);
  harness::IndexedImage moved, fonts;
  ASSERT_TRUE(harness::read_indexed_png(dir + "moved.png", moved));
  ASSERT_TRUE(harness::read_indexed_png(dir + "fonts.png", fonts));
  EXPECT_EQ(fill_pixel(moved, 2, 2), 3) << "the colour menu shows Cyan in its own colours";
  EXPECT_EQ(fill_pixel(fonts, 2, 0), 2) << "the font menu is green again";
  EXPECT_EQ(fonts.pixels.find('\x03'), std::string::npos) << "no cyan is left on the screen";
}

TEST(MainMenu, ASubmenuThatCouldNotPutBackItsAreaRedrawsTheMainMenu) {
  // With little memory the submenu saves nothing and clears its area when it
  // closes; the main menu then draws itself again, whole.
  const std::string dir = harness::scratch_dir("submenu-low-memory");
  harness::run_script(
      dir, "key Enter\n" + kOpenSubmenu + "key Esc\nwait 100\nshot " + dir + "after.png\n",
      {"--memory", "60000"});
  harness::IndexedImage after;
  ASSERT_TRUE(harness::read_indexed_png(dir + "after.png", after));
  const auto fresh = fresh_main_menu_on_item_6("submenu-fresh", "");
  EXPECT_TRUE(after.pixels == fresh.pixels);
}

TEST(MainMenu, MainMenuInTheSubmenuClosesIt) {
  const std::string dir = harness::scratch_dir("submenu-main");
  const auto result =
      harness::run_script(dir, "key Enter\n" + kOpenSubmenu + "type 7\nkey Enter\nwait 100\nshot " +
                                   dir + "after.png\n" + kExit);
  EXPECT_EQ(result.exit_code, 0);
  harness::IndexedImage after;
  ASSERT_TRUE(harness::read_indexed_png(dir + "after.png", after));
  EXPECT_TRUE(after.pixels == fresh_main_menu_on_item_6("submenu-main-fresh", "").pixels)
      << "the main menu alone, on Fun and games";
}

}  // namespace
