// SPDX-License-Identifier: GPL-2.0-or-later
// Fitting a message into the room a box has on the screen: a message that
// is too wide has the longest path in it shortened in its middle, keeping
// its beginning and its file name ("/usr/share/kav.../LESSON4.KAV"), so
// that the words around it ("not found") stay on the screen; one that even
// so does not fit goes on over a second line.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace toolkit {

// The text with the longest path in it shortened until `fits` says it does:
// unchanged when it fits, or when it has no path to shorten.
std::string shorten_path_in_text(const std::string& text,
                                 const std::function<bool(const std::string&)>& fits);
// The text as it fits room_px in the kit's current font.
std::string fit_path_in_text(const std::string& text, int room_px);

// The lines of a message box for the text, each at most room_px wide in the
// kit's current font:
// - the text whole on one line when it fits;
// - else on one line with its path shortened in its middle, when that alone
//   makes it fit, the words around the path whole;
// - else broken at a space onto two lines, after a colon where that fits
//   (so the reason of a failure is read whole on a line of its own), its
//   path shortened only as far as the two lines need;
// - and a text that even so does not fit (no space to break it at, say)
//   is cut at the end of its last line, where "..." says so: nothing of a
//   message runs off the screen.
std::vector<std::string> fit_text_lines(const std::string& text, int room_px);

}  // namespace toolkit
