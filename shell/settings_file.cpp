// SPDX-License-Identifier: GPL-2.0-or-later
// KAVIRON.INI between the disk and the program: read and applied at
// start-up, gathered and written at shutdown.
#include "shell/settings_file.h"

#include <vector>

#include "display/screen_font.h"
#include "platform/atomic_file.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/printable_text.h"
#include "platform/program_dirs.h"
#include "shell/settings.h"

namespace shell {

namespace {

// A settings file is a few lines; anything beyond this is not looked at.
constexpr long kMaxSettingsFileBytes = 64 * 1024;

using Found = SettingsFileAtStart::Found;

}  // namespace

Settings gather_settings(const Session& session) {
  Settings s;
  s.printer_model = session.printer.model;
  s.printer_port = session.printer.port;
  s.draft_mode = session.printer.draft;
  s.color_set = session.color_set;
  s.script_font = hebrew::script_font_current();
  s.search_pattern = session.editor.search_pattern;
  s.game_level = session.game.level;
  s.course_target_wpm = session.course_target_wpm;
  s.type_marks = session.practice.type_marks;
  return s;
}

void apply_settings(const Settings& s, Session& session) {
  session.printer = {.model = s.printer_model, .port = s.printer_port, .draft = s.draft_mode};
  // The colour set is made current at the Esc landing point, before the
  // title's second half.
  session.color_set = s.color_set;
  hebrew::select_screen_font(s.script_font ? &hebrew::script_font : &hebrew::block_font);
  session.editor.search_pattern = s.search_pattern;
  session.game.level = static_cast<int16_t>(s.game_level);
  session.course_target_wpm = s.course_target_wpm;
  session.practice.type_marks = s.type_marks;
}

void load_settings(Session& session) {
  Settings settings = gather_settings(session);
  settings.search_pattern = editor::kDefaultSearchPattern;
  std::vector<uint8_t> contents;
  SettingsFileAtStart& file = session.settings_file;
  file.path = platform::kept_file_read_path(kSettingsFileName);
  if (platform::read_whole_file(file.path, contents, kMaxSettingsFileBytes)) {
    file.found = Found::kRead;
    file.text.assign(contents.begin(), contents.end());
    settings = read_settings(contents.data(), contents.size(), settings);
  } else {
    file.found = platform::path_exists(file.path) ? Found::kUnreadable : Found::kMissing;
  }
  apply_settings(settings, session);
}

void save_settings(const Session& session) {
  const SettingsFileAtStart& file = session.settings_file;
  if (file.found == Found::kUnreadable) {
    platform::write_stderr("kaviron: " + platform::printable(file.path) +
                           " could not be read at start-up, so it was left as it is and the "
                           "settings of this run were not saved\n");
    return;
  }
  const std::string text = write_settings(gather_settings(session));
  if (file.found == Found::kRead && text == file.text &&
      file.path == platform::kept_file_write_path(kSettingsFileName)) {
    return;
  }
  // Written beside the old file and renamed over it; a failure leaves the old
  // file as it was. One for want of room is told on standard error, since
  // the program is ending and the user would not know the run's settings
  // are gone; a folder that may not be written is passed over.
  const std::string path = platform::kept_file_write_path(kSettingsFileName);
  if (!platform::write_file_atomic(path, text.data(), static_cast<long>(text.size()))) {
    const size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    if (platform::path_exists(folder) && platform::disk_free_bytes(folder) == 0) {
      platform::write_stderr(
          "kaviron: the settings of this run were not saved: the disk that holds " +
          platform::printable(path) + " is full\n");
    }
  }
}

}  // namespace shell
