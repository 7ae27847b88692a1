// SPDX-License-Identifier: GPL-2.0-or-later
// The menu loop through key scripts on the headless screen and its virtual
// clock: paging, digits, wrap-around, Esc, handler results, the help box and
// its timing, the self-confirming one-item menu, the menu moved up on EGA and
// the save modes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/kit.h"
#include "platform/platform.h"
#include "tests/toolkit/toolkit_fixture.h"
#include "toolkit/menu.h"
#include "toolkit/toolkit_style.h"

namespace {

using toolkit::geometry;
using toolkit_test::paint_screen;
using toolkit_test::Script;
using toolkit_test::shot_pixel;
using toolkit_test::ToolkitScreen;

// Labels "Item 1" to "Item n".
struct Labels {
  std::vector<std::string> text;
  std::vector<const char*> pointers;
  explicit Labels(int n) {
    for (int i = 1; i <= n; ++i) text.push_back("Item " + std::to_string(i));
    for (const std::string& t : text) pointers.push_back(t.c_str());
  }
  const char* const* data() const { return pointers.data(); }
};

int run_plain_menu(int count, const std::string& keys, int save_mode = 0,
                   const toolkit::MenuHandler* handlers = nullptr, int current = 0) {
  Script script("menu", keys);
  ToolkitScreen screen(false, script.path);
  Labels labels(count);
  int16_t restore_failed = 0;
  return toolkit::run_menu(current, count, labels.data(), nullptr, nullptr, nullptr, handlers,
                           save_mode, restore_failed);
}

TEST(RunMenu, KeysPickTheItem) {
  struct Case {
    const char* what;
    int count;
    const char* keys;
    int expected;
  };
  const Case cases[] = {
      {"Enter on the first item", 5, "key Enter\n", 0},
      {"digit", 5, "type 4\nkey Enter\n", 3},
      {"a digit past the last visible item does nothing", 5, "type 7\nkey Enter\n", 0},
      {"zero does nothing", 5, "type 3\ntype 0\nkey Enter\n", 2},
      {"Down on the last row wraps to the first", 3, "type 3\nkey Down\nkey Enter\n", 0},
      {"Up on the first row wraps to the last", 3, "key Up\nkey Enter\n", 2},
      {"letters and function keys move nothing", 5, "key Down\ntype a\nkey F1\nkey Enter\n", 1},
      {"Page-Down without a second page does nothing", 5, "key Down\nkey PgDn\nkey Enter\n", 1},
      {"Page-Down of twelve shows items 4 to 12", 12, "key PgDn\ntype 3\nkey Enter\n", 5},
      {"the row stays when paging", 12, "key Down\nkey Down\nkey PgDn\nkey Enter\n", 5},
      {"the last page is always full", 12, "key PgDn\nkey PgDn\ntype 9\nkey Enter\n", 11},
      {"Page-Up goes back, not below the first", 12, "key PgDn\nkey PgUp\nkey PgUp\nkey Enter\n",
       0},
      {"Esc on the first page", 5, "key Down\nkey Esc\n", -1},
      {"Esc on the second page", 12, "key PgDn\ntype 5\nkey Esc\n", -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run_plain_menu(c.count, c.keys), c.expected) << c.what;
  }
}

TEST(RunMenu, StartsOnTheGivenItemAndPutsTheCascadeBack) {
  Script script("menu-cascade", "key Enter\n");
  ToolkitScreen screen(false, script.path);
  Labels labels(4);
  int16_t restore_failed = 0;
  EXPECT_EQ(
      toolkit::run_menu(2, 4, labels.data(), nullptr, nullptr, nullptr, nullptr, 0, restore_failed),
      2);
  EXPECT_EQ(geometry.origin_x, -45);
  EXPECT_EQ(geometry.origin_y, -45);
  EXPECT_EQ(geometry.item_width, 0);
  EXPECT_EQ(restore_failed, 0);
}

// A handler that counts its calls and returns the results it is given in turn.
std::vector<int> g_results;
int g_calls = 0;
int scripted_handler() {
  const int r = g_calls < static_cast<int>(g_results.size()) ? g_results[g_calls] : 2;
  ++g_calls;
  return r;
}

TEST(RunMenu, HandlerResultsStayRedrawOrClose) {
  const toolkit::MenuHandler handlers[3] = {scripted_handler, nullptr, scripted_handler};
  struct Case {
    std::vector<int> results;
    const char* keys;
    int expected, calls;
  };
  const Case cases[] = {
      {{0, 2}, "key Enter\nkey Enter\n", 0, 2},
      {{1, 7}, "key Enter\nkey Enter\n", 0, 2},  // any value but 0 and 1 closes
      {{0}, "key Enter\ntype 2\nkey Enter\n", 1, 1},
      {{1}, "type 3\nkey Enter\nkey Esc\n", -1, 1},
  };
  for (const Case& c : cases) {
    g_results = c.results;
    g_calls = 0;
    EXPECT_EQ(run_plain_menu(3, c.keys, 0, handlers), c.expected);
    EXPECT_EQ(g_calls, c.calls);
  }
}

TEST(RunMenu, AOneItemMenuWithAHandlerConfirmsItself) {
  const toolkit::MenuHandler handlers[1] = {scripted_handler};
  g_results = {0, 0, 2};
  g_calls = 0;
  // No key at all: the script is empty.
  EXPECT_EQ(run_plain_menu(1, "", 0, handlers), 0);
  EXPECT_EQ(g_calls, 3);
}

// Where the help box of a menu of labels "Item n" at the origin stands.
struct HelpBoxSpot {
  int x, y;
};
HelpBoxSpot help_box_spot(int count) {
  const int w = kit::textwidth("Item 1") + 2 * geometry.corner_radius;
  const int box_width = w + 2 * (geometry.gap + geometry.side_pad);
  const int box_height =
      (geometry.item_height + geometry.gap) * count + geometry.gap + geometry.shadow_depth;
  const int help_width =
      kit::textwidth("Confirm your selection with the Enter key") + kit::textwidth("xx");
  return {std::max((box_width - help_width) / 2, 0) + 1, box_height + kit::textheight("xx") + 1};
}

TEST(RunMenu, TheHelpBoxComesAfterFiveSecondsAndAgainAfterAHandlerStays) {
  const toolkit::MenuHandler handlers[2] = {scripted_handler, nullptr};
  g_results = {0};
  g_calls = 0;
  Script script("menu-help", R"(wait 4900
shot $DIR/before.png
key Down
wait 200
shot $DIR/after.png
key Up
key Enter
wait 4900
shot $DIR/again-before.png
wait 200
shot $DIR/again-after.png
key Esc
)");
  ToolkitScreen screen(false, script.path);
  const HelpBoxSpot spot = help_box_spot(2);
  Labels labels(2);
  int16_t restore_failed = 0;
  EXPECT_EQ(toolkit::run_menu(0, 2, labels.data(), nullptr, nullptr, nullptr, handlers, 2,
                              restore_failed),
            -1);
  // Arrow keys do not put the help box off.
  EXPECT_EQ(shot_pixel(script.dir + "before.png", spot.x, spot.y), 0);
  EXPECT_EQ(shot_pixel(script.dir + "after.png", spot.x, spot.y), 8);
  // Enter takes it away; the handler stayed, so it comes back five seconds later.
  EXPECT_EQ(shot_pixel(script.dir + "again-before.png", spot.x, spot.y), 0);
  EXPECT_EQ(shot_pixel(script.dir + "again-after.png", spot.x, spot.y), 8);
  // Esc puts back what was under it.
  EXPECT_EQ(screen.pixel(spot.x, spot.y), 0);
  EXPECT_EQ(restore_failed, 0);
}

TEST(RunMenu, AfterARedrawTheHelpBoxDoesNotComeBack) {
  const toolkit::MenuHandler handlers[2] = {scripted_handler, nullptr};
  g_results = {1};
  g_calls = 0;
  Script script("menu-help-redraw", R"(wait 5200
shot $DIR/shown.png
key Enter
wait 5200
shot $DIR/after-redraw.png
key Esc
)");
  ToolkitScreen screen(false, script.path);
  const HelpBoxSpot spot = help_box_spot(2);
  Labels labels(2);
  int16_t restore_failed = 0;
  EXPECT_EQ(toolkit::run_menu(0, 2, labels.data(), nullptr, nullptr, nullptr, handlers, 2,
                              restore_failed),
            -1);
  EXPECT_EQ(g_calls, 1);
  EXPECT_EQ(shot_pixel(script.dir + "shown.png", spot.x, spot.y), 8);
  // Only a handler that leaves the menu as it is brings the help box back.
  EXPECT_EQ(shot_pixel(script.dir + "after-redraw.png", spot.x, spot.y), 0);
}

TEST(RunMenu, AMenuWithItemColoursBlinksAndShowsNoHelpBox) {
  Script script("menu-colours", R"(wait 6000
shot $DIR/late.png
key Down
key Enter
)");
  ToolkitScreen screen(false, script.path);
  const HelpBoxSpot spot = help_box_spot(3);
  Labels labels(3);
  const uint8_t item_colors[12] = {2, 10, 12, 14, 1, 9, 13, 11, 4, 12, 14, 7};
  int16_t restore_failed = 0;
  EXPECT_EQ(toolkit::run_menu(0, 3, labels.data(), nullptr, nullptr, item_colors, nullptr, 2,
                              restore_failed),
            1);
  EXPECT_EQ(shot_pixel(script.dir + "late.png", spot.x, spot.y), 0);
  // The toolkit keeps the colours of the last item loaded; the caller restores them.
  EXPECT_EQ(toolkit::colors.fill, 1);
  EXPECT_EQ(toolkit::colors.label, 11);
}

int g_seen_origin_y = 0;
int record_origin() {
  g_seen_origin_y = geometry.origin_y;
  return 2;
}

TEST(RunMenu, OnEgaANineItemMenuThatDoesNotFitMovesUpToTwo) {
  Script script("menu-ega", "key Enter\n");
  ToolkitScreen screen(/*ega=*/true, script.path);
  // One menu is open already, so this one would stand at y = 32.
  geometry.origin_x = 0;
  geometry.origin_y = 0;
  Labels labels(9);
  const toolkit::MenuHandler handlers[9] = {record_origin};
  int16_t restore_failed = 0;
  EXPECT_EQ(toolkit::run_menu(0, 9, labels.data(), nullptr, nullptr, nullptr, handlers, 0,
                              restore_failed),
            0);
  EXPECT_EQ(g_seen_origin_y, 2);
  // The box's outline runs from 2 to 346 (its straight edges one pixel inside on EGA).
  const int middle = 45 + 30;
  EXPECT_EQ(screen.pixel(middle, 3), 10);
  EXPECT_EQ(screen.pixel(middle, 345), 10);
  EXPECT_EQ(screen.pixel(middle, 347), 0);
  EXPECT_EQ(geometry.origin_y, 0);
}

struct SaveOutcome {
  int16_t restore_failed;
  int inside, outside;
  long leaked;
};

SaveOutcome close_menu_over_painted_screen(int save_mode, long budget,
                                           const toolkit::MenuHandler* handlers = nullptr) {
  Script script("menu-save", "key Enter\n");
  ToolkitScreen screen(false, script.path);
  paint_screen(5);
  platform::set_memory_budget(budget);
  const long free_before = platform::free_memory_bytes();
  Labels labels(3);
  int16_t restore_failed = 0;
  toolkit::run_menu(0, 3, labels.data(), nullptr, nullptr, nullptr, handlers, save_mode,
                    restore_failed);
  return {restore_failed, screen.pixel(60, 40), screen.pixel(600, 400),
          free_before - platform::free_memory_bytes()};
}

TEST(RunMenu, SaveModesPutBackOrClearTheArea) {
  struct Case {
    const char* what;
    int save_mode;
    long budget;
    int16_t restore_failed;
    int inside;
  };
  const Case cases[] = {
      {"mode 0 saves nothing and leaves the menu", 0, 1000000, 0, 2},
      {"mode 1 with plenty of memory packs and restores", 1, 1000000, 0, 5},
      {"mode 1 with 60000 bytes free saves nothing and clears", 1, 60000, 1, 0},
      {"mode 2 with 60000 bytes free still saves", 2, 60000, 0, 5},
      {"mode 2 with no memory clears", 2, 100, 1, 0},
  };
  for (const Case& c : cases) {
    const SaveOutcome out = close_menu_over_painted_screen(c.save_mode, c.budget);
    EXPECT_EQ(out.restore_failed, c.restore_failed) << c.what;
    EXPECT_EQ(out.inside, c.inside) << c.what;
    EXPECT_EQ(out.outside, 5) << c.what;
    EXPECT_EQ(out.leaked, 0) << c.what;
  }
}

void* g_hog = nullptr;
int hog_memory() {
  // Leaves too little memory to unpack the saved area.
  g_hog = platform::allocate(platform::free_memory_bytes() - 100);
  return 2;
}

TEST(RunMenu, AFailedUnpackingClearsTheAreaAndSetsTheFlag) {
  const toolkit::MenuHandler handlers[3] = {hog_memory, nullptr, nullptr};
  const SaveOutcome out = close_menu_over_painted_screen(1, 1000000, handlers);
  platform::release(g_hog);
  EXPECT_EQ(out.restore_failed, 1);
  EXPECT_EQ(out.inside, 0);
  EXPECT_EQ(out.outside, 5);
}

}  // namespace
