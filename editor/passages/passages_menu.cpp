// SPDX-License-Identifier: GPL-2.0-or-later
// The passages menu of the main menu's "Full passages".
#include "editor/passages/passages_menu.h"
#include "display/display_codes.h"
#include "display/kit.h"
#include "document/document_file.h"
#include "editor/document_file.h"
#include "editor/file_chooser.h"
#include "editor/help/help_viewer.h"
#include "lessons/document_messages.h"
#include "lessons/passages/passage_practice.h"
#include "lessons/text_area/text_view.h"
#include "platform/program_dirs.h"

namespace editor {
namespace {

using display_code::kShinRightDot;

toolkit::MenuResult practice_help(HelpMemory& help) {
  return show_help(help, "Practice typing") == toolkit::ScreenRestore::kFailed
             ? toolkit::MenuResult::kRedraw
             : toolkit::MenuResult::kStay;
}

// "Practice typing": a passage chosen from the program's directory, then
// practised; practice_ran is set when it was.
toolkit::MenuResult practice_typing(lessons::PracticeChoices& choices, bool& practice_ran) {
  lessons::prepare_text_area();
  toolkit::ScreenRestore restore = toolkit::ScreenRestore::kRestored;
  // Passages come from the program's directory; the editor's search
  // pattern is neither used nor changed.
  const std::string path = choose_file(platform::program_dir + "*.KAV", restore, true).path;
  doc::Document passage;
  if (!path.empty() && doc::read_document(passage, path, lessons::document_messages())) {
    lessons::run_passage_practice(passage, &choices);
    kit::cleardevice();
    practice_ran = true;
  }
  // The menu draws itself again over whatever the dialogs or the run left.
  return toolkit::MenuResult::kRedraw;
}

toolkit::ScreenRestore passages_menu(HelpMemory& help, lessons::PracticeChoices& choices,
                                     bool& practice_ran) {
  const toolkit::MenuItem items[] = {
      {.english = "Practice typing",
       .hebrew = "veksv",
       .vowel_row = "\x9E\xA4\x9C\x9C",
       .handler = [&] { return practice_typing(choices, practice_ran); }},
      {.english = "Help",
       .hebrew = "gzrv",
       .vowel_row = "\xA2\xA4\x9C",
       .handler = [&help] { return practice_help(help); }},
      {.english = "Main menu",
       .hebrew = ",prhy rtah",
       .vowel_row = "\x9F\xA4\xA6   \x9C \xA6",
       .precomposed = {{8, kShinRightDot}}},
  };
  return toolkit::run_menu(items, 0, toolkit::SaveMode::kWhenMemoryAllows).restore;
}

}  // namespace

toolkit::MenuResult full_passages(HelpMemory& help, lessons::PracticeChoices& choices) {
  lessons::prepare_text_area();
  bool practice_ran = false;
  const toolkit::ScreenRestore restore = passages_menu(help, choices, practice_ran);
  if (practice_ran) {
    kit::cleardevice();
    return toolkit::MenuResult::kRedraw;
  }
  return restore == toolkit::ScreenRestore::kFailed ? toolkit::MenuResult::kRedraw
                                                    : toolkit::MenuResult::kStay;
}

}  // namespace editor
