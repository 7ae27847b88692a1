// SPDX-License-Identifier: GPL-2.0-or-later
#include "editor/help/help_line.h"

#include <algorithm>
#include <string>

#include "display/kit.h"
#include "display/text_draw.h"

namespace editor {

namespace {

constexpr int kTopicColor = 11;  // \T
constexpr int kWhiteColor = 15;  // \K
constexpr int kBlackColor = 0;   // \X
constexpr int kTitleColor = 14;  // \W
constexpr int kTitleSize = 4;
constexpr int kTabBlanks = 8;
constexpr int kTitleRows = 3;
constexpr int kHebrewRows = 2;
constexpr uint8_t kEncodingOffset = 63;

uint8_t decode(char c) {
  return c == ' ' ? static_cast<uint8_t>(' ') : static_cast<uint8_t>(c + kEncodingOffset);
}

void draw_segment(const HebrewSegment& segment, int pen_x, int y) {
  kit::moveto(pen_x, y);
  hebrew::draw_display_text(segment.text);
  kit::moveto(pen_x, y);
  hebrew::draw_display_vowel_row(segment.text, segment.vowels);
}

// A line with markup or tabs, one character at a time, until the area's
// right edge is passed.
void walk_line(std::string_view s, int y, const HelpTextArea& area) {
  const int start_color = kit::getcolor();
  // A line with Hebrew has the row under it to itself: its English goes
  // down to stand on the Hebrew's baseline, clear of the line above.
  const int hebrew_y = y;
  const bool has_hebrew =
      s.find("\\H") != std::string_view::npos || s.find("\\h") != std::string_view::npos;
  if (has_hebrew && y + kHebrewRows * area.line_height <= area.bottom()) {
    y += std::max(0, hebrew::text_baseline() - kit::textbaseline());
  }
  int x = 0;
  for (size_t i = 0; i < s.size() && x <= area.width;) {
    const char c = s[i++];
    if (c == '\t') {
      kit::outtextxy(x, y, std::string(kTabBlanks, ' ').c_str());
      x += kTabBlanks * kit::textwidth(" ");
      continue;
    }
    if (c != '\\') {
      const char one[2] = {c, 0};
      kit::outtextxy(x, y, one);
      x += kit::textwidth(one);
      continue;
    }
    if (i >= s.size()) break;
    switch (s[i++]) {
      case 'T':
        kit::setcolor(kTopicColor);
        break;
      case 'K':
        kit::setcolor(kWhiteColor);
        break;
      case 'X':
        kit::setcolor(kBlackColor);
        break;
      case 'W':
        kit::setcolor(kTitleColor);
        // A title that would not fit above the area's bottom is left out.
        if (y + kTitleRows * area.line_height > area.bottom()) return;
        kit::settextstyle(kit::kTriplexFont, 0, kTitleSize);
        break;
      case 'H':
      case 'h': {
        const bool right_aligned = s[i - 1] == 'H';
        const HebrewSegment segment = decode_hebrew_segment(s.substr(i));
        if (hebrew_y + kHebrewRows * area.line_height <= area.bottom()) {
          draw_segment(segment,
                       right_aligned ? area.width : x + hebrew::display_text_width(segment.text),
                       hebrew_y);
        }
        // Nothing after the segment is drawn, and the line ends in the
        // colour it started in.
        kit::setcolor(start_color);
        return;
      }
      default:
        break;
    }
  }
}

}  // namespace

HebrewSegment decode_hebrew_segment(std::string_view rest) {
  HebrewSegment segment;
  size_t i = 0;
  for (int n = 0; i < rest.size() && rest[i] != '\\'; ++i) {
    if (n < kHelpColumns) segment.text[n++] = decode(rest[i]);
  }
  if (i + 1 < rest.size() && rest[i + 1] == 'n') {
    int n = 0;
    for (i += 2; i < rest.size() && n < kHelpColumns; ++i)
      segment.vowels[n++] = static_cast<char>(decode(rest[i]));
  }
  return segment;
}

void draw_help_line(std::string_view content, int y, const HelpTextArea& area, int& color) {
  kit::setcolor(color);
  if (content.find_first_of("\\\t") == std::string_view::npos) {
    kit::outtextxy(0, y, std::string(content.substr(0, kHelpColumns)).c_str());
  } else {
    walk_line(content, y, area);
  }
  color = kit::getcolor();
  kit::settextstyle(kit::kDefaultFont, 0, 0);
}

}  // namespace editor
