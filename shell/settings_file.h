// SPDX-License-Identifier: GPL-2.0-or-later
// The settings file KAVIRON.INI: the printer and its port, the draft mode,
// the colour set, the screen font, the file search pattern, the game level,
// the adaptive course's target and whether passage practice asks the vowel
// marks, remembered between runs as lines of a key, "=" and a value.
#pragma once

#include "shell/session.h"

namespace shell {

constexpr const char* kSettingsFileName = "KAVIRON.INI";

// Reads the settings file, if there is one, and applies it. Nothing is
// reported: a missing file, unknown keys and unusable values are ignored.
void load_settings(Session& session);
// Writes the program's settings to the settings file; silently skipped when
// it cannot be written. A file that was there at start-up but could not be
// read is left as it is, and standard error says so.
void save_settings(const Session& session);

}  // namespace shell
