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
#include "toolkit/color_set.h"
#include "toolkit/menu.h"
#include "toolkit/toolkit_style.h"

namespace {

using toolkit::geometry;
using toolkit_test::paint_screen;
using toolkit_test::Script;
using toolkit_test::shot_pixel;
using toolkit_test::ToolkitScreen;

// Items labelled "Item 1" to "Item n", without handlers.
struct Items {
  std::vector<std::string> text;
  std::vector<toolkit::MenuItem> items;
  // All labels are built before the first c_str() is taken, because a later push_back could move
  // the strings and leave earlier pointers dangling. A copied Items keeps the items of its source,
  // so the source should outlive the copy.
  explicit Items(int n) {
    for (int i = 1; i <= n; ++i) text.push_back("Item " + std::to_string(i));
    for (const std::string& t : text) items.push_back({.english = t.c_str()});
  }
  Items& with_handler(int i, toolkit::MenuHandler handler) {
    items[static_cast<size_t>(i)].handler = std::move(handler);
    return *this;
  }
};

using toolkit::MenuResult;
using toolkit::SaveMode;

// A handler that counts its calls and returns the results it is given in turn.
struct ScriptedHandler {
  std::vector<MenuResult> results;
  int calls = 0;
  // The returned handler holds a pointer to this object, so the object must outlive the menu run.
  // Copies of the handler advance the same counter, which lets one script serve several items and
  // keeps the count readable after the menu has closed.
  toolkit::MenuHandler handler() {
    return [this] {
      // Once the results are used up the answer is kClose, so a longer run ends the menu rather
      // than reading past the vector. With {kStay} the first call stays and a second one would
      // close.
      const MenuResult r =
          calls < static_cast<int>(results.size()) ? results[calls] : MenuResult::kClose;
      ++calls;
      return r;
    };
  }
};

// Plays the keys into a menu on a fresh screen and returns the chosen index, counted from 0, or -1
// after Esc. The script comes first because the screen is opened with its path.
int run_plain_menu(Items items, const std::string& keys, SaveMode save_mode = SaveMode::kNone,
                   int current = 0) {
  Script script("menu", keys);
  ToolkitScreen screen(false, script.path);
  return toolkit::run_menu(items.items, current, save_mode).item;
}

TEST(RunMenu, KeysPickTheItem) {
  struct Case {
    const char* what;
    int count;
    const char* keys;
    int expected;
  };
  // A page holds at most nine items, so the last page of twelve starts at index 3. Digits pick a
  // row of the visible page, not an item number: after Page-Down the digit 3 gives 3 + 2 = 5 and
  // the digit 9 gives 3 + 8 = 11.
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
    EXPECT_EQ(run_plain_menu(Items(c.count), c.keys), c.expected) << c.what;
  }
}

TEST(RunMenu, StartsOnTheGivenItemAndPutsTheCascadeBack) {
  Script script("menu-cascade", "key Enter\n");
  ToolkitScreen screen(false, script.path);
  Items items(4);
  const toolkit::MenuChoice choice = toolkit::run_menu(items.items, 2, SaveMode::kNone);
  EXPECT_EQ(choice.item, 2);
  // The resting origin is one cascade step of 45 before the screen corner, so the first menu lands
  // at 0. A menu has to undo its step when it closes, or the next one would open too far right and
  // down.
  EXPECT_EQ(geometry.origin_x, -45);
  EXPECT_EQ(geometry.origin_y, -45);
  EXPECT_EQ(geometry.item_width, 0);
  EXPECT_EQ(choice.restore, toolkit::ScreenRestore::kRestored);
}

TEST(RunMenu, HandlerResultsStayRedrawOrClose) {
  struct Case {
    std::vector<MenuResult> results;
    const char* keys;
    int expected, calls;
  };
  // Items 0 and 2 share one handler and item 1 has none, so Enter there closes the menu at once.
  // In the third case the handler stays on the first Enter, then the digit 2 moves to index 1 and
  // Enter returns 1 with one call counted.
  const Case cases[] = {
      {{MenuResult::kStay, MenuResult::kClose}, "key Enter\nkey Enter\n", 0, 2},
      {{MenuResult::kRedraw, MenuResult::kClose}, "key Enter\nkey Enter\n", 0, 2},
      {{MenuResult::kStay}, "key Enter\ntype 2\nkey Enter\n", 1, 1},
      {{MenuResult::kRedraw}, "type 3\nkey Enter\nkey Esc\n", -1, 1},
  };
  for (const Case& c : cases) {
    ScriptedHandler scripted{c.results};
    Items items(3);
    items.with_handler(0, scripted.handler()).with_handler(2, scripted.handler());
    EXPECT_EQ(run_plain_menu(items, c.keys), c.expected);
    EXPECT_EQ(scripted.calls, c.calls);
  }
}

TEST(RunMenu, AOneItemMenuWithAHandlerConfirmsItself) {
  ScriptedHandler scripted{{MenuResult::kStay, MenuResult::kStay, MenuResult::kClose}};
  Items items(1);
  items.with_handler(0, scripted.handler());
  // No key at all: the script is empty.
  EXPECT_EQ(run_plain_menu(items, ""), 0);
  // A result other than kClose makes the menu call the handler again without waiting for a key:
  // two stays and one close make three calls.
  EXPECT_EQ(scripted.calls, 3);
}

// Where the help box of a menu of labels "Item n" at the origin stands.
struct HelpBoxSpot {
  int x, y;
};
// Works out a pixel just inside the help box from the menu's own measures, so callers open the
// screen first. The box is centred under the menu; if it is wider than the menu, the difference is
// negative and max puts the left edge at 0, which gives x = 1.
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
  ScriptedHandler scripted{{MenuResult::kStay}};
  // Each pair of shots brackets the five seconds, at 4900 and 5100 ms. The Up before Enter
  // matters: only item 0 has a handler, so Enter on item 1 would choose it and end the menu before
  // the second pair.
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
  Items items(2);
  items.with_handler(0, scripted.handler());
  const toolkit::MenuChoice choice = toolkit::run_menu(items.items, 0, SaveMode::kAlways);
  EXPECT_TRUE(choice.escaped());
  // Arrow keys do not put the help box off.
  EXPECT_EQ(shot_pixel(script.dir + "before.png", spot.x, spot.y), 0);
  EXPECT_EQ(shot_pixel(script.dir + "after.png", spot.x, spot.y), 8);
  // Enter takes it away; the handler stayed, so it comes back five seconds later.
  EXPECT_EQ(shot_pixel(script.dir + "again-before.png", spot.x, spot.y), 0);
  EXPECT_EQ(shot_pixel(script.dir + "again-after.png", spot.x, spot.y), 8);
  // Esc puts back what was under it.
  EXPECT_EQ(screen.pixel(spot.x, spot.y), 0);
  EXPECT_EQ(choice.restore, toolkit::ScreenRestore::kRestored);
}

TEST(RunMenu, AfterARedrawTheHelpBoxDoesNotComeBack) {
  ScriptedHandler scripted{{MenuResult::kRedraw}};
  Script script("menu-help-redraw", R"(wait 5200
shot $DIR/shown.png
key Enter
wait 5200
shot $DIR/after-redraw.png
key Esc
)");
  ToolkitScreen screen(false, script.path);
  const HelpBoxSpot spot = help_box_spot(2);
  Items items(2);
  items.with_handler(0, scripted.handler());
  EXPECT_TRUE(toolkit::run_menu(items.items, 0, SaveMode::kAlways).escaped());
  EXPECT_EQ(scripted.calls, 1);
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
  Items items(3);
  const toolkit::ColorSet sets[3] = {{2, 10, 12, 14}, {1, 9, 13, 11}, {4, 12, 14, 7}};
  for (int i = 0; i < 3; ++i) items.items[static_cast<size_t>(i)].colors = &sets[i];
  EXPECT_EQ(toolkit::run_menu(items.items, 0, SaveMode::kAlways).item, 1);
  EXPECT_EQ(shot_pixel(script.dir + "late.png", spot.x, spot.y), 0);
  // The items' colours were only drawn with: the colour set in use is unchanged.
  EXPECT_EQ(toolkit::color_set(), toolkit::ColorSet{});
}

TEST(RunMenu, OnEgaANineItemMenuThatDoesNotFitMovesUpToTwo) {
  Script script("menu-ega", "key Enter\n");
  ToolkitScreen screen(/*ega=*/true, script.path);
  // One menu is open already, so this one would stand at y = 32.
  geometry.origin_x = 0;
  geometry.origin_y = 0;
  Items items(9);
  int seen_origin_y = 0;
  // The origin is read inside the handler because run_menu puts the old one back when it closes;
  // afterwards only the 0 would be visible.
  items.with_handler(0, [&seen_origin_y] {
    seen_origin_y = geometry.origin_y;
    return MenuResult::kClose;
  });
  EXPECT_EQ(toolkit::run_menu(items.items, 0, SaveMode::kNone).item, 0);
  EXPECT_EQ(seen_origin_y, 2);
  // The box's outline runs from 2 to 346 (its straight edges one pixel inside on EGA).
  const int middle = 45 + 30;
  EXPECT_EQ(screen.pixel(middle, 3), 10);
  EXPECT_EQ(screen.pixel(middle, 345), 10);
  EXPECT_EQ(screen.pixel(middle, 347), 0);
  EXPECT_EQ(geometry.origin_y, 0);
}

struct SaveOutcome {
  toolkit::ScreenRestore restore;
  // Pixels read after closing: (60, 40) lies under the menu, (600, 400) clear of it.
  int inside, outside;
  // Bytes of the budget still taken after the menu has closed; 0 when whatever it allocated was
  // given back.
  long leaked;
};

SaveOutcome close_menu_over_painted_screen(SaveMode save_mode, long budget,
                                           toolkit::MenuHandler first_handler = {}) {
  Script script("menu-save", "key Enter\n");
  ToolkitScreen screen(false, script.path);
  paint_screen(5);
  platform::set_memory_budget(budget);
  const long free_before = platform::free_memory_bytes();
  Items items(3);
  items.with_handler(0, std::move(first_handler));
  const toolkit::MenuChoice choice = toolkit::run_menu(items.items, 0, save_mode);
  return {choice.restore, screen.pixel(60, 40), screen.pixel(600, 400),
          free_before - platform::free_memory_bytes()};
}

TEST(RunMenu, SaveModesPutBackOrClearTheArea) {
  using toolkit::ScreenRestore;
  struct Case {
    const char* what;
    SaveMode save_mode;
    long budget;
    ScreenRestore restore;
    int inside;
  };
  // The screen was painted 5 beforehand, so an inside pixel of 5 was put back, 0 was cleared and 2
  // still belongs to the menu. A budget of 60000 tells the two saving modes apart:
  // kWhenMemoryAllows gives up there, kAlways does not.
  const Case cases[] = {
      {"saving nothing leaves the menu", SaveMode::kNone, 1000000, ScreenRestore::kRestored, 2},
      {"with plenty of memory it packs and restores", SaveMode::kWhenMemoryAllows, 1000000,
       ScreenRestore::kRestored, 5},
      {"with 60000 bytes free it saves nothing and clears", SaveMode::kWhenMemoryAllows, 60000,
       ScreenRestore::kFailed, 0},
      {"always saving with 60000 bytes free still saves", SaveMode::kAlways, 60000,
       ScreenRestore::kRestored, 5},
      {"always saving with no memory clears", SaveMode::kAlways, 100, ScreenRestore::kFailed, 0},
  };
  for (const Case& c : cases) {
    const SaveOutcome out = close_menu_over_painted_screen(c.save_mode, c.budget);
    EXPECT_EQ(out.restore, c.restore) << c.what;
    EXPECT_EQ(out.inside, c.inside) << c.what;
    EXPECT_EQ(out.outside, 5) << c.what;
    EXPECT_EQ(out.leaked, 0) << c.what;
  }
}

TEST(RunMenu, AFailedUnpackingClearsTheAreaAndSetsTheFlag) {
  void* hog = nullptr;
  const SaveOutcome out =
      close_menu_over_painted_screen(SaveMode::kWhenMemoryAllows, 1000000, [&hog] {
        // Leaves too little memory to unpack the saved area.
        hog = platform::allocate(platform::free_memory_bytes() - 100);
        return MenuResult::kClose;
      });
  // The block is still held when the helper takes its last reading, so out.leaked includes it and
  // is not compared here.
  platform::release(hog);
  EXPECT_EQ(out.restore, toolkit::ScreenRestore::kFailed);
  EXPECT_EQ(out.inside, 0);
  EXPECT_EQ(out.outside, 5);
}

}  // namespace
