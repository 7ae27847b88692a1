// SPDX-License-Identifier: GPL-2.0-or-later
// The menu widget: a rounded box of up to nine raised, numbered buttons with
// English labels on the left and pointed Hebrew labels on the right.
#pragma once

#include <cstdint>

namespace toolkit {

// Runs when its item is confirmed: 0 stay, 1 redraw and stay, 2 (or any
// other value) close the menu.
using MenuHandler = int (*)();

// Shows a menu and returns the chosen item (0-based over all items), or -1
// after Esc. hebrew and vowel_rows may be null; item_colors (4 colours an
// item: fill, frame, highlight, label) and handlers may be null. save_mode 0
// saves nothing, 1 saves when memory allows (compressed), 2 always saves.
// restore_failed is set to 1 when the screen under the menu could not be put
// back; it is never cleared here.
int run_menu(int current, int count, const char* const* english, const char* const* hebrew,
             const char* const* vowel_rows, const uint8_t* item_colors, const MenuHandler* handlers,
             int save_mode, int16_t& restore_failed);

// The button of window row k of the innermost menu, in the raised look.
void draw_menu_item(int row, int width, const char* english, const char* hebrew,
                    const char* vowel_row);
void frame_menu_item(int row);
void highlight_menu_item(int row, bool on);
void blink_menu_item(int row);
void load_item_colors(int item, const uint8_t* item_colors);

// The run-length format of saved areas. rle_compress writes at most n bytes
// and returns 0 when the result would not be worth keeping (more than three
// quarters of n).
uint32_t rle_compress(const uint8_t* source, uint32_t n, uint8_t* destination);
// Expands m bytes into destination, never more than destination_bytes, and
// returns the number of bytes produced.
uint32_t rle_expand(const uint8_t* source, uint32_t m, uint8_t* destination,
                    uint32_t destination_bytes = UINT32_MAX);

}  // namespace toolkit
