// SPDX-License-Identifier: GPL-2.0-or-later
// Any help file is indexed without fault, and every line of it is drawn
// with its markup at every row of the help window's text area, never
// reading past the line or drawing outside the area.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "display/kit.h"
#include "display/text_draw.h"
#include "editor/help/help_file.h"
#include "editor/help/help_line.h"
#include "tests/harness/headless_screen.h"

namespace {

bool set_up() {
  static const harness::HeadlessScreen* const screen = new harness::HeadlessScreen();
  (void)screen;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = set_up();
  (void)ready;
  std::vector<int32_t> offsets(editor::kHelpTableLines);
  std::vector<int16_t> marks(editor::kHelpTableLines);
  const editor::HelpTables tables{offsets.data(), marks.data()};
  editor::HelpIndex index;
  if (!editor::index_help_file(data, size, "Games", tables, index)) return 0;
  const editor::HelpTextArea area;
  hebrew::set_text_colors(14, 7);
  kit::setviewport(99, 125, 99 + area.width, 125 + area.bottom() - 1, true);
  int color = editor::kHelpStartColor;
  for (int i = 0; i <= index.last_line; ++i) {
    const std::string_view line = editor::help_line_at(data, size, static_cast<size_t>(offsets[i]));
    editor::draw_help_line(editor::help_line_content(line), (i % area.rows) * area.line_height,
                           area, color);
  }
  kit::setviewport(0, 0, kit::getmaxx(), kit::getmaxy(), true);
  return 0;
}
