// SPDX-License-Identifier: GPL-2.0-or-later
// Key scripts: the keys a test or a scripted run types, one item a line.
//   type TEXT   each character of TEXT as the key that types it
//   key NAME    one named key (Enter, Esc, Up, F1, Ctrl+A, Alt+0, ...);
//               AltGr+KEY is the right Alt with the key named by its US
//               character (AltGr+E, AltGr+], AltGr+-)
//   hold AltGr  the right Alt goes down and stays down,
//   release AltGr  until this; keys meanwhile come as typed without it
//   wait MS     let MS milliseconds of the program's clock pass
//   shot FILE   write a PNG of the screen when the script gets here
//   close       close the window, as its close button does
// A '#' at the start of a word starts a comment, which runs to the end of the
// line (so "type a#b" types the '#').
#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"

namespace platform {

struct ScriptItem {
  enum class Kind { kKey, kWait, kShot, kClose, kHoldAltGr };
  Kind kind = Kind::kKey;
  KeyEvent key;
  bool held = false;  // kHoldAltGr: down (hold) or up (release)
  long wait_ms = 0;
  std::string path;
};

// Parses a script; on a line that cannot be read returns false and sets error
// to a message naming the line.
bool parse_key_script(const std::string& text, const std::string& name,
                      std::vector<ScriptItem>& items, std::string& error);

}  // namespace platform
