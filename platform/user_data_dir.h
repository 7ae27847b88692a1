// SPDX-License-Identifier: GPL-2.0-or-later
// Where the program keeps what it records about the user between runs.
#pragma once

#include <string>

namespace platform {

// $XDG_DATA_HOME/kaviron/ (or ~/.local/share/kaviron/), with the trailing
// slash.
std::string user_data_dir();
// The practice record: progress.sqlite in the folder given with --dir when
// it can be written, or else in the user's data folder.
std::string practice_record_path();

}  // namespace platform
