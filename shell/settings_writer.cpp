// SPDX-License-Identifier: GPL-2.0-or-later
// Writing the settings file: one line a setting, in a fixed order, each
// ended with CR LF as the file has always been written.
#include <string>

#include "shell/settings.h"

namespace shell {

namespace {

void add_line(std::string& text, const char* key, const std::string& value) {
  // A value never carries a line end into the file: it would split the line.
  text += key;
  text += '=';
  text += value.substr(0, value.find_first_of("\r\n"));
  text += "\r\n";
}

}  // namespace

std::string write_settings(const Settings& s) {
  std::string text;
  add_line(text, "E24DraftMode", s.draft_mode ? "YES" : "NO");
  add_line(text, "IsScript", s.script_font ? "YES" : "NO");
  // With no printer chosen the line is left out.
  if (printing::is_printer_choice(s.printer_model)) {
    add_line(text, "Printer", printing::kPrinterCodes[s.printer_model]);
  }
  add_line(text, "Port", std::to_string(s.printer_port));
  add_line(text, "SearchPattern", s.search_pattern);
  add_line(text, "ColorSet", std::to_string(s.color_set));
  add_line(text, "GameLevel", std::to_string(s.game_level));
  if (s.course_target_wpm != lessons::kDefaultTargetWpm) {
    add_line(text, "AdaptiveTarget", std::to_string(s.course_target_wpm));
  }
  if (s.type_marks) add_line(text, "TypeMarks", "YES");
  return text;
}

}  // namespace shell
