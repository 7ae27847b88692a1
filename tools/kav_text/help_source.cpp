// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/kav_text/help_source.h"

#include <algorithm>
#include <cstdint>

#include "display/kit.h"
#include "document/line_split.h"
#include "document/unicode_text.h"

namespace kavtext {
namespace {

constexpr int kColumnWidth = 8;           // the kit's default font
constexpr int kTextAreaWidth = 55 * 8;    // the help window's text area
constexpr size_t kMostLineBytes = 77;     // a line as read, less its CR LF
constexpr size_t kMostSegmentChars = 55;  // text or vowel row of a Hebrew segment
constexpr int kMostLines = 299;
constexpr int kTitleFont = 1, kTitleSize = 4;  // the triplex font of titles

// The encoding of a code must not read as a control character, a space or
// the backslash that ends a segment.
bool encodable(uint8_t code) {
  if (code == ' ') return true;
  const uint8_t e = static_cast<uint8_t>(help_encoded(code));
  return e > ' ' && e != 127 && e != '\\';
}

struct LineState {
  std::string out;
  int x = 0;             // pixels of the text area taken so far
  int rows_reached = 1;  // line heights the line reaches down to
};

// A Hebrew segment: the rest of the line after \H or \h.
void add_segment(std::string_view utf8, bool inline_segment, int number, LineState& line,
                 Messages& messages) {
  doc::DocumentLine hebrew;
  if (const int unheld = doc::utf8_to_document_line(utf8, hebrew)) {
    messages.add(number, std::to_string(unheld) + " characters cannot be shown in Hebrew");
  }
  if (hebrew.text.size() > kMostSegmentChars) {
    messages.add(number, "a Hebrew segment holds at most 55 characters");
  }
  if (line.x + doc::widest_text_width(hebrew.text) > kTextAreaWidth) {
    messages.add(number, inline_segment ? "the Hebrew runs past the window's right edge"
                                        : "the Hebrew runs into the English before it");
  }
  std::string text, vowels;
  for (size_t i = 0; i < hebrew.text.size(); ++i) {
    const uint8_t code = static_cast<uint8_t>(hebrew.text[i]);
    if (!encodable(code)) {
      messages.add(number, std::string("\"") + static_cast<char>(code) +
                               "\" cannot be written in a Hebrew segment");
    }
    text += help_encoded(code);
    vowels += help_encoded(static_cast<uint8_t>(hebrew.vowels[i]));
  }
  while (!vowels.empty() && vowels.back() == ' ') vowels.pop_back();
  line.out += text;
  if (!vowels.empty()) line.out += "\\n" + vowels;
  line.rows_reached = 2;
}

// One source line; returns the line heights it reaches down to.
int compile_line(std::string_view source, int number, std::string& file, Messages& messages) {
  LineState line;
  for (size_t i = 0; i < source.size(); ++i) {
    const char c = source[i];
    if (c == '\t') {
      line.out += c, line.x += 8 * kColumnWidth;
    } else if (c != '\\') {
      if (static_cast<uint8_t>(c) < ' ' || static_cast<uint8_t>(c) >= 127) {
        messages.add(number, "English text must be printable ASCII");
      }
      line.out += c, line.x += kColumnWidth;
    } else if (i + 1 < source.size() &&
               std::string_view("TKX").find(source[i + 1]) != std::string_view::npos) {
      line.out += source.substr(i, 2), ++i;
    } else if (i + 1 < source.size() && source[i + 1] == 'W') {
      const std::string title(source.substr(i + 2));
      kit::settextstyle(kTitleFont, 0, kTitleSize);
      if (line.x + kit::textwidth(title.c_str()) > kTextAreaWidth) {
        messages.add(number, "the title is wider than the window");
      }
      kit::settextstyle(0, 0, 0);
      line.out += source.substr(i), line.rows_reached = 3;
      break;
    } else if (i + 1 < source.size() && (source[i + 1] == 'H' || source[i + 1] == 'h')) {
      line.out += source.substr(i, 2);
      add_segment(source.substr(i + 2), source[i + 1] == 'h', number, line, messages);
      break;
    } else {
      messages.add(number, "unknown code after a backslash");
    }
  }
  if (line.x > kTextAreaWidth) messages.add(number, "the line is wider than the window");
  if (line.out.size() > kMostLineBytes) messages.add(number, "the line is longer than 77 bytes");
  file += line.out + "\r\n";
  return line.rows_reached;
}

}  // namespace

bool compile_help(std::string_view source, std::string& file, Messages& messages) {
  file.clear();
  const size_t errors_before = messages.list.size();
  int lines = 0, rows_covered = 0;  // lines below still covered by a tall line
  for (const SourceLine& source_line : source_lines(source)) {
    if (rows_covered > 0 && !source_line.text.empty()) {
      messages.add(source_line.number, "must be empty: the title or Hebrew above reaches into it");
    }
    const int reached = compile_line(source_line.text, source_line.number, file, messages);
    rows_covered = std::max(rows_covered - 1, reached - 1);
    ++lines;
  }
  if (lines > kMostLines) messages.add(lines, "more than 299 lines");
  return messages.list.size() == errors_before;
}

}  // namespace kavtext
