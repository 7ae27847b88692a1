// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/quiet_stderr.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace platform {

// Points descriptor 2 at /dev/null for the object's lifetime, which also silences output that
// bypasses stdio; saved_ keeps the duplicate to restore, or -1 when the redirection failed and the
// destructor must do nothing.
QuietStderr::QuietStderr() {
  std::fflush(stderr);
  saved_ = ::dup(STDERR_FILENO);
  const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (saved_ < 0 || nowhere < 0 || ::dup2(nowhere, STDERR_FILENO) < 0) {
    if (saved_ >= 0) ::close(saved_);
    saved_ = -1;
  }
  if (nowhere >= 0) ::close(nowhere);
}

QuietStderr::~QuietStderr() {
  if (saved_ < 0) return;
  std::fflush(stderr);
  ::dup2(saved_, STDERR_FILENO);
  ::close(saved_);
}

}  // namespace platform
