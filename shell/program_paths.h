// SPDX-License-Identifier: GPL-2.0-or-later
// Where the program lives: its own path, and from it the directory of its
// data files and of its printer files.
#pragma once

#include <string>

namespace shell {

// The full path of the program from the first command-line word: the running
// executable when the system can tell it, else the word looked up in the
// current directory and PATH. The first "/./" is reduced to "/".
std::string resolve_program_path(const std::string& first_word);
// Fills platform::program_dir and platform::fonts_dir. The directory given with --dir wins;
// otherwise the program's own directory when it holds the data files, else
// the installed data directory.
void set_program_dirs(const std::string& path);

}  // namespace shell
