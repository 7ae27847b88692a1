// SPDX-License-Identifier: GPL-2.0-or-later
// The directories the program's files live in, and where the files it keeps
// between runs (the settings, the keyboard picture cache) are read and
// written. Start-up fills them once; every part that opens a data file reads
// them here.
#pragma once

#include <string>

namespace platform {

// The directory of the settings, help, lesson, passage and picture-cache
// files, with a trailing slash.
extern std::string program_dir;
// program_dir + "FONTS/" when that directory exists, else program_dir.
extern std::string fonts_dir;

// Set when program_dir is an installation's data directory: the files the
// program keeps then always live in the user's configuration directory.
extern bool program_dir_installed;

// The path a file the program keeps is read from: the user's configuration
// directory for an installed copy, or when program_dir cannot be written
// and the file is there; else program_dir.
std::string kept_file_read_path(const std::string& name);
// The path it is written to: the user's configuration directory (created on
// demand) for an installed copy or when program_dir cannot be written; else
// program_dir.
std::string kept_file_write_path(const std::string& name);

void reset_program_dirs();

}  // namespace platform
