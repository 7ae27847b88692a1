// SPDX-License-Identifier: GPL-2.0-or-later
// The settings the program keeps between runs in KAVIRON.INI, as one
// value: read from the file's bytes and written back to bytes by pure
// functions, applied to their owners at start-up and gathered from them at
// shutdown. The program's session keeps them (the screen font excepted).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "editor/search_pattern.h"
#include "game/game_level.h"
#include "lessons/adaptive/course_target.h"
#include "printing/printer_choice.h"
#include "shell/session.h"

namespace shell {

struct Settings {
  int printer_model = printing::kNoPrinter;
  int printer_port = 0;
  bool draft_mode = false;
  int color_set = 0;
  bool script_font = false;
  std::string search_pattern = editor::kDefaultSearchPattern;
  int game_level = game::kDefaultGameLevel;
  // Words a minute; the file has its line only when it is not the default.
  int course_target_wpm = lessons::kDefaultTargetWpm;
  // The file has its line only when the marks are typed.
  bool type_marks = false;

  bool operator==(const Settings&) const = default;
};

// The settings a file's contents give, starting from base: a line that is
// not understood leaves its setting as base has it.
Settings read_settings(const uint8_t* data, size_t size, const Settings& base = {});
// The contents of the file that keeps settings.
std::string write_settings(const Settings& settings);

// The settings as their owners hold them now, and the step that hands a
// value to them.
Settings gather_settings(const Session& session);
void apply_settings(const Settings& settings, Session& session);

}  // namespace shell
