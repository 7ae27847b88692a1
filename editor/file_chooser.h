// SPDX-License-Identifier: GPL-2.0-or-later
// Choosing a document file: a pattern is asked for, the matching files of
// its directory are listed, and one is picked from a menu.
#pragma once

#include <string>

#include "toolkit/screen_restore.h"

namespace editor {

// The pattern buffer of "file name(s): ", kept for the run.
constexpr int kPatternBytes = 80;
extern char file_pattern[kPatternBytes];
// The most names the menu of matching files lists.
constexpr int kMaxListedFiles = 249;

// start is a pattern to offer, or empty to offer search_pattern (which then
// becomes the typed pattern when a file is chosen). Returns the chosen path
// (the pattern's directory part and the name), or "" when nothing was
// chosen. restore is set to failed when a dialog could not put back the
// screen under it. with_titles lists passages with their titles.
std::string choose_file(const std::string& start, toolkit::ScreenRestore& restore,
                        bool with_titles = false);

void reset_file_chooser();

}  // namespace editor
