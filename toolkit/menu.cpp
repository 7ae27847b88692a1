// SPDX-License-Identifier: GPL-2.0-or-later
// The menu loop: a window of up to nine buttons over any number of items,
// moved with the arrows, paged with Page-Up and Page-Down, picked by digit,
// confirmed with Enter and left with Esc.
#include "toolkit/menu.h"

#include <algorithm>

#include "display/kit.h"
#include "display/text_draw.h"
#include "toolkit/boxes.h"
#include "toolkit/cascade_step.h"
#include "toolkit/clock.h"
#include "toolkit/key_input.h"
#include "toolkit/menu_saved_area.h"
#include "toolkit/toolkit_style.h"

namespace toolkit {
namespace {

constexpr int kWindowItems = 9;
constexpr double kHelpDelaySeconds = 5.0;
constexpr int kHandlerStay = 0;
constexpr int kHandlerRedraw = 1;
constexpr int kHandlerClose = 2;

const char* const kHelpOneItem = "Only one item can be selected;";
const char* const kHelpArrows = "Select an item with the \x18 or \x19 keys;";
const char* const kHelpPages = "Use Page-Up/Page-Down keys for more items;";
const char* const kHelpConfirm = "Confirm your selection with the Enter key";

struct MenuItems {
  int count;
  const char* const* english;
  const char* const* hebrew;
  const char* const* vowel_rows;
  const uint8_t* item_colors;

  const char* english_of(int i) const { return english && english[i] ? english[i] : ""; }
  const char* hebrew_of(int i) const { return hebrew && hebrew[i] ? hebrew[i] : ""; }
  const char* vowels_of(int i) const {
    return hebrew && vowel_rows && vowel_rows[i] ? vowel_rows[i] : "";
  }
};

// The widest label of all items, pages not shown included.
int button_width(const MenuItems& items) {
  int widest = 0;
  for (int i = 0; i < items.count; ++i) {
    int w = kit::textwidth(items.english_of(i));
    if (items.hebrew)
      w += hebrew::key_text_width(items.hebrew_of(i)) + hebrew::key_text_width("  ");
    widest = std::max(widest, w);
  }
  return widest + 2 * geometry.corner_radius;
}

void draw_menu(const MenuItems& items, int top, int visible, int x1, int y1) {
  const ToolkitGeometry& g = geometry;
  clear_box_area(g.origin_x, g.origin_y, x1, y1, false);
  kit::setcolor(colors.frame);
  draw_rounded_box(g.origin_x, g.origin_y, x1, y1, g.corner_radius, false);
  hebrew::set_text_colors(colors.label, colors.fill);
  for (int i = top; i < top + visible; ++i) {
    if (items.item_colors) {
      load_item_colors(i, items.item_colors);
      hebrew::set_text_colors(colors.label, colors.fill);
    }
    draw_menu_item(i - top, g.item_width, items.english_of(i), items.hebrew_of(i),
                   items.vowels_of(i));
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

int run_menu(int current, int count, const char* const* english, const char* const* hebrew,
             const char* const* vowel_rows, const uint8_t* item_colors, const MenuHandler* handlers,
             int save_mode, int16_t& restore_failed) {
  if (count < 1) return -1;
  const MenuItems items{count, english, hebrew, vowel_rows, item_colors};
  const int visible = std::min(count, kWindowItems);
  int top = 0;
  current = std::clamp(current, 0, visible - 1);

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
  saved.save(g.origin_x, g.origin_y, x1, y1, save_mode, restore_failed);

  HelpBox help;
  const int help_y = y1 + kit::textheight("xx");
  bool escaped = false;
  int result = kHandlerStay;
  for (;;) {
    draw_menu(items, top, visible, x1, y1);
    if (item_colors) {
      load_item_colors(current, item_colors);
      blink_menu_item(current);
    } else {
      highlight_menu_item(current, true);
    }
    uint8_t key = 0;
    result = kHandlerStay;
    int32_t idle_since = clock_ticks();

    for (;;) {
      uint16_t scan = 0;
      if (key_available()) {
        key = read_key(scan);
        const int previous = current;
        if (key >= '1' && key <= '9' && key - '0' <= visible) {
          current = key - '1';
        } else if (key == 0 && scan == kDown) {
          current = (current + 1) % visible;
        } else if (key == 0 && scan == kUp) {
          current = current == 0 ? visible - 1 : current - 1;
        } else if (key == 0 && scan == kPageDown && count > kWindowItems) {
          top = std::min(top + kWindowItems, count - kWindowItems);
          result = kHandlerRedraw;
        } else if (key == 0 && scan == kPageUp && count > kWindowItems) {
          top = std::max(top - kWindowItems, 0);
          result = kHandlerRedraw;
        }
        if (item_colors) {
          if (key != kEnter && key != kEsc) {
            load_item_colors(current, item_colors);
            blink_menu_item(current);
          }
        } else if (current != previous) {
          highlight_menu_item(previous, false);
          highlight_menu_item(current, true);
        }
      }

      if (!help.shown && !item_colors &&
          static_cast<double>(clock_ticks() - idle_since) / kTicksPerSecond > kHelpDelaySeconds) {
        help.show(count, box_width, help_y);
      }

      // A menu of one item with a handler confirms itself.
      if (count == 1 && handlers && handlers[0]) key = kEnter;

      if (key == kEnter || key == kEsc) {
        help.take_away();
        if (key == kEnter) {
          const MenuHandler handler = handlers ? handlers[top + current] : nullptr;
          result = handler ? handler() : kHandlerClose;
          if (result == kHandlerStay) help.shown = false;
          key = 0;
          idle_since = clock_ticks();
        } else {
          escaped = true;
        }
      }
      if (result == kHandlerStay && !escaped) continue;
      break;
    }
    if (result != kHandlerRedraw || escaped) break;
  }

  saved.put_back(g.origin_x, g.origin_y, restore_failed);
  if (restore_failed) clear_box_area(g.origin_x, g.origin_y, x1, y1, true);
  return escaped ? -1 : top + current;
}

}  // namespace toolkit
