// SPDX-License-Identifier: GPL-2.0-or-later
// Directories: listing the ordinary files of one, changing the current one,
// renaming a file, and telling a readable ordinary file. A device error the user can fix is
// offered for retry as the file operations offer it.
#pragma once

#include <string>
#include <vector>

namespace platform {

// The names of the ordinary files in dir ("" for the current directory):
// no directories, no hidden files (names beginning with "."), nothing but
// regular files or links to them, in no particular order. False when the
// directory cannot be read.
bool list_files(const std::string& dir, std::vector<std::string>& names);
bool change_directory(const std::string& path);
// Renames a file (the new name must not exist as a directory).
bool move_file(const std::string& from, const std::string& to);
// True for a regular file (or a link to one) that can be opened for reading.
bool is_readable_file(const std::string& path);

}  // namespace platform
