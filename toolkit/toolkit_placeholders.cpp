// SPDX-License-Identifier: GPL-2.0-or-later
// (Placeholders of the menu widget, prompts and error reports until they are in.)
#include "toolkit/boxes.h"
#include "toolkit/error_report.h"
#include "toolkit/menu.h"
#include "toolkit/prompt.h"
#include "toolkit/toolkit_style.h"

namespace toolkit {

ToolkitGeometry geometry;
ToolkitColors colors;
bool hide_item_numbers = false;
bool use_image_pool = false;
bool printing_in_progress = false;

void init_toolkit_geometry() {}
void set_toolkit_colors(int fill, int frame, int highlight, int label) {
  colors.fill = fill;
  colors.frame = frame;
  colors.highlight = highlight;
  colors.label = label;
}
void reset_toolkit_style() {
  geometry = ToolkitGeometry{};
  colors = ToolkitColors{};
  hide_item_numbers = false;
}
void draw_rounded_box(int, int, int, int, int, bool) {}
void draw_panel(int, int, int, int) {}
void clear_box_area(int, int, int, int, bool) {}
void* save_screen_area(int, int, int, int, int, uint32_t& size) {
  size = 0;
  return nullptr;
}
void release_screen_area(void*) {}
void* show_help_box(int&, int, int, const char*, const char*) { return nullptr; }
void set_image_pool(uint8_t*, uint32_t) {}
int run_menu(int, int, const char* const*, const char* const*, const char* const*, const uint8_t*,
             const MenuHandler*, int, int16_t&) {
  return -1;
}
void draw_menu_item(int, int, const char*, const char*, const char*) {}
void frame_menu_item(int) {}
void highlight_menu_item(int, bool) {}
void blink_menu_item(int) {}
void load_item_colors(int, const uint8_t*) {}
uint32_t rle_compress(const uint8_t*, uint32_t, uint8_t*) { return 0; }
uint32_t rle_expand(const uint8_t*, uint32_t, uint8_t*) { return 0; }
void prompt_answer(const char*, char* answer, int, int16_t&) { answer[0] = 0; }
bool ask_yes_no(const char*) { return false; }
void show_note(const char*) {}
bool show_message(const char*) { return false; }
bool show_retry_message(const char*) { return false; }
void register_low_memory_reserve(uint8_t*) {}
bool show_message_low_memory(const char*) { return false; }
bool report_error(int, const char*) { return false; }
void install_critical_error_handler() {}

}  // namespace toolkit
