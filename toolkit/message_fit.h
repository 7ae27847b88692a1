// SPDX-License-Identifier: GPL-2.0-or-later
// Fitting a message into the room a box has on the screen: a message that
// is too wide has the longest path in it shortened in its middle, keeping
// its beginning and its file name ("/usr/share/kav.../LESSON4.KAV"), so
// that the words around it ("not found") stay on the screen.
#pragma once

#include <functional>
#include <string>

namespace toolkit {

// The text with the longest path in it shortened until `fits` says it does:
// unchanged when it fits, or when it has no path to shorten.
std::string shorten_path_in_text(const std::string& text,
                                 const std::function<bool(const std::string&)>& fits);
// The text as it fits room_px in the kit's current font.
std::string fit_path_in_text(const std::string& text, int room_px);
// The same, and a text that still does not fit (one without a path) cut at
// its end, where "..." says so: nothing of a message runs off the screen.
std::string fit_text(const std::string& text, int room_px);

}  // namespace toolkit
