// SPDX-License-Identifier: GPL-2.0-or-later
// The File menu's items: labels, Hebrew labels with their vowel rows, and
// the commands.
#include "editor/file_menu.h"
#include "display/display_codes.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "editor/file_commands.h"

namespace editor {
namespace {

using toolkit::MenuResult;

using display_code::kShinRightDot;

// The labels; the handlers are given the session each time the menu opens.
const toolkit::MenuItem kItems[] = {
    {.english = "Open", .hebrew = "p,hjv", .vowel_row = "\xA5\xA6 \x9C"},
    {.english = "New",
     .hebrew = "ec. jsa",
     .vowel_row = "\xA8\xA2  \x9C\x9C",
     .precomposed = {{6, kShinRightDot}}},
    {.english = "Save",
     .hebrew = "anhrv",
     .vowel_row = "\xA4\xA6 \x9C",
     .precomposed = {{0, kShinRightDot}}},
    {.english = "Save as...",
     .hebrew = "anhrv cao///",
     .vowel_row = "\xA4\xA6 \x9C  \xA5\xA0",
     .precomposed = {{0, kShinRightDot}, {7, kShinRightDot}}},
    {.english = "Change directory",
     .hebrew = "abuh njhmv",
     .vowel_row = "\xA6\x01\x01  \xA4\xA6 \x9C",
     .precomposed = {{0, kShinRightDot}},
     .handler = change_directory_command},
    {.english = "Previous menu", .hebrew = ",prhy euso", .vowel_row = "\x9F\xA4\xA6    \xA8\xA0"},
};

}  // namespace

MenuResult file_menu(EditorSession& session) {
  toolkit::MenuItem items[std::size(kItems)];
  std::copy(std::begin(kItems), std::end(kItems), items);
  items[0].handler = [&session] { return open_command(session); };
  items[1].handler = [&session] { return new_command(session); };
  items[2].handler = [&session] { return save_command(session); };
  items[3].handler = [&session] { return save_as_command(session); };
  const toolkit::MenuChoice choice =
      toolkit::run_menu(items, 0, toolkit::SaveMode::kWhenMemoryAllows);
  if (!choice.escaped()) return MenuResult::kClose;
  return choice.restore == toolkit::ScreenRestore::kFailed ? MenuResult::kRedraw
                                                           : MenuResult::kStay;
}

}  // namespace editor
