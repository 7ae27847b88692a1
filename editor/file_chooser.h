// SPDX-License-Identifier: GPL-2.0-or-later
// Choosing a document file: a pattern is asked for, the matching files of
// its directory are listed, and one is picked from a menu.
#pragma once

#include <string>

#include "toolkit/screen_restore.h"

namespace editor {

// The answer field of "file name(s): " and its terminator.
constexpr int kPatternBytes = 80;
// The most names the menu of matching files lists.
constexpr int kMaxListedFiles = 249;

// A file chosen: its path (the pattern's directory part and the name) and
// the pattern as the user left it; both empty when nothing was chosen.
struct ChosenFile {
  std::string path;
  std::string pattern;
};

// Offers the pattern `offered` to change, lists the files it matches and
// lets one be picked. restore is set to failed when a dialog could not put
// back the screen under it. with_titles lists passages with their titles.
ChosenFile choose_file(const std::string& offered, toolkit::ScreenRestore& restore,
                       bool with_titles = false);

}  // namespace editor
