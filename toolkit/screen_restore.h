// SPDX-License-Identifier: GPL-2.0-or-later
// What a menu or dialog tells its caller about the screen under it: put back
// as it was, or cleared because it could not be saved or put back (the caller
// then redraws what it needs).
#pragma once

namespace toolkit {

enum class ScreenRestore { kRestored, kFailed };

// Failed when either failed: for a caller that opened several dialogs.
inline ScreenRestore operator|(ScreenRestore a, ScreenRestore b) {
  return a == ScreenRestore::kFailed || b == ScreenRestore::kFailed ? ScreenRestore::kFailed
                                                                    : ScreenRestore::kRestored;
}
inline ScreenRestore& operator|=(ScreenRestore& a, ScreenRestore b) {
  return a = a | b;
}

}  // namespace toolkit
