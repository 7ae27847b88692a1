// SPDX-License-Identifier: GPL-2.0-or-later
// The passages menu of the main menu's "Full passages".
#include "display/display_codes.h"
#include "display/kit.h"
#include "editor/document_file.h"
#include "editor/file_chooser.h"
#include "editor/help_viewer.h"
#include "editor/passage_practice.h"
#include "editor/text_buffer.h"
#include "platform/program_dirs.h"

namespace editor {
namespace {

using display_code::kShinRightDot;

bool g_practice_ran = false;

toolkit::MenuResult practice_help() {
  return show_help("Practice typing") == toolkit::ScreenRestore::kFailed
             ? toolkit::MenuResult::kRedraw
             : toolkit::MenuResult::kStay;
}

toolkit::ScreenRestore passages_menu() {
  const toolkit::MenuItem items[] = {
      {.english = "Practice typing",
       .hebrew = "veksv",
       .vowel_row = "\x9E\xA4\x9C\x9C",
       .handler = practice_typing_command},
      {.english = "Help", .hebrew = "gzrv", .vowel_row = "\xA2\xA4\x9C", .handler = practice_help},
      {.english = "Main menu",
       .hebrew = ",prhy rtah",
       .vowel_row = "\x9F\xA4\xA6   \x9C \xA6",
       .precomposed = {{8, kShinRightDot}}},
  };
  return toolkit::run_menu(items, 0, toolkit::SaveMode::kWhenMemoryAllows).restore;
}

}  // namespace

toolkit::MenuResult practice_typing_command() {
  init_text_area();
  toolkit::ScreenRestore restore = toolkit::ScreenRestore::kRestored;
  // Passages come from the program's directory; the editor's search
  // pattern is neither used nor changed.
  const std::string path = choose_file(platform::program_dir + "*.KAV", restore, true);
  if (!path.empty() && read_document(path)) {
    run_passage_practice();
    kit::cleardevice();
    g_practice_ran = true;
  }
  // The menu draws itself again over whatever the dialogs or the run left.
  return toolkit::MenuResult::kRedraw;
}

toolkit::MenuResult full_passages() {
  init_text_area();
  g_practice_ran = false;
  const toolkit::ScreenRestore restore = passages_menu();
  clear_buffer(false);
  if (g_practice_ran) {
    kit::cleardevice();
    return toolkit::MenuResult::kRedraw;
  }
  return restore == toolkit::ScreenRestore::kFailed ? toolkit::MenuResult::kRedraw
                                                    : toolkit::MenuResult::kStay;
}

void reset_passage_practice() {
  finished_words = 0;
  g_practice_ran = false;
}

}  // namespace editor
