// SPDX-License-Identifier: GPL-2.0-or-later
// Keeps the libraries the window backend starts (the window system's client
// libraries, the sound system's) from printing their own warnings on the
// user's terminal: while one of these is alive, standard error goes nowhere.
// The program says what matters itself, in its own words.
#pragma once

namespace platform {

class QuietStderr {
 public:
  QuietStderr();
  ~QuietStderr();
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace platform
