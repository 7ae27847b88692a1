// SPDX-License-Identifier: GPL-2.0-or-later
// The menu loop: a window of up to nine buttons over any number of items,
// moved with the arrows, paged with Page-Up and Page-Down, picked by digit,
// confirmed with Enter and left with Esc.
#include "toolkit/menu.h"

#include <algorithm>
#include <string>
#include <vector>

#include "display/kit.h"
#include "display/text_draw.h"
#include "platform/platform.h"
#include "toolkit/boxes.h"
#include "toolkit/cascade_step.h"
#include "toolkit/clock.h"
#include "toolkit/key_input.h"
#include "toolkit/menu_button.h"
#include "toolkit/menu_saved_area.h"
#include "toolkit/toolkit_style.h"

namespace toolkit {
namespace {

constexpr int kWindowItems = 9;
constexpr double kHelpDelaySeconds = 5.0;

const char* const kHelpOneItem = "Only one item can be selected;";
const char* const kHelpArrows = "Select an item with the \x18 or \x19 keys;";
const char* const kHelpPages = "Use Page-Up/Page-Down keys for more items;";
const char* const kHelpConfirm = "Confirm your selection with the Enter key";

// The menu's items with their Hebrew labels put together once.
struct MenuItems {
  std::span<const MenuItem> items;
  std::vector<std::string> hebrew;
  bool own_colors = false;  // the buttons carry their own colours and blink

  explicit MenuItems(std::span<const MenuItem> all) : items(all) {
    for (const MenuItem& item : items) {
      hebrew.push_back(item.hebrew_label());
      if (item.colors) own_colors = true;
    }
  }
  int count() const { return static_cast<int>(items.size()); }
  const ColorSet& colors_of(int i) const {
    return items[i].colors ? *items[i].colors : color_set();
  }
  ButtonLabel label_of(int i) const {
    const MenuItem& item = items[i];
    return {item.english ? item.english : "", hebrew[i],
            item.hebrew && item.vowel_row ? item.vowel_row : ""};
  }
};

// The widest label of all items, pages not shown included.
int button_width(const MenuItems& items) {
  int widest = 0;
  for (int i = 0; i < items.count(); ++i) {
    const MenuItem& item = items.items[i];
    int w = kit::textwidth(item.english ? item.english : "");
    if (item.hebrew)
      w += hebrew::key_text_width(items.hebrew[i].c_str()) + hebrew::key_text_width("  ");
    widest = std::max(widest, w);
  }
  return widest + 2 * geometry.corner_radius;
}

void draw_menu(const MenuItems& items, int top, int visible, int x1, int y1) {
  const ToolkitGeometry& g = geometry;
  clear_box_area({g.origin_x, g.origin_y, x1, y1}, false);
  kit::setcolor(color_set().frame);
  draw_rounded_box({g.origin_x, g.origin_y, x1, y1}, g.corner_radius, false);
  for (int i = top; i < top + visible; ++i) {
    const ColorSet& c = items.colors_of(i);
    hebrew::set_text_colors(c.label, c.fill);
    draw_menu_item(i - top, g.item_width, items.label_of(i), c);
  }
}

const char* help_first_line(int count) {
  if (count == 1) return kHelpOneItem;
  return count <= kWindowItems ? kHelpArrows : kHelpPages;
}

// The grey help box under the menu and the screen it covers. It is shown
// once per stay: taking it away leaves it counted as shown, and only a
// handler that keeps the menu as it is lets it come again.
struct HelpBox {
  bool shown = false;
  void* saved = nullptr;
  int x = 0, y = 0;

  ~HelpBox() { release_screen_area(saved); }
  void show(int count, int width, int y_below) {
    shown = true;
    x = geometry.origin_x;
    y = y_below;
    saved = show_help_box(x, width, y, help_first_line(count), kHelpConfirm);
  }
  void take_away() {
    if (saved) {
      kit::putimage(x, y, saved, kit::kCopyPut);
      release_screen_area(saved);
      saved = nullptr;
    }
  }
};

}  // namespace

MenuChoice run_menu(std::span<const MenuItem> all, int current, SaveMode save_mode) {
  MenuChoice choice;
  const int count = static_cast<int>(all.size());
  if (count < 1) return choice;
  const MenuItems items(all);
  const int visible = std::min(count, kWindowItems);
  int top = 0;
  current = std::clamp(current, 0, visible - 1);
  // Nothing under the menu shows AltGr while it is up.
  const AltGrWatchPause menu_on_top;

  CascadeStep cascade;
  ToolkitGeometry& g = geometry;
  g.item_width = button_width(items);
  const int box_width = g.item_width + 2 * (g.gap + g.side_pad);
  const int box_height = (g.item_height + g.gap) * visible + g.gap + g.shadow_depth;
  const int x1 = g.origin_x + box_width;
  int y1 = g.origin_y + box_height;
  if (y1 > kit::getmaxy()) {
    // Too tall for where the cascade puts it: the menu moves up to the top.
    y1 = box_height;
    g.origin_y = 2;
  }

  MenuSavedArea saved;
  choice.restore = saved.save({g.origin_x, g.origin_y, x1, y1}, save_mode);

  HelpBox help;
  const int help_y = y1 + kit::textheight("xx");
  bool escaped = false;
  MenuResult result = MenuResult::kStay;
  // The current button: ringed, or blinking when the buttons carry their own colours.
  const auto mark_current = [&] {
    if (items.own_colors) {
      blink_menu_item(current, items.colors_of(top + current));
    } else {
      highlight_menu_item(current, true, items.colors_of(top + current));
    }
  };
  for (;;) {
    draw_menu(items, top, visible, x1, y1);
    mark_current();
    Key key;
    result = MenuResult::kStay;
    int32_t idle_since = clock_ticks();

    for (;;) {
      if (key_available()) {
        key = read_key();
        const int previous = current;
        if (key.character >= '1' && key.character <= '9' && key.character - '0' <= visible) {
          current = key.character - '1';
        } else if (key.is_extended(kDown)) {
          current = (current + 1) % visible;
        } else if (key.is_extended(kUp)) {
          current = current == 0 ? visible - 1 : current - 1;
        } else if (key.is_extended(kPageDown) && count > kWindowItems) {
          top = std::min(top + kWindowItems, count - kWindowItems);
          result = MenuResult::kRedraw;
        } else if (key.is_extended(kPageUp) && count > kWindowItems) {
          top = std::max(top - kWindowItems, 0);
          result = MenuResult::kRedraw;
        }
        if (items.own_colors) {
          if (!key.is(kEnter) && !key.is(kEsc)) mark_current();
        } else if (current != previous) {
          highlight_menu_item(previous, false, items.colors_of(top + previous));
          mark_current();
        }
      } else if (!(count == 1 && all[0].handler)) {
        // Nothing to do until a key comes or the help text falls due.
        platform::wait_for_input();
      }

      if (!help.shown && !items.own_colors &&
          static_cast<double>(clock_ticks() - idle_since) / kTicksPerSecond > kHelpDelaySeconds) {
        help.show(count, box_width, help_y);
      }

      // A menu of one item with a handler confirms itself.
      if (count == 1 && all[0].handler) key = Key{kEnter, 0};

      if (key.is(kEnter) || key.is(kEsc)) {
        help.take_away();
        if (key.is(kEnter)) {
          const MenuHandler& handler = all[top + current].handler;
          result = handler ? handler() : MenuResult::kClose;
          if (result == MenuResult::kStay) help.shown = false;
          key = Key{};
          idle_since = clock_ticks();
        } else {
          escaped = true;
        }
      }
      if (result == MenuResult::kStay && !escaped) continue;
      break;
    }
    if (result != MenuResult::kRedraw || escaped) break;
  }

  choice.restore |= saved.put_back(g.origin_x, g.origin_y);
  if (choice.restore == ScreenRestore::kFailed)
    clear_box_area({g.origin_x, g.origin_y, x1, y1}, true);
  choice.item = escaped ? -1 : top + current;
  return choice;
}

}  // namespace toolkit
