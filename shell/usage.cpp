// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/usage.h"

#include "shell/version.h"

namespace shell {

std::string usage_text() {
  return R"(Usage: kaviron [OPTION]... [/EGA] [/AT] [w FILE | r FILE]
Keyboard Kaviron, a Hebrew touch-typing tutor: lessons on an on-screen
keyboard, passage practice against the clock, a Hebrew editor with vowel
marks, and a letter-shooting game.

  /EGA              the 640 x 350 EGA screen instead of 640 x 480
  /AT               the keyboard has the enhanced services (matters with /EGA)
  w FILE, r FILE    record the keystrokes to FILE, or replay them from it
  --fullscreen      start in full screen (F11 switches)
  --scale N         draw each screen pixel N times as large (1 to 8)
  --dir DIR         use DIR for the settings, help, lesson and passage files
  --headless        no window: a virtual clock, for tests and scripted runs
  --keys FILE       type the keys of a key script
  --shot FILE       write a PNG of the screen when the program ends
  --events FILE     headless: log tones, screenshots and messages with their times
  --memory BYTES    lower the memory budget, to try the low-memory paths
  --verbose         say on standard error when there is no sound device
  -h, --help        show this text and end
  --version         show the version and end

A key script has one item a line: "type KEYS", "key NAME" (Enter, Esc, Left,
F1, Ctrl+S, ...), "wait MS" or "shot FILE"; a # starts a comment.

Files: the help, lesson and passage files are read from the data folder
(share/kaviron beside the program's bin folder, or DIR). The settings
KAVIRON.INI and the keyboard picture keyboard.bmp are kept in
$XDG_CONFIG_HOME/kaviron (~/.config/kaviron), or in DIR when it can be written.
)";
}

std::string version_text() {
  return std::string("Keyboard Kaviron ") + kVersion + "\n";
}

}  // namespace shell
