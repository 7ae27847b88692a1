// SPDX-License-Identifier: GPL-2.0-or-later
// The menu of help subjects of the editor's menu.
#include <iterator>

#include "display/display_codes.h"
#include "editor/help/help_viewer.h"
#include "toolkit/menu.h"
#include "toolkit/prompt.h"

namespace editor {
namespace {

using display_code::kShinLeftDot;
constexpr int kTypedSubjectItem = 4;

struct Subject {
  toolkit::MenuItem item;
  const char* subject;  // the topic it opens; null: typed in
};

const Subject kSubjects[] = {
    {{.english = "Text Editing", .hebrew = "grhf, f,c", .vowel_row = "\xAE\xA6 \x9E  \xA5\x9C"},
     "Text Editing"},
    {{.english = "Adding Vowels", .hebrew = "beus", .vowel_row = "\xA6\x01\x01"}, "Adding Vowels"},
    {{.english = "Printing", .hebrew = "vspxv", .vowel_row = "\x9E\xA4\x9D\x9C"}, "Print menu"},
    {{.english = "File menu", .hebrew = "ecmho", .vowel_row = "\xA4\x9C\xA6"}, "File menu"},
    {{.english = "Others...",
      .hebrew = "buat tjr",
      .vowel_row = " \xA8\xA0  \x9E\xA0",
      .precomposed = {{2, kShinLeftDot}}},
     nullptr},
};
constexpr int kSubjectCount = static_cast<int>(std::size(kSubjects));

}  // namespace

toolkit::MenuResult help_subjects_menu(HelpMemory& memory) {
  toolkit::MenuItem items[kSubjectCount];
  for (int i = 0; i < kSubjectCount; ++i) items[i] = kSubjects[i].item;
  const toolkit::MenuChoice choice =
      toolkit::run_menu(items, memory.last_item, toolkit::SaveMode::kAlways);
  toolkit::ScreenRestore restore = choice.restore;
  auto result = [&restore] {
    return restore == toolkit::ScreenRestore::kFailed ? toolkit::MenuResult::kRedraw
                                                      : toolkit::MenuResult::kStay;
  };
  if (choice.escaped()) return result();
  memory.last_item = choice.item;
  const char* subject = kSubjects[choice.item].subject;
  if (choice.item == kTypedSubjectItem) {
    restore |=
        toolkit::prompt_answer("Enter help subject: ", memory.typed_subject, kHelpSubjectBytes);
    if (memory.typed_subject[0] == '\0') return result();
    subject = memory.typed_subject;
  }
  restore |= show_help(memory, subject);
  return result();
}

}  // namespace editor
