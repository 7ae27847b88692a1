// SPDX-License-Identifier: GPL-2.0-or-later
#include "editor/help/help_viewer.h"

#include <algorithm>
#include <memory>
#include <string>

#include "display/kit.h"
#include "display/kit_state_saver.h"
#include "display/row_band.h"
#include "display/text_draw.h"
#include "editor/help/help_file.h"
#include "editor/help/help_line.h"
#include "platform/program_dirs.h"
#include "toolkit/boxes.h"
#include "toolkit/key_input.h"

namespace editor {
namespace {

constexpr int kWindowColor = 7;
constexpr int kHebrewColor = 14;
constexpr int kTextColumns = 55;
constexpr int kTextRows = 19;

// The window and its text area, from the kit's default font: cw wide
// characters and lines lh high.
struct HelpGeometry {
  int left = 0, top = 0, right = 0, bottom = 0;  // the window
  int text_left = 0, text_top = 0;               // the text area's corner
  HelpTextArea area;
  int line_height() const { return area.line_height; }
  int text_right() const { return text_left + area.width; }
  int text_bottom() const { return text_top + area.bottom() - 1; }
};

HelpGeometry help_geometry() {
  HelpGeometry g;
  const int cw = kit::textwidth("x");
  const int lh = kit::textheight("x") * 3 / 2;
  g.area = HelpTextArea{.width = kTextColumns * cw, .line_height = lh, .rows = kTextRows};
  const int width = g.area.width + 4 * cw;
  const int height = g.area.bottom() + 2 * lh;
  const int free_height = kit::getmaxy() - height;
  g.left = (kit::getmaxx() - width) / 2;
  g.top = kit::ega_mode() ? free_height / 3 : free_height / 2;
  g.right = g.left + width;
  g.bottom = g.top + height;
  g.text_left = g.left + 2 * cw;
  g.text_top = g.top + lh;
  return g;
}

class HelpWindow {
 public:
  HelpWindow(const HelpGeometry& geometry, const OpenHelpFile& file, int& text_color)
      : g_(geometry), file_(file), text_color_(text_color), top_(file.index().topic) {}

  void show_page();
  void line_up();
  void line_down();
  void page_up() {
    if (top_ <= 0) return;
    top_ -= kTextRows;
    show_page();
  }
  void page_down() {
    if (last_ >= file_.index().last_line) return;
    top_ += kTextRows;
    show_page();
  }

 private:
  // Draws line i of the file with its top at row `row` of the text area.
  void draw_line(int i, int row);
  void fill_text_rows(int y0, int y1);
  // Moves the text area's rows by dy pixel rows and fills the rows left behind.
  void scroll(int dy);

  const HelpGeometry& g_;
  const OpenHelpFile& file_;
  int& text_color_;  // the colour the next line starts in
  int top_ = 0;      // the first line shown
  int last_ = -1;    // the last line shown
};

void HelpWindow::draw_line(int i, int row) {
  const kit::StateSaver keep;
  // Whatever a line draws stays inside the text area.
  kit::setviewport(g_.text_left, g_.text_top, g_.text_right(), g_.text_bottom(), true);
  draw_help_line(help_line_content(file_.line(i)), row * g_.line_height(), g_.area, text_color_);
}

void HelpWindow::fill_text_rows(int y0, int y1) {
  kit::setfillstyle(kit::kSolidFill, kWindowColor);
  kit::bar(g_.text_left, y0, g_.text_right(), y1);
}

void HelpWindow::show_page() {
  fill_text_rows(g_.text_top, g_.text_bottom());
  const int last_line = file_.index().last_line;
  top_ = std::max(std::min(top_, last_line), 0);
  int i = top_;
  for (int row = 0; i <= last_line && row < kTextRows; ++i, ++row) draw_line(i, row);
  last_ = i - 1;
}

void HelpWindow::scroll(int dy) {
  // Whole bytes of the display memory's rows: eight pixels each.
  const int band_left = g_.text_left / 8 * 8;
  const int band_right = (g_.text_right() + 7) / 8 * 8 - 1;
  const int lh = g_.line_height();
  if (dy < 0) {
    kit::move_row_band(band_left, g_.text_top + lh, band_right, g_.text_bottom(), dy);
    fill_text_rows(g_.text_bottom() - lh + 1, g_.text_bottom());
  } else {
    kit::move_row_band(band_left, g_.text_top, band_right, g_.text_bottom() - lh, dy);
    fill_text_rows(g_.text_top, g_.text_top + lh - 1);
  }
}

void HelpWindow::line_up() {
  if (top_ <= 0) return;
  --top_;
  // The last line shown is the one that now stands on the bottom row; in a
  // short last page that is still the file's last line.
  last_ = std::min(top_ + kTextRows - 1, file_.index().last_line);
  scroll(g_.line_height());
  draw_line(top_, 0);
}

void HelpWindow::line_down() {
  if (last_ >= file_.index().last_line) return;
  ++top_;
  ++last_;
  scroll(-g_.line_height());
  const int bottom_row = kTextRows - 1;
  draw_line(last_, bottom_row);
  // A tall line that the bottom cut off is drawn whole once it has room.
  const int carried = text_color_;
  if (file_.mark(last_ - 1) == kHebrewHelpLine) {
    draw_line(last_ - 1, bottom_row - 1);
    text_color_ = carried;
  }
  if (file_.mark(last_ - 2) == kTitleHelpLine) {
    draw_line(last_ - 2, bottom_row - 2);
    text_color_ = carried;
  }
}

// A saved screen area, given back however the viewer is left (a closed
// window or a signal leaves it by an exception).
struct AreaRelease {
  void operator()(void* image) const { toolkit::release_screen_area(image); }
};
using SavedArea = std::unique_ptr<void, AreaRelease>;

}  // namespace

toolkit::ScreenRestore show_help(HelpMemory& memory, const char* subject) {
  kit::settextstyle(kit::kDefaultFont, 0, 0);
  kit::settextjustify(kit::kLeftText, kit::kTopText);
  const HelpGeometry g = help_geometry();
  toolkit::ScreenRestore restore = toolkit::ScreenRestore::kRestored;
  uint32_t size = 0;
  const SavedArea saved(toolkit::save_screen_area({g.left, g.top, g.right, g.bottom},
                                                  toolkit::SaveMode::kAlways, size));
  if (!saved) restore = toolkit::ScreenRestore::kFailed;
  OpenHelpFile file;
  if (!file.load(platform::program_dir + kHelpFileName, subject ? subject : "")) return restore;

  hebrew::set_text_colors(kHebrewColor, kWindowColor);
  toolkit::clear_box_area({g.left, g.top, g.right, g.bottom}, false);
  kit::setfillstyle(kit::kSolidFill, kWindowColor);
  toolkit::draw_panel({g.left, g.top, g.right, g.bottom});
  HelpWindow window(g, file, memory.text_color);
  window.show_page();

  const std::string keys_line =
      std::string("Use ") + '\x18' + ' ' + '\x19' + " PageUp, PageDown to scroll,";
  int help_x = g.left;
  const int help_y = g.bottom + (kit::ega_mode() ? g.line_height() / 2 : g.line_height());
  const SavedArea help_box(toolkit::show_help_box(help_x, g.right - g.left, help_y,
                                                  keys_line.c_str(), "Press Esc to return."));

  for (;;) {
    const toolkit::Key key = toolkit::read_key();
    if (key.is(toolkit::kEsc)) break;
    if (key.character != 0) continue;
    switch (key.scan) {
      case toolkit::kUp:
        window.line_up();
        break;
      case toolkit::kPageUp:
        window.page_up();
        break;
      case toolkit::kDown:
        window.line_down();
        break;
      case toolkit::kPageDown:
        window.page_down();
        break;
      default:
        break;
    }
  }

  if (saved) {
    kit::putimage(g.left, g.top, saved.get(), kit::kCopyPut);
  } else {
    toolkit::clear_box_area({g.left, g.top, g.right, g.bottom}, true);
  }
  if (help_box) kit::putimage(help_x, help_y, help_box.get(), kit::kCopyPut);
  kit::settextstyle(kit::kDefaultFont, 0, 0);
  return restore;
}

}  // namespace editor
