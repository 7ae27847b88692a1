// SPDX-License-Identifier: GPL-2.0-or-later
// Where the program lives: its own path, the directory of its data files and
// of its printer files, and where it writes the files it keeps.
#pragma once

#include <string>

namespace shell {

// The full path of the program file.
extern std::string program_path;
// The directory of the settings, help, lesson, passage and picture-cache
// files, with a trailing slash.
extern std::string program_dir;
// program_dir + "FONTS/" when that directory exists, else program_dir.
extern std::string fonts_dir;

// The full path of the program from the first command-line word: the running
// executable when the system can tell it, else the word looked up in the
// current directory and PATH. The first "/./" is reduced to "/".
std::string resolve_program_path(const std::string& first_word);
// Fills program_dir and fonts_dir. The directory given with --dir wins;
// otherwise the program's own directory when it holds the data files, else
// the installed data directory.
void set_program_dirs(const std::string& path);

// The path a file the program keeps (settings, picture cache) is read from:
// the user's configuration directory when it holds the file, else program_dir.
std::string kept_file_read_path(const std::string& name);
// The path it is written to: program_dir when that can be written, else the
// user's configuration directory (created on demand).
std::string kept_file_write_path(const std::string& name);

void reset_program_paths();

}  // namespace shell
