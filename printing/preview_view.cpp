// SPDX-License-Identifier: GPL-2.0-or-later
#include "printing/preview_view.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "display/kit.h"
#include "display/kit_state_saver.h"
#include "printing/page_geometry.h"
#include "printing/page_shading.h"
#include "toolkit/color_set.h"

namespace printing {
namespace {

constexpr int kBackgroundColor = 8;  // dark grey round the sheet
constexpr int kFrameColor = 0;
constexpr int kAreaLineColor = 7;
constexpr int kKeysColor = 7;
constexpr int kPad = 4;     // pixels between the fitted sheet and the screen's edges
constexpr int kDotGap = 3;  // the text area's line: a pixel in every three
constexpr int kMaxWidth = 640;

constexpr uint8_t kShadeColors[] = {15, 7, 8, 0};  // paper, light grey, dark grey, ink

int screen_width() {
  return kit::getmaxx() + 1;
}
int line_height() {
  return kit::ega_mode() ? 9 : 11;
}
// The rows above the status line.
int area_height() {
  return kit::getmaxy() + 1 - 2 * line_height() - 2;
}

// The sheet on the screen: its top left pixel's place and its size.
struct Sheet {
  int left = 0, top = 0;
  int width = 1, height = 1;

  // A point of the sheet, in 1/300 inch, on the screen.
  int x_of(int dots) const { return left + static_cast<int>(1LL * dots * width / kPageWidthDots); }
  int y_of(int dots) const { return top + static_cast<int>(1LL * dots * height / kPageHeightDots); }
};

Sheet sheet_of(const PageImage& image, const PreviewState& state) {
  int x_aspect = 0, y_aspect = 0;
  kit::getaspectratio(x_aspect, y_aspect);
  Sheet sheet;
  if (!state.zoomed) {
    sheet.height = area_height() - 2 * kPad;
    sheet.width = static_cast<int>(1LL * sheet.height * kPageWidthDots * y_aspect /
                                   (1LL * kPageHeightDots * x_aspect));
    sheet.left = (screen_width() - sheet.width) / 2;
    sheet.top = kPad;
    return sheet;
  }
  const int dots_per_inch = std::max(image.dpi_x, image.dpi_y);
  sheet.width = kPageWidthDots * dots_per_inch / kPrintDotsPerInch;
  sheet.height = static_cast<int>(1LL * kPageHeightDots * dots_per_inch * x_aspect /
                                  (1LL * kPrintDotsPerInch * y_aspect));
  sheet.left = -state.scroll_x;
  sheet.top = -state.scroll_y;
  return sheet;
}

void keep_on_sheet(PreviewState& state, const Sheet& sheet) {
  state.scroll_x = std::clamp(state.scroll_x, -kPad, sheet.width - screen_width() + kPad);
  state.scroll_y = std::clamp(state.scroll_y, -kPad, sheet.height - area_height() + kPad);
}

// One screen row as a kit image of the screen's width.
struct ScreenRow {
  std::array<uint8_t, 4 + kMaxWidth / 2> image{};

  explicit ScreenRow(int width) {
    image[0] = static_cast<uint8_t>(width & 0xFF);
    image[1] = static_cast<uint8_t>(width >> 8);
    image[2] = 1;
  }
  void fill(int color) { std::fill(image.begin() + 4, image.end(), color * 0x11); }
  void set(int x, int color) {
    uint8_t& byte = image[4 + x / 2];
    byte = x % 2 ? static_cast<uint8_t>((byte & 0xF0) | color)
                 : static_cast<uint8_t>((byte & 0x0F) | (color << 4));
  }
};

void draw_sheet(const PageImage& image, const Sheet& sheet) {
  const int width = std::min(screen_width(), kMaxWidth);
  const int first = std::max(0, sheet.left), last = std::min(width, sheet.left + sheet.width);
  std::array<DotSpan, kMaxWidth> across{};
  for (int x = first; x < last; ++x)
    across[x] = dots_under_pixel(x - sheet.left, sheet.width, image.width);
  ScreenRow row(width);
  for (int y = 0; y < area_height(); ++y) {
    row.fill(kBackgroundColor);
    const int py = y - sheet.top;
    if (py >= 0 && py < sheet.height) {
      const DotSpan down = dots_under_pixel(py, sheet.height, image.height);
      for (int x = first; x < last; ++x) {
        row.set(x, kShadeColors[static_cast<int>(shade_of_box(image, across[x], down))]);
      }
    }
    kit::putimage(0, y, row.image.data(), kit::kCopyPut);
  }
}

void dotted_line(int x0, int y0, int x1, int y1) {
  for (int x = x0; x <= x1; x += kDotGap) {
    for (int y = y0; y <= y1; y += kDotGap) kit::putpixel(x, y, kAreaLineColor);
  }
}

// The sheet's edge and the text area, clipped to the rows above the status.
void draw_edges(const Sheet& sheet) {
  kit::setviewport(0, 0, screen_width() - 1, area_height() - 1, true);
  kit::setcolor(kFrameColor);
  kit::rectangle(sheet.left - 1, sheet.top - 1, sheet.left + sheet.width, sheet.top + sheet.height);
  const int left = sheet.x_of(kMarginDots), right = sheet.x_of(kPageWidthDots - kMarginDots);
  const int top = sheet.y_of(kMarginDots), bottom = sheet.y_of(kPageHeightDots - kMarginDots);
  dotted_line(left, top, right, top);
  dotted_line(left, bottom, right, bottom);
  dotted_line(left, top, left, bottom);
  dotted_line(right, top, right, bottom);
}

void draw_status(const std::string& status) {
  const int top = area_height();
  kit::setviewport(0, 0, screen_width() - 1, kit::getmaxy(), true);
  kit::setfillstyle(kit::kSolidFill, 0);
  kit::bar(0, top, screen_width() - 1, kit::getmaxy());
  kit::settextstyle(kit::kDefaultFont, 0, 0);
  kit::settextjustify(kit::kLeftText, kit::kTopText);
  const int text_top = top + (line_height() - kit::textheight("A")) / 2 + 1;
  kit::setcolor(toolkit::color_set().label);
  kit::outtextxy(8, text_top, status.c_str());
  kit::setcolor(kKeysColor);
  kit::outtextxy(8, text_top + line_height(),
                 "PgDn PgUp: page   + -: zoom   arrows: move   Enter: print   Esc: back");
}

}  // namespace

void zoom_preview(PreviewState& state, const PageImage& image, bool in) {
  state.zoomed = in;
  if (!in) return;
  const Sheet sheet = sheet_of(image, {.zoomed = true});
  // A quarter inch of paper right of the text's right edge and above its top.
  const int quarter_inch = kPrintDotsPerInch / 4;
  state.scroll_x = sheet.x_of(kPageWidthDots - kMarginDots + quarter_inch) - screen_width();
  state.scroll_y = sheet.y_of(kMarginDots - quarter_inch);
  keep_on_sheet(state, sheet);
}

void scroll_preview(PreviewState& state, const PageImage& image, int across, int down) {
  if (!state.zoomed) return;
  state.scroll_x += across * screen_width() / 4;
  state.scroll_y += down * area_height() / 4;
  keep_on_sheet(state, sheet_of(image, state));
}

void draw_preview(const PageImage& image, const PreviewState& state, const std::string& status) {
  const kit::StateSaver saver;
  const int fill_color = kit::getfillcolor();
  kit::setviewport(0, 0, screen_width() - 1, kit::getmaxy(), true);
  const Sheet sheet = sheet_of(image, state);
  draw_sheet(image, sheet);
  draw_edges(sheet);
  draw_status(status);
  kit::setfillstyle(kit::kSolidFill, fill_color);
}

}  // namespace printing
