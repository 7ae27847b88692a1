// SPDX-License-Identifier: GPL-2.0-or-later
// Writing the settings file: one line a setting, in a fixed order, each
// ended with CR LF as the file has always been written.
#include <string>

#include "display/screen_font.h"
#include "editor/search_pattern.h"
#include "game/game_level.h"
#include "platform/files.h"
#include "platform/program_dirs.h"
#include "printing/draft_mode.h"
#include "printing/printer_choice.h"
#include "shell/color_sets.h"
#include "shell/settings_file.h"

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

std::string settings_file_text() {
  std::string text;
  add_line(text, "E24DraftMode", printing::draft_mode ? "YES" : "NO");
  add_line(text, "IsScript", hebrew::script_font_current() ? "YES" : "NO");
  // With no printer chosen the line is left out.
  const int model = printing::printer_model;
  if (model >= 0 && model < printing::kPrinterModelCount) {
    add_line(text, "Printer", printing::kPrinterCodes[model]);
  }
  add_line(text, "Port", std::to_string(printing::printer_port));
  add_line(text, "SearchPattern", editor::search_pattern);
  add_line(text, "ColorSet", std::to_string(color_set_index));
  add_line(text, "GameLevel", std::to_string(game::game_level));
  return text;
}

void save_settings() {
  const std::string text = settings_file_text();
  // Written beside the old file and renamed over it; a failure leaves the old
  // file as it was and is not reported.
  platform::write_file_atomic(platform::kept_file_write_path(kSettingsFileName), text.data(),
                              static_cast<long>(text.size()));
}

}  // namespace shell
