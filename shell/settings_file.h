// SPDX-License-Identifier: GPL-2.0-or-later
// The settings file KAVIRON.INI: the printer and its port, the draft mode,
// the colour set, the screen font, the file search pattern and the game
// level, remembered between runs as lines of a key, "=" and a value.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace shell {

constexpr const char* kSettingsFileName = "KAVIRON.INI";

// Reads the settings file, if there is one, into the settings. Nothing is
// reported: a missing file, unknown keys and unusable values are ignored.
void load_settings();
// Writes the current settings to the settings file; silently skipped when it
// cannot be written.
void save_settings();

// The reading rules applied to the contents of a settings file.
void apply_settings_text(const uint8_t* data, size_t size);
// The contents save_settings writes.
std::string settings_file_text();

}  // namespace shell
